#pragma once

#include "Engine/Component.h"
#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

// A clickable entrance (a lobby button, a feature controller) to the popup of type T under its
// default cache key. Content wires its button's click to onClick.
template <typename T>
class MetaPopupEntrance : public engine::Component {
public:
    // Opens the popup when canOpen allows it and a popup hub exists.
    virtual void onClick() {
        if (!canOpen()) return;
        if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopup<T>();
    }
    // True in the base; a derived entrance may refuse (and tell the player why).
    virtual bool canOpen() { return true; }
};

}  // namespace Quorin
