#pragma once

#include <string>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Quorin {

// A holder of one label.
class ItemText : public engine::Component {
public:
    engine::Handle<engine::Text> textContent;

    void setText(const std::string& text);
    void setActive(bool isActive);
    bool activeSelf() const;
    bool activeInHierarchy() const;

    // Content set-up: the first label at or below its object.
    void resetReferences();
};

}  // namespace Quorin
