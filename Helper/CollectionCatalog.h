#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "AssetData/CollectionAsset.h"
#include "Game/Values/OutOfBattleBuffs.h"

namespace Quorin {

// Collections of heroes or relics. A collection's level is computed from the current hero and
// relic levels on every call (nothing is stored or cached), so it follows an upgrade at once.
class CollectionCatalog {
public:
    // The level of the cell's relic (rewardType Relic) or hero (any other type); 0 when it is not
    // owned or no store is live.
    static std::int32_t getCollectionCellLevel(const CollectionCell& cell);
    // The item level the cell needs for the collection level after collectionLevel:
    // unlockedLevel + collectionLevel x levelRange when the item is owned, else 1.
    static std::int32_t calculateRequiredLevelForCell(const CollectionCell& collectionCell, std::int32_t collectionLevel);
    // The lowest tier of the cells, at most maxLevel (maxLevel without cells). A cell's tier is 0
    // below unlockedLevel, else (item level - unlockedLevel) div levelRange + 1, the quotient
    // truncated toward zero and 0 for a range of 0.
    static std::int32_t getCollectionLevel(const CollectionAsset& collectionAsset);
    // The first value of effectIncrement at the collection's level (its base at level 0); 0 when
    // the content gives no value.
    static float getCollectionEffectValue(const CollectionAsset& collectionAsset);
    // The signed increment per level, "+5%" or "+12"; empty without a value.
    static std::string getStringEffectIncrement(const CollectionAsset& collection);
    // A collection of one hero or relic is named after it; any other by its own name.
    static std::string getCollectionDisplayName(const CollectionAsset& collectionAsset);
    // Hero, then relic, then combination collections, each adding its effect value by its id.
    static OutOfBattleBuffs buildCollectionBuff();

    // Texts of the game.
    static constexpr std::string_view kSingleItemSeparator = " ";
    static constexpr std::string_view kSingleItemSuffix = "Collection";
    static constexpr std::string_view kPercentSuffix = "%";
};

}  // namespace Quorin
