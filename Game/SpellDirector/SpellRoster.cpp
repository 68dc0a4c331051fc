/*
 * Compares a loaded content pack with the compile-time roster and appends an error for each
 * mismatch, without stopping at the first. The check takes part in loading only once
 * registerPackCheck has handed it to the content loader, so register before reading packs.
 */
#include "Game/SpellDirector/SpellRoster.h"

#include <string>

#include "AssetData/ContentPackReader.h"
#include "AssetData/PersistenceAsset.h"

namespace Quorin {

namespace {

// The index is zero-based: the third spell's group gives
// listSpellAsset[2](spellId=...).spellGroup.
std::string place(const char* list, std::size_t i, SpellId id, const char* field) {
    return std::string(list) + "[" + std::to_string(i) + "](spellId=" + std::string(toString(id)) + ")." + field;
}

}  // namespace

void SpellRoster::checkPack(const PersistenceContent& content, std::vector<engine::JsonError>& errors) {
    for (std::size_t i = 0; i < content.listSpellAsset.size(); ++i) {
        const SpellAsset& s = *content.listSpellAsset[i];
        const SpellRosterEntry* row = find(s.spellId);
        // An id without a roster row (None or out of range) is passed over here, not reported.
        if (row && row->group != s.spellGroup)
            errors.push_back({"spells.json", place("listSpellAsset", i, s.spellId, "spellGroup"),
                              "spell " + std::string(toString(s.spellId)) + " belongs to group " +
                                  std::string(toString(row->group)) + ", not " + std::string(toString(s.spellGroup))});
    }
    for (std::size_t i = 0; i < content.listSpellTemplateAsset.size(); ++i) {
        const SpellTemplateAsset& t = *content.listSpellTemplateAsset[i];
        const SpellRosterEntry* row = find(t.spellId);
        if (!row) continue;
        const std::string name(toString(t.spellId));
        if (t.hasExplosion && !row->explosion.exists())
            errors.push_back({"spellTemplates.json", place("listSpellTemplateAsset", i, t.spellId, "explosion"),
                              "spell " + name + " has no explosion class"});
        // Applies when either the plain or awakened shot is a Missile or Bomb; a Fireball template
        // may omit its explosion.
        if (row->alwaysExplodes() && !t.hasExplosion)
            errors.push_back({"spellTemplates.json", place("listSpellTemplateAsset", i, t.spellId, "explosion"),
                              "the shots of " + name + " explode; its template needs an explosion"});
    }
}

void SpellRoster::registerPackCheck() {
    // The static initialiser runs once per process, so repeated calls cannot add the check twice
    // and duplicate its errors.
    static const bool registered = [] {
        ContentPackReader::addCheck(&SpellRoster::checkPack);
        return true;
    }();
    (void)registered;
}

}  // namespace Quorin
