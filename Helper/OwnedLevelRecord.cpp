#include "Helper/OwnedLevelRecord.h"

#include <limits>

#include "Engine/PrefStore.h"

namespace Quorin {

OwnedLevelRecord::OwnedLevelRecord() = default;

void OwnedLevelRecord::init(std::span<const std::int32_t> listDefaultId, std::int32_t maxLevel,
                            std::span<const PrefKey> childPrefKeys) {
    maxLevel_ = maxLevel;
    prefKey_.init(childPrefKeys);
    if (listDefaultId.empty() || getLevel(listDefaultId.front()) != 0) return;
    // One commit: a start cut short must not leave the first default granted and the rest never.
    engine::PrefStore::Batch batch;
    for (std::int32_t id : listDefaultId) setLevel(id, 1);
}

std::int32_t OwnedLevelRecord::getLevel(std::int32_t id) const {
    return engine::PrefStore::getInt(prefKey_.itemKey(id), 0);
}

void OwnedLevelRecord::setLevel(std::int32_t id, std::int32_t level) {
    engine::PrefStore::setInt(prefKey_.itemKey(id), level);
    engine::PrefStore::save();
}

bool OwnedLevelRecord::isOwned(std::int32_t id) { return getLevel(id) > 0; }

void OwnedLevelRecord::setOwned(std::int32_t id) { setLevel(id, 1); }

void OwnedLevelRecord::upgrade(std::int32_t id) {
    const std::int32_t level = getLevel(id);
    // Wrapping would turn the top level into "not owned".
    setLevel(id, level == std::numeric_limits<std::int32_t>::max() ? level : level + 1);
}

bool OwnedLevelRecord::isReachedMaxLevel(std::int32_t id) const { return getLevel(id) >= maxLevel_; }

}  // namespace Quorin
