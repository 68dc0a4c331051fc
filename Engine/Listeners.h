#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of callbacks, the event of a UI component (a click, a changed value).
// add returns an id for remove. A listener may add, remove or clear listeners while it is being
// invoked: listeners added then first run at the next invoke, removed ones that have not run yet
// do not run. An exception from a listener leaves invoke and skips the rest.
// Copying (a template being instantiated) copies the callbacks: handles captured by value in a
// callback are retargeted into the copied tree with the rest of the component; raw pointers are not.
template <typename... Args>
class Listeners {
public:
    using Id = std::uint32_t;
    using Callback = std::function<void(Args...)>;

    Id add(Callback callback) {
        const Id id = ++lastId_;
        entries_.push_back({id, std::move(callback)});
        return id;
    }
    // False when no listener has this id.
    bool remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void invoke(Args... args) const {
        std::vector<Id> ids;
        ids.reserve(entries_.size());
        for (const auto& e : entries_) ids.push_back(e.id);
        for (Id id : ids) {
            // A copy, so a listener that removes itself or clears the list does not free the
            // function while it runs.
            Callback call;
            for (const auto& e : entries_) {
                if (e.id == id) {
                    call = e.callback;
                    break;
                }
            }
            if (call) call(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace engine
