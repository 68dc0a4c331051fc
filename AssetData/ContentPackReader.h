#pragma once

#include "Engine/Json.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Quorin {

struct PersistenceContent;

// Reads the content pack: one JSON file per record family, directly in the content folder
// (engine::ContentFiles). Beyond the strict reading of every field it refuses duplicate keys, a
// reference to a hero, relic or spell that does not exist, and a pack that lacks a record the game
// cannot run without.
class ContentPackReader {
public:
    static constexpr std::string_view familyFiles[] = {
        "registry.json",       "heroes.json",          "relics.json",      "spells.json",
        "spellTrainings.json", "packages.json",        "quests.json",      "towers.json",
        "collections.json",    "research.json",        "soulRituals.json", "stages.json",
        "levels.json",         "waveBonuses.json",     "curses.json",      "fates.json",
        "equipment.json",      "attendanceEvents.json", "achievements.json", "enemies.json",
        "roads.json",          "hpCurves.json",        "spellTemplates.json", "resourceOffers.json",
    };

    // Fills out from the pack. False when anything is wrong; every problem is appended, naming the
    // file, the record (its index and key) and the field. out is left partly filled then.
    static bool read(PersistenceContent& out, std::vector<engine::JsonError>& errors);

    // A check of the read records against code of a layer above (the spell roster), run after a
    // pack read without errors; every problem it appends refuses the pack.
    using PackCheck = std::function<void(const PersistenceContent&, std::vector<engine::JsonError>&)>;
    static void addCheck(PackCheck check);
};

}  // namespace Quorin
