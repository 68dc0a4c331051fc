#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Ui/BackPressListener.h"

namespace Quorin {

// The back key's one destination: a stack of listeners shared by the whole run, the last one
// registered on top. A press goes to the top listener only; if it handled the key it is removed
// at once, so a second press while it is still closing reaches the one below.
//
// The component polls the key in its frame handler and dispatches a press. Exactly one must be
// active wherever the back key is to work (two would dispatch each press twice); the game keeps
// one on the persistent popup hub.
//
// A listener that is a component is held by handle: once its object is removed it is skipped and
// dropped, never called.
class BackPressHandler : public engine::Component {
public:
    static constexpr bool BACK_PRESS_ENABLED = true;
    static constexpr bool BACK_PRESS_DISABLED = false;

    // Appends `listener` unless it is already listed (it then keeps its place).
    static void addListener(BackPressListener* listener);
    // Removes its first occurrence; nothing when absent.
    static void removeListener(BackPressListener* listener);
    // Dispatches one press: asks the top listener and, when it answers true, removes the entry
    // that is last after the call. Nothing with no listener.
    static void onBackPress();

    static std::size_t listenerCount();
    // The top listener, or none.
    static BackPressListener* top();

protected:
    // Once a frame: dispatches a press when the back key went down in this frame.
    void onFrame() override;

private:
    struct Entry {
        BackPressListener* listener = nullptr;
        engine::Handle<engine::Component> component;  // set when the listener is a component
        bool isComponent = false;
        bool live() const { return !isComponent || component; }
    };
    static std::vector<Entry>& listeners();
    static void prune();
};

}  // namespace Quorin
