#pragma once

#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"

namespace engine {
class Text;
}

namespace Quorin {

// Everything the research trees and the soul rituals give, in one text.
class PopupTotalRitualEffect : public Popup {
public:
    // Authored.
    engine::Handle<engine::Text> textEffect;

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin
