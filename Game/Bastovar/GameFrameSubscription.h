#pragma once

#include <functional>

#include "Game/Bastovar/GameFrameAction.h"

namespace Quorin {

class GcBastovar;

// A battle object's place on the running director's battle step: joined when the object is
// enabled, left when it is disabled. Leaving after the director is gone does nothing. A copy (a
// template being instantiated) starts unjoined.
class GameFrameSubscription {
public:
    GameFrameSubscription() = default;
    GameFrameSubscription(const GameFrameSubscription&) {}
    GameFrameSubscription& operator=(const GameFrameSubscription&) { return *this; }
    ~GameFrameSubscription() { leave(); }

    // Leaves first; nothing joins without a running director.
    void join(std::function<void()> callback);
    void leave();

private:
    // Checked against the published director before use: once it is gone, nothing is left to leave.
    GcBastovar* director_ = nullptr;
    GameFrameAction::Id id_ = 0;
};

}  // namespace Quorin
