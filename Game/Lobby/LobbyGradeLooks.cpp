/*
 * Looks up frames and colours in the PersistenceAsset registry, fetching the instance on each call
 * and falling back to a default at either missing step.
 */
#include "Game/Lobby/LobbyGradeLooks.h"

#include "AssetData/PersistenceAsset.h"

namespace Quorin {

namespace {

// `Value` is deduced from the fallback, so the fallback must have the map's value type: a bare
// string literal would not compile for a string map.
template <typename Map, typename Key, typename Value>
Value entryOr(const Map& map, Key key, Value fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

std::string LobbyGradeLooks::frameOf(HeroGrade grade) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? entryOr(registry->mapGradeFrame, grade, std::string()) : std::string();
}

engine::Color LobbyGradeLooks::colorOf(HeroGrade grade) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? entryOr(registry->mapQualityGradeColor, grade, engine::Color::white()) : engine::Color::white();
}

engine::Color LobbyGradeLooks::colorOf(SpellClass spellClass) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? entryOr(registry->mapSpellClassColor, spellClass, engine::Color::white()) : engine::Color::white();
}

}  // namespace Quorin
