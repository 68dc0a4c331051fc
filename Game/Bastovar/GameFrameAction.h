#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Quorin {

// The director's per-step broadcast. Battle objects subscribe while enabled and unsubscribe when
// disabled. One invoke calls the subscribers in subscription order over the set as it stood when
// the invoke began: a subscriber added or removed during it (or a clear) takes effect from the
// next invoke; size() and unsubscribe see the change at once.
// The subscribers are called where they lie (never copied), so a steady invoke allocates nothing.
class GameFrameAction {
public:
    using Id = std::uint32_t;

    Id subscribe(std::function<void()> callback);
    // False when no subscriber has this id (0 is never an id).
    bool unsubscribe(Id id);
    void clear();
    std::size_t size() const { return entries_.size() - removed_ + added_.size(); }
    bool empty() const { return size() == 0; }

    void invoke();

private:
    struct Entry {
        Id id = 0;  // 0: removed during the invoke, still called by it
        std::function<void()> callback;
    };
    void applyPending();

    std::vector<Entry> entries_;
    // Changes asked during an invoke, applied when it ends: the new subscribers, and how many of
    // the entries were marked removed.
    std::vector<Entry> added_;
    std::size_t removed_ = 0;
    Id lastId_ = 0;
    bool invoking_ = false;
};

}  // namespace Quorin
