#include "Game/Bastovar/GameFrameAction.h"

#include <cassert>

namespace Quorin {

GameFrameAction::Id GameFrameAction::subscribe(std::function<void()> callback) {
    const Id id = ++lastId_;
    entries_.push_back({id, std::move(callback)});
    return id;
}

bool GameFrameAction::unsubscribe(Id id) {
    if (id == 0) return false;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->id == id) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

void GameFrameAction::invoke() {
    assert(!invoking_ && "a battle step inside a battle step");
    invoking_ = true;
    // The set as it stands now; copies keep a subscriber's function alive if it unsubscribes.
    scratch_.assign(entries_.begin(), entries_.end());
    for (const Entry& e : scratch_) e.callback();
    scratch_.clear();
    invoking_ = false;
}

}  // namespace Quorin
