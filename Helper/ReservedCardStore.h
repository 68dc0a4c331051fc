#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "Engine/PrefStore.h"
#include "Helper/OwnedLevelRecord.h"
#include "Helper/PrefKey.h"

namespace Quorin {

// The upgrade cards a player holds per item (hero or relic): one int per id under
// mPrefKey().itemKey(id), absent = 0. The first card of an item not owned yet makes it owned
// instead of being counted. T is the owning manager; it only keeps the owners' stores apart.
// Reads go to the preference store every time. Main thread only.
template <typename T>
class ReservedCardStore : public PrefKeyHolder {
public:
    // Once, in the owner's start-up step.
    void init(OwnedHelper& ownedHelper, std::span<const PrefKey> childPrefKeys) {
        ownedHelper_ = &ownedHelper;
        prefKey_.init(childPrefKeys);
    }

    std::int32_t getReservedCards(std::int32_t id) const { return engine::PrefStore::getInt(prefKey_.itemKey(id), 0); }

    // Positive grants, negative spends. No lower bound: spending more than held leaves a
    // negative count (the caller tests first). The count saturates instead of wrapping. The
    // owning and the count are saved in one commit.
    void updateReservedCard(std::int32_t id, std::int32_t amount) {
        engine::PrefStore::Batch batch;
        std::int64_t rest = amount;
        if (!ownedHelper_->isOwned(id)) {
            ownedHelper_->setOwned(id);
            if (--rest <= 0) return;
        }
        setReservedCards(id, std::int64_t{getReservedCards(id)} + rest);
    }

    const PrefKey& mPrefKey() const override { return prefKey_; }
    void setMPrefKey(const PrefKey& prefKey) override { prefKey_ = prefKey; }

private:
    void setReservedCards(std::int32_t id, std::int64_t count) {
        constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
        engine::PrefStore::setInt(prefKey_.itemKey(id), static_cast<std::int32_t>(count < lo ? lo : count > hi ? hi : count));
        engine::PrefStore::save();
    }

    PrefKey prefKey_{PrefKeyRoot::ReservedCard};
    OwnedHelper* ownedHelper_ = nullptr;
};

// A manager that keeps reserved cards.
template <typename T>
class ReserveCardHolder {
public:
    virtual ~ReserveCardHolder() = default;
    virtual ReservedCardStore<T>& mReserveCard() = 0;
};

}  // namespace Quorin
