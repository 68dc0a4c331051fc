#pragma once

#include <cstdint>
#include <span>

#include "Helper/PrefKey.h"

namespace Quorin {

// Tells which items of one kind the player owns.
class OwnedHelper {
public:
    virtual ~OwnedHelper() = default;
    virtual bool isOwned(std::int32_t id) = 0;
    virtual void setOwned(std::int32_t id) = 0;
};

class OwnedLevelRecord;

// A store whose items carry an owned level.
class LevelHolder {
public:
    virtual ~LevelHolder() = default;
    virtual OwnedLevelRecord& mLevel() = 0;
    virtual void setMLevel(const OwnedLevelRecord& level) = 0;
};

// The owned flag and level of the items of one kind (heroes, relics, towers, a dungeon's cleared
// waves): one int per item under mPrefKey().itemKey(id); 0 or absent is not owned, 1 and up is
// owned at that level. Holds no levels in memory: every read goes to the preference store and
// every write is saved at once.
class OwnedLevelRecord : public OwnedHelper, public PrefKeyHolder {
public:
    OwnedLevelRecord();

    // Once, in the owner's start-up step: keeps maxLevel, composes the key with the children,
    // then grants the defaults: when the first default id is at level 0, every default id is set
    // to level 1, all in one commit. When the first one has a level, nothing is granted.
    // An empty list grants nothing.
    void init(std::span<const std::int32_t> listDefaultId, std::int32_t maxLevel,
              std::span<const PrefKey> childPrefKeys);

    std::int32_t getLevel(std::int32_t id) const;
    // Stores any level, also one above maxLevel.
    void setLevel(std::int32_t id, std::int32_t level);
    bool isOwned(std::int32_t id) override;
    // Level 1, whatever the level was.
    void setOwned(std::int32_t id) override;
    // One level up without testing maxLevel (the caller tests first); stays at the largest int.
    void upgrade(std::int32_t id);
    bool isReachedMaxLevel(std::int32_t id) const;
    std::int32_t maxLevel() const { return maxLevel_; }

    const PrefKey& mPrefKey() const override { return prefKey_; }
    void setMPrefKey(const PrefKey& prefKey) override { prefKey_ = prefKey; }

private:
    PrefKey prefKey_{PrefKeyRoot::LevelHelper};
    std::int32_t maxLevel_ = 0;
};

}  // namespace Quorin
