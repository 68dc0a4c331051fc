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

bool GameFrameAction::removedDuringInvoke(Id id) const {
    return clearPending_ || std::find(removed_.begin(), removed_.end(), id) != removed_.end();
}

bool GameFrameAction::unsubscribe(Id id) {
    if (id == 0) return false;
    const auto byId = [id](const Entry& e) { return e.id == id; };
    if (invoking_) {
        if (auto it = std::find_if(added_.begin(), added_.end(), byId); it != added_.end()) {
            added_.erase(it);
            return true;
        }
        if (removedDuringInvoke(id) || std::none_of(entries_.begin(), entries_.end(), byId)) return false;
        removed_.push_back(id);
        return true;
    }
    if (auto it = std::find_if(entries_.begin(), entries_.end(), byId); it != entries_.end()) {
        entries_.erase(it);
        return true;
    }
    return false;
}

void GameFrameAction::clear() {
    if (!invoking_) {
        entries_.clear();
        return;
    }
    clearPending_ = true;
    added_.clear();
    removed_.clear();
}

std::size_t GameFrameAction::size() const {
    if (!invoking_) return entries_.size();
    return (clearPending_ ? 0 : entries_.size() - removed_.size()) + added_.size();
}

void GameFrameAction::applyPending() {
    if (clearPending_) {
        entries_.clear();
    } else if (!removed_.empty()) {
        std::erase_if(entries_, [this](const Entry& e) { return removedDuringInvoke(e.id); });
    }
    for (Entry& e : added_) entries_.push_back(std::move(e));
    added_.clear();
    removed_.clear();
    clearPending_ = false;
}

void GameFrameAction::invoke() {
    assert(!invoking_ && "a battle step inside a battle step");
    invoking_ = true;
    // The pending changes land even when a subscriber throws.
    struct End {
        GameFrameAction& action;
        ~End() {
            action.invoking_ = false;
            action.applyPending();
        }
    } end{*this};
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) entries_[i].callback();
}

}  // namespace Quorin
