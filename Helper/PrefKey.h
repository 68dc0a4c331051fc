#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/EnumNames.h"

namespace Quorin {

// Root words of the stores' keys. The value names are written into saved keys, so they are part
// of the saved format and never change.
enum class PrefKeyRoot : std::int32_t {
    None = 0,
    CurrentPick = 1,
    LevelHelper = 2,
    ReservedCard = 3,
    ResourceHelper = 4,
    HeroHelper = 5,
    FormationHelper = 6,
    RelicHelper = 7,
    TowerHelper = 8,
    DungeonClearedWave = 9,
};

template <>
struct EnumTable<PrefKeyRoot> {
    static constexpr std::string_view typeName = "PrefKeyRoot";
    static constexpr EnumEntry<PrefKeyRoot> entries[] = {
        {PrefKeyRoot::None, "None"},
        {PrefKeyRoot::CurrentPick, "CurrentPick"},
        {PrefKeyRoot::LevelHelper, "LevelHelper"},
        {PrefKeyRoot::ReservedCard, "ReservedCard"},
        {PrefKeyRoot::ResourceHelper, "ResourceHelper"},
        {PrefKeyRoot::HeroHelper, "HeroHelper"},
        {PrefKeyRoot::FormationHelper, "FormationHelper"},
        {PrefKeyRoot::RelicHelper, "RelicHelper"},
        {PrefKeyRoot::TowerHelper, "TowerHelper"},
        {PrefKeyRoot::DungeonClearedWave, "DungeonClearedWave"},
    };
};

// One node of a store's key: a root word (or any text) that init composes with the words of its
// children, e.g. "LevelHelper_HeroHelper". The store then adds an item id per entry (itemKey).
// Both texts are saved keys: kSeparator and the item-key form never change.
class PrefKey {
public:
    static constexpr std::string_view kSeparator = "_";

    explicit PrefKey(PrefKeyRoot root);
    explicit PrefKey(std::string text);
    virtual ~PrefKey() = default;
    PrefKey(const PrefKey&) = default;
    PrefKey& operator=(const PrefKey&) = default;

    // Appends the separator, then each child's key as constructed, with nothing between two
    // children. Once per key: a second call would change the key the store's entries live
    // under, so it is refused (logged) and the key stays as it is.
    void init(std::span<const PrefKey> childPrefKeys);
    // A new array: `array` in order, then this key.
    std::vector<PrefKey> addTo(std::span<const PrefKey> array) const;
    // The entry of one item: the composed key and the id in decimal, joined by kSeparator. The id
    // never holds the separator, so two different pairs never give the same text.
    std::string itemKey(std::int32_t id) const;

    virtual std::string ToString() const { return key; }

    std::string key;

private:
    bool composed_ = false;
};

// A store whose entries live under a PrefKey.
class PrefKeyHolder {
public:
    virtual ~PrefKeyHolder() = default;
    virtual const PrefKey& mPrefKey() const = 0;
    virtual void setMPrefKey(const PrefKey& prefKey) = 0;
};

}  // namespace Quorin
