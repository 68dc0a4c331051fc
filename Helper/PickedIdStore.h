#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "Engine/PrefStore.h"
#include "Helper/PrefKey.h"

namespace Quorin {

// The one id picked among the items of a kind (the hero taken into battle, the tower in use, the
// selected formation): one int under the composed key itself, absent = the default given to init
// (not written). T is the owner; it only keeps the owners' stores apart. Main thread only.
template <typename T>
class PickedIdStore : public PrefKeyHolder {
public:
    // Once, in the owner's start-up step.
    void init(std::int32_t defaultId, std::function<void()> updatedCallback, std::span<const PrefKey> childPrefKeys) {
        prefKey_.init(childPrefKeys);
        currentId = engine::PrefStore::getInt(prefKey_.key, defaultId);
        updatedCallback_ = std::move(updatedCallback);
    }

    // The same id again writes nothing and calls back nothing; a new one is saved, then the
    // callback runs.
    void setId(std::int32_t id) {
        if (id == currentId) return;
        currentId = id;
        engine::PrefStore::setInt(prefKey_.key, currentId);
        engine::PrefStore::save();
        if (updatedCallback_) updatedCallback_();
    }

    bool isPickedUp(std::int32_t id) const { return id == currentId; }

    const PrefKey& mPrefKey() const override { return prefKey_; }
    void setMPrefKey(const PrefKey& prefKey) override { prefKey_ = prefKey; }

    // Read directly by screens and the battle; changed only through setId.
    std::int32_t currentId = 0;

private:
    PrefKey prefKey_{PrefKeyRoot::CurrentPick};
    std::function<void()> updatedCallback_;
};

// An owner of a picked id.
template <typename T>
class CurrentPickHolder {
public:
    virtual ~CurrentPickHolder() = default;
    virtual PickedIdStore<T>& mCurrentPick() = 0;
};

}  // namespace Quorin
