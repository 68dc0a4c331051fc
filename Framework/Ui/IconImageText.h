#pragma once

#include <string>

#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Quorin {

// An icon with a caption.
class IconImageText : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textContent;

    void setText(const std::string& content);
    void setIconSprite(const std::string& sprite);
    // The icon and the caption take the same colour.
    void setColor(engine::Color color);

    // Content set-up: the image on its own object and the first label at or below it.
    void resetReferences();
};

}  // namespace Quorin
