#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Quorin {

// The director's per-step broadcast. Battle objects subscribe while enabled and unsubscribe when
// disabled. One invoke calls the subscribers in subscription order over the set as it stood when
// the invoke began: a subscriber added or removed during it takes effect from the next invoke.
// Steady invokes allocate nothing once the scratch list has grown to the subscriber count.
class GameFrameAction {
public:
    using Id = std::uint32_t;

    Id subscribe(std::function<void()> callback);
    // False when no subscriber has this id (0 is never an id).
    bool unsubscribe(Id id);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void invoke();

private:
    struct Entry {
        Id id = 0;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> scratch_;
    Id lastId_ = 0;
    bool invoking_ = false;
};

}  // namespace Quorin
