/*
 * Groups the registry's spells once at start-up and answers questions about spells, level upgrades
 * and trainings from that grouping, the registry and the battle's resource holder. lateInit also
 * stamps each spell's id on its upgrades, and that stamp is what later separates a level upgrade
 * from a training. Icons and texts branch on it or on the grade, so lateInit has to run before
 * upgrades are shown.
 */
#include "Helper/SpellCatalog.h"

#include "AssetData/Vocabulary/EnumNames.h"
#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/IngameResourceHolder.h"

#include <span>

namespace Quorin {

namespace {

// A local static is created on first use, so callers that come before lateInit get an empty map.
std::map<SpellGroup, SpellCatalog::SpellList>& groups() {
    static std::map<SpellGroup, SpellCatalog::SpellList> map;
    return map;
}

// The battle holder's entry for a grade; empty without the holder or the entry.
std::string holderEntry(const std::map<GradeColor, std::string> IngameResourceHolder::*field, GradeColor grade) {
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    if (!holder) return {};
    // The field is a pointer to member, which lets one lookup serve both the icon map and the name
    // map.
    const auto& map = holder->*field;
    const auto it = map.find(grade);
    return it == map.end() ? std::string() : it->second;
}

// Each value becomes one argument in list order, so {0} in the text is the first value's displayed
// form.
std::string fillWithDisplayedValues(const std::string& format, const std::vector<ValueFormation>& values) {
    std::vector<FormatArg> args;
    args.reserve(values.size());
    for (const ValueFormation& v : values) args.emplace_back(v.displayedValue());
    return StringUtility::FormatString(format, std::span<const FormatArg>(args));
}

}  // namespace

void SpellCatalog::lateInit() {
    auto& map = groups();
    // Cleared before the registry test: a repeated call adds no duplicates, and a missing registry
    // leaves no old groups behind.
    map.clear();
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) {
        engine::Log::error(kLogTopic, "no content registry: no spells are grouped");
        return;
    }
    for (const auto& spell : registry->listSpellAsset) {
        if (!spell) continue;
        for (SpellUpgradeAsset& upgrade : spell->listUpgradeAsset) upgrade.setSpellId(spell->spellId);
        // Null spells were skipped above, so the lists hold no null pointers. A group without
        // spells has no entry at all.
        map[spell->spellGroup].push_back(spell);
    }
}

const std::map<SpellGroup, SpellCatalog::SpellList>& SpellCatalog::spellsByGroup() {
    return groups();
}

std::shared_ptr<SpellAsset> SpellCatalog::getSpellAsset(SpellId spellId) {
    // Asks the registry directly, so it does not depend on the grouping.
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? registry->getSpell(spellId) : nullptr;
}

bool SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(const SpellUpgradeAsset& upgradeAsset) {
    return upgradeAsset.spellId() != SpellId::None;
}

std::string SpellCatalog::getSpellUpgradeIcon(const Player* player, const SpellAsset& spellAsset, int range) {
    if (player && learnedSpellLevel) {
        const std::int32_t level = learnedSpellLevel(*player, spellAsset.spellId);
        // Level 5 with range 1 makes 6 and shows the awakened icon; level 4 with range 1 makes 5
        // and does not. The test for level above 0 keeps an unlearned spell with range 6 on the
        // normal icon.
        if (level > 0 && level + range == 6) return spellAsset.iconAwakening;
    }
    return spellAsset.icon;
}

std::string SpellCatalog::getSpellUpgradeIcon(const Player* player, const SpellUpgradeAsset& upgradeAsset, int range) {
    // The spell id decides the path: a level upgrade goes through its spell, a training has only
    // its grade.
    if (isUpgradeAssetBelongToLevelUpgrade(upgradeAsset)) {
        const auto spell = getSpellAsset(upgradeAsset.spellId());
        if (!spell) {
            engine::Log::error(kLogTopic, StringUtility::FormatString("no spell {0} for an upgrade icon",
                                                                      toString(upgradeAsset.spellId())));
            return {};
        }
        return getSpellUpgradeIcon(player, *spell, range);
    }
    return holderEntry(&IngameResourceHolder::mapUpgradeGradeIcon, upgradeAsset.grade);
}

std::string SpellCatalog::getSpellClassName(SpellClass spellClass) {
    return std::string(toString(spellClass));
}

std::string SpellCatalog::getSpellClassName(const SpellAsset& spellAsset) {
    return getSpellClassName(spellAsset.spellClass);
}

std::string SpellCatalog::getSpellStatName(SpellStatType affectedStat) {
    const auto n = static_cast<std::int32_t>(affectedStat);
    // The number is used as an index into kStatNames, so it is checked at both ends first; 3 gives
    // "Duration". The table must keep the enum's order.
    if (n < 0 || n >= static_cast<std::int32_t>(kStatNames.size())) return {};
    return std::string(kStatNames[static_cast<std::size_t>(n)]);
}

std::string SpellCatalog::buildStringListSpellInGroup(SpellGroup spellGroup) {
    std::string out;
    const auto it = groups().find(spellGroup);
    if (it == groups().end()) return out;
    for (const auto& spell : it->second) {
        // The separator goes in front of each later name, so the list never ends with one.
        if (!out.empty()) out += kListSeparator;
        out += spell->displayName;
    }
    return out;
}

std::string SpellCatalog::getSpellTrainingDescription(const SpellUpgradeAsset& upgradeAsset) {
    // The group line and the description are formatted separately because each has its own {0}:
    // the spell names in the first, the first value in the second.
    return StringUtility::FormatString(kTrainingGroupFormat, buildStringListSpellInGroup(upgradeAsset.affectedGroup)) +
           fillWithDisplayedValues(upgradeAsset.description, upgradeAsset.listValue);
}

std::string SpellCatalog::getSpellLevelUpgradeDescription(const SpellUpgradeAsset& upgradeAsset) {
    return StringUtility::FormatString(upgradeAsset.description, upgradeAsset.value1, upgradeAsset.value2,
                                       upgradeAsset.value3);
}

std::string SpellCatalog::getNameSpellTraing(const SpellUpgradeAsset& upgradeAsset) {
    return holderEntry(&IngameResourceHolder::mapSpellTraningName, upgradeAsset.grade);
}

std::string SpellCatalog::getDisplayNameSpellTraining(const SpellUpgradeAsset& upgradeAsset) {
    return StringUtility::FormatString(kTrainingDisplayNameFormat, getNameSpellTraing(upgradeAsset),
                                       upgradeAsset.displayName);
}

// These are relative weights, not chances that add up to 1. In a draw with one training of each of
// the four grades the total is 1.7, so Green comes up in about 47% of draws (0.8 / 1.7) and Red in
// about 6%. A grade not listed here weighs 1, more than Green.
float SpellCatalog::getSpellTrainingDropRateByGrade(GradeColor grade) {
    switch (grade) {
    case GradeColor::Green: return 0.8f;
    case GradeColor::Blue: return 0.5f;
    case GradeColor::Purple: return 0.3f;
    case GradeColor::Red: return 0.1f;
    default: return 1;
    }
}

}  // namespace Quorin
