/*
 * Keeps the subscriber list steady while it is being walked. During an invoke, new subscribers
 * wait in a second list and removed ones are marked with id 0; both changes are applied when the
 * invoke ends.
 */
#include "Game/Bastovar/GameFrameAction.h"

#include <algorithm>
#include <cassert>

namespace Quorin {

GameFrameAction::Id GameFrameAction::subscribe(std::function<void()> callback) {
    const Id id = ++lastId_;
    // Never into the list being walked: growing it would move the running function.
    (invoking_ ? added_ : entries_).push_back({id, std::move(callback)});
    return id;
}

bool GameFrameAction::unsubscribe(Id id) {
    if (id == 0) return false;
    const auto byId = [id](const Entry& e) { return e.id == id; };
    if (invoking_) {
        if (auto it = std::find_if(added_.begin(), added_.end(), byId); it != added_.end()) {
            added_.erase(it);
            return true;
        }
    }
    auto it = std::find_if(entries_.begin(), entries_.end(), byId);
    if (it == entries_.end()) return false;
    if (invoking_) {
        // Erasing here would shift the entries under the loop and could destroy the callback that
        // is running. The cleared id also keeps a second unsubscribe from counting the entry
        // twice.
        it->id = 0;
        ++removed_;
    } else {
        entries_.erase(it);
    }
    return true;
}

void GameFrameAction::clear() {
    if (!invoking_) {
        entries_.clear();
        return;
    }
    for (Entry& e : entries_) e.id = 0;
    // Assigned, not added, since entries marked earlier in this invoke are among these.
    removed_ = entries_.size();
    added_.clear();
}

void GameFrameAction::applyPending() {
    if (removed_ != 0) std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    for (Entry& e : added_) entries_.push_back(std::move(e));
    added_.clear();
    removed_ = 0;
}

void GameFrameAction::invoke() {
    assert(!invoking_ && "a battle step inside a battle step");
    invoking_ = true;
    // The pending changes land even when a subscriber throws.
    struct End {
        GameFrameAction& action;
        ~End() {
            // The flag drops first, so the list counts as idle once the changes are in.
            action.invoking_ = false;
            action.applyPending();
        }
    } end{*this};
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) entries_[i].callback();
}

}  // namespace Quorin
