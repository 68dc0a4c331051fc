#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"

namespace Quorin {

// Base of components of which several copies may be alive at once (one per open screen or
// scene): each T keeps its enabled objects in the order they were enabled. The last one is the
// current instance(); refreshAll() asks every one to redraw.
//
// An object is listed exactly while it is enabled: enabling appends it (if not listed) and then
// refreshes it; disabling, which destroying does first, removes it. A derived class that
// overrides onEnable or onDisable must call this one's.
template <typename T>
class InstanceStack : public engine::Component {
public:
    // The most recently enabled object still enabled, or none.
    static T* instance() {
        prune();
        return instances_.empty() ? nullptr : instances_.back().get();
    }

    // Refreshes each listed object, first enabled to last. The walk is over the list as it was at
    // the call: an object a refresh disables or destroys is skipped, one it enables was refreshed
    // by its enable.
    static void refreshAll() {
        prune();
        const std::vector<engine::Handle<T>> snapshot = instances_;
        for (const auto& h : snapshot)
            if (T* obj = h.get(); obj && isListed(obj)) obj->refresh();
    }

    // Redraws this object; nothing in the base.
    virtual void refresh() {}

protected:
    void onEnable() override {
        T* self = static_cast<T*>(this);
        if (!isListed(self)) instances_.emplace_back(self);
        refresh();
    }
    void onDisable() override {
        const T* self = static_cast<const T*>(this);
        std::erase_if(instances_, [self](const engine::Handle<T>& h) { return h.get() == self; });
    }

private:
    static bool isListed(const T* obj) {
        return std::any_of(instances_.begin(), instances_.end(), [obj](const engine::Handle<T>& h) { return h.get() == obj; });
    }
    // Objects removed without their disable handler (a test's world reset) read as none.
    static void prune() {
        std::erase_if(instances_, [](const engine::Handle<T>& h) { return !h; });
    }

    static inline std::vector<engine::Handle<T>> instances_;
};

}  // namespace Quorin
