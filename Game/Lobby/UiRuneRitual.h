#pragma once

#include "Engine/Component.h"
#include "Helper/ResearchInfo.h"

namespace Quorin {

// The Research page's entrance to one research tree; content wires its button to onClick.
class UiRuneRitual : public engine::Component {
public:
    // Authored.
    ResearchType ritualType = ResearchType::Hero;

    void onClick();
};

}  // namespace Quorin
