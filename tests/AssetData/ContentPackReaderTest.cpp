/*
 * Loads the shipped content pack and checks its record counts and a few values, then breaks copies
 * of it to check that a faulty pack is refused. The fixture copies the pack into a temporary
 * folder and points the content root there; a test changes one or more files, loads a registry and
 * looks for an error by file, place and message. The content root is shared by all the tests, so
 * each sets it before loading and the fixture clears it afterwards. The tables of faults run many
 * rows inside one test, rebuilding the folder by hand before each row.
 */
#include "AssetData/ContentPackReader.h"

#include "AssetData/PersistenceAsset.h"
#include "Engine/ContentFiles.h"
#include "Game/SpellDirector/SpellRoster.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Joins the errors one per line for the failure messages, so a failed load shows its reasons in
// the test's output. An empty list gives an empty string.
std::string allErrors(const std::vector<engine::JsonError>& errors) {
    std::string text;
    for (const auto& e : errors) text += e.text() + "\n";
    return text;
}

// The expected sizes are mostly plain numbers, so a record added to the pack or taken from it has
// to be matched here.
TEST(ContentPack, ThePackLoadsWithTheFixedCounts) {
    // The fixture's TearDown leaves the root empty, so a test outside the fixture cannot count on
    // the root an earlier test left behind.
    engine::ContentFiles::setRoot(QUORIN_SOURCE_CONTENT_DIR);
    PersistenceAsset registry;
    std::vector<engine::JsonError> errors;
    // An ASSERT, because the getters' results are dereferenced further down; after a failed load
    // those records would not be there.
    ASSERT_TRUE(registry.load(errors)) << allErrors(errors);
    EXPECT_TRUE(errors.empty());

    EXPECT_EQ(registry.listHero.size(), 24u);
    EXPECT_EQ(registry.listRelic.size(), 47u);
    EXPECT_EQ(registry.listTower.size(), 5u);
    EXPECT_EQ(registry.listCollectionHero.size(), 20u);
    EXPECT_EQ(registry.listCollectionRelic.size(), 47u);
    EXPECT_EQ(registry.listCollectionCombination.size(), 7u);
    EXPECT_EQ(registry.listSpellAsset.size(), 49u);
    for (const auto& spell : registry.listSpellAsset) EXPECT_EQ(spell->listUpgradeAsset.size(), 6u);
    EXPECT_EQ(registry.mapStageAsset.size(), 63u);
    EXPECT_EQ(registry.listQuestAsset.size(), 25u);
    // The expected size follows the enum, one less than its count, so a package type added without
    // a package fails here. The achievements below are counted the same way.
    EXPECT_EQ(registry.listProductPackage.size(), enumCount<PackageType>() - 1);
    EXPECT_EQ(registry.listEventAttendanceAsset.size(), 2u);
    EXPECT_EQ(registry.listAchievementAsset.size(), enumCount<AchievementId>() - 1);
    EXPECT_EQ(registry.listWaveBonusAsset.size(), 10u);
    EXPECT_EQ(registry.listCurseAsset.size(), 7u);
    EXPECT_EQ(registry.listFateAsset.size(), 7u);
    EXPECT_EQ(registry.mapSpellClassRuneAsset.size(), 4u);
    EXPECT_EQ(registry.getListSoulRitual(RitualType::Mage)->listAsset.size(), 20u);
    // The "short ritual" row further down removes one item from this list and expects the reader
    // to report 69 of 70.
    EXPECT_EQ(registry.getListSoulRitual(RitualType::Divine)->listAsset.size(), 70u);

    // Records the stores own from the first start, and a few read values.
    ASSERT_NE(registry.getHero(7), nullptr);
    ASSERT_NE(registry.getTower(1), nullptr);
    EXPECT_EQ(registry.getTower(5)->packageType, PackageType::EternalTower);
    EXPECT_EQ(registry.getStageAsset(3001)->totalRounds, 999);
    EXPECT_EQ(registry.getStageAsset(1)->waveBonusRoundRange, 5);  // the default, not authored
    EXPECT_EQ(registry.resourceOffers.staminaDiamondPrice, 60);
    EXPECT_EQ(PersistenceAsset::offers().adFreeBonusDiamonds, 3500);
    const auto relic44 = registry.getRelic(44);
    // Compared with gtest's float tolerance, since 0.1 has no exact binary form.
    EXPECT_FLOAT_EQ(relic44->value2.value, 0.1f);
    EXPECT_TRUE(relic44->value2.isPercentage);
    EXPECT_EQ(registry.getProductPackage(PackageType::Diamond2)->pid(), "quorin.diamond2");
    // The expected channels are bytes over 255: 178 gives about 0.698 and 46 about 0.180.
    EXPECT_EQ(registry.mapQualityGradeColor.at(HeroGrade::Legendary), (engine::Color{1, 178 / 255.0f, 46 / 255.0f, 1}));
    const auto quest = registry.getQuest(TimedRewardId::QwCompleteQd20);
    EXPECT_EQ(quest->questValue(), 20);
    EXPECT_EQ(quest->timedInfo.timedCycle, TimedCycle::Weekly);
}

// A copy of the real pack in a folder of its own, to break one file at a time.
class BrokenPack : public ::testing::Test {
protected:
    // Also called directly by the table loops, so it has to build a whole, unbroken pack however
    // often it runs. The process id and the test's name keep apart the folders of tests that run
    // at the same time.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quorin-pack-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name: copy_file fails on a
        // target that already exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Copies every entry as a plain file into one flat folder. A subfolder in the source
        // content would make copy_file throw.
        for (const auto& entry : fs::directory_iterator(QUORIN_SOURCE_CONTENT_DIR))
            fs::copy_file(entry.path(), dir_ / entry.path().filename());
        // From here on a load reads the copy, so the tests can change or delete files without
        // touching the source content.
        engine::ContentFiles::setRoot(dir_.string());
    }
    // Resets the root before the folder goes, so that it never names a folder that has been
    // deleted.
    void TearDown() override {
        engine::ContentFiles::setRoot("");
        fs::remove_all(dir_);
    }

    // A file that cannot be opened gives an empty string, on which json::parse in edit() throws.
    std::string text(const std::string& file) {
        std::ifstream in(dir_ / file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the content is written out before a following load reads it.
    void write(const std::string& file, const std::string& content) { std::ofstream(dir_ / file) << content; }
    // Parses, changes and rewrites the whole document. The result is laid out afresh and a parsed
    // object holds one value per key, so a fault in the text itself (cut-off text, a key given
    // twice) cannot be made this way and goes through write() instead.
    void edit(const std::string& file, const std::function<void(json&)>& change) {
        json doc = json::parse(text(file));
        change(doc);
        write(file, doc.dump(2));
    }

    // The pack is refused with an error in `file` whose place holds `where` and whose message holds
    // `message`; nothing of it is taken.
    void expectRefused(const char* file, const char* where, const char* message) {
        // A new registry each time, so the check for an empty hero list at the end speaks of this
        // load alone.
        PersistenceAsset registry;
        std::vector<engine::JsonError> errors;
        EXPECT_FALSE(registry.load(errors));
        bool found = false;
        // One single error has to match all three: the file exactly, the place and the message by
        // a part of them. An empty `where` is found in any place. Other errors may stand beside
        // it, since one fault can lead to several.
        for (const auto& e : errors)
            found = found || (e.file == file && e.where.find(where) != std::string::npos &&
                              e.message.find(message) != std::string::npos);
        EXPECT_TRUE(found) << allErrors(errors);
        // The hero list stands for the whole pack. In most rows heroes.json itself is sound, so a
        // reader that kept the good files of a refused pack would fail here.
        EXPECT_TRUE(registry.listHero.empty());
    }

    fs::path dir_;
};

// One row of a fault table: which file to break, how, and the error to expect. `where` and
// `message` are parts of the full texts, as expectRefused() searches for them.
struct BreakCase {
    // Shown with each failure of the row. In the first table it also picks the row whose file is
    // cut short instead of removed.
    const char* name;
    const char* file;
    std::function<void(json&)> change;  // none: the file is removed
    const char* where;                  // empty: any place in the file
    const char* message;
};

// The changes address records by their position in the shipped files, and the expected places name
// both index and id. Moving records in the pack therefore breaks rows: erasing listHero[6] must
// remove hero 7, and erasing listStage[62], the last of the 63 stages, must remove stage 3001.
TEST_F(BrokenPack, EachFaultIsRefusedNamingFileRecordAndField) {
    // The two boss-round rows stand just outside each end of the allowed range. Stage 1 has 20
    // rounds, as the message "1 to 20" tells, so one row sets 0 and the other reads totalRounds
    // and sets 21.
    const BreakCase cases[] = {
        {"typo'd key", "heroes.json",
         [](json& d) {
             // A reference into the document, so the changes reach the file. The value is kept
             // under the misspelt key and only the right key is erased, which leaves the key as
             // the fault and not its value.
             auto& h = d["listHero"][0];
             h["displayNmae"] = h["displayName"];
             h.erase("displayName");
         },
         "listHero[0](id=1)", "unknown key 'displayNmae'"},
        {"wrong type", "relics.json", [](json& d) { d["listRelic"][2]["grade"] = 3; }, "listRelic[2](id=3).grade",
         "expected a name"},
        {"unknown name", "packages.json", [](json& d) { d["listProductPackage"][0]["packageType"] = "NormalChets"; },
         "listProductPackage[0](packageType=NormalChets).packageType", "unknown name 'NormalChets'"},
        {"missing field", "spells.json",
         [](json& d) { d["listSpellAsset"][0]["listUpgradeAsset"][1].erase("spellStat"); },
         "listSpellAsset[0](spellId=Fireball).listUpgradeAsset[1].spellStat", "missing required field 'spellStat'"},
        {"fraction for a whole number", "stages.json", [](json& d) { d["listStage"][4]["totalRounds"] = 20.5; },
         "listStage[4](stageId=5).totalRounds", "expected a whole number"},
        {"duplicate id", "heroes.json", [](json& d) { d["listHero"][1]["id"] = 1; }, "listHero[1](id=1)",
         "duplicate id 1; first at listHero[0](id=1)"},
        {"duplicate stage", "stages.json", [](json& d) { d["listStage"][1]["stageId"] = 1; }, "listStage[1](stageId=1)",
         "duplicate stageId 1"},
        {"duplicate map key", "soulRituals.json", [](json& d) { d["mapListSoulRitualAsset"][1]["key"] = "Mage"; },
         "mapListSoulRitualAsset[1].key", "duplicate key Mage"},
        {"missing file", "quests.json", nullptr, "", "cannot open content file 'quests.json'"},
        {"empty file", "levels.json", [](json& d) { d = json::object(); }, "listLevelAsset", "missing required field"},
        {"malformed text", "towers.json", nullptr, "line ", "unexpected end of input"},
        {"missing list", "curses.json", [](json& d) { d.erase("listCurseAsset"); }, "listCurseAsset",
         "missing required field 'listCurseAsset'"},
        {"list of the wrong shape", "fates.json", [](json& d) { d["listFateAsset"] = json::object(); }, "listFateAsset",
         "expected an array"},
        {"bad colour", "registry.json", [](json& d) { d["mapQualityGradeColor"][0]["value"] = "#12345"; },
         "mapQualityGradeColor[0].value", "expected a colour"},
        {"inverted range", "packages.json",
         [](json& d) {
             // A braced list of pairs that each start with a string becomes a JSON object, here
             // {"min": 3, "max": 1}. Both numbers are valid alone; only their order is wrong.
             d["listProductPackage"][0]["listPackage"][0]["rangedAmount"] = {{"min", 3}, {"max", 1}};
         },
         "listProductPackage[0](packageType=NormalChest).listPackage[0].rangedAmount", "min is above max"},
        {"store price without product id", "packages.json",
         [](json& d) { d["listProductPackage"][10]["packagePricing"].erase("pid"); },
         "listProductPackage[10](packageType=Diamond1).packagePricing.pid", "a store price needs a product id"},
        {"unknown hero in a cell", "collections.json",
         [](json& d) { d["listCollectionHero"][0]["listCell"][1]["itemId"] = 99; },
         "listCollectionHero[0](id=1).listCell[1].itemId", "no hero has id 99"},
        {"missing start hero", "heroes.json", [](json& d) { d["listHero"].erase(6); }, "", "no hero with id 7"},
        {"missing package", "packages.json", [](json& d) { d["listProductPackage"].erase(35); }, "",
         "no package of type TimeDungeonTicketDiamond"},
        {"missing stage", "stages.json", [](json& d) { d["listStage"].erase(62); }, "", "no stage with stageId 3001"},
        {"short ritual", "soulRituals.json",
         [](json& d) { d["mapListSoulRitualAsset"][3]["value"]["listAsset"].erase(0); }, "",
         "ritual Divine has 69 items; it needs 70"},
        {"spell without its last level", "spells.json",
         [](json& d) { d["listSpellAsset"][48]["listUpgradeAsset"].erase(5); },
         "listSpellAsset[48](spellId=ChainLightning).listUpgradeAsset", "a spell has 6 upgrades"},
        {"stage of one round", "stages.json", [](json& d) { d["listStage"][0]["totalRounds"] = 1; },
         "listStage[0](stageId=1).totalRounds", "at least 2 rounds"},
        {"quest outside the quest ids", "quests.json",
         [](json& d) { d["listQuestAsset"][0]["timedInfo"]["rewardId"] = "DailyLogin"; },
         "listQuestAsset[0](rewardId=DailyLogin).timedInfo.rewardId", "a quest's id is one of"},
        {"negative reward amount", "packages.json",
         [](json& d) { d["listProductPackage"][10]["listPackage"][0]["amount"] = -100; },
         "listProductPackage[10](packageType=Diamond1).listPackage[0].amount", "cannot be negative"},
        {"negative reward range", "packages.json",
         [](json& d) {
             // Here min is below max, so the range is in order and only the sign of min can get it
             // refused.
             d["listProductPackage"][0]["listPackage"][0]["rangedAmount"] = {{"min", -3}, {"max", 1}};
         },
         "listProductPackage[0](packageType=NormalChest).listPackage[0].rangedAmount.min", "below 0"},
        {"negative stage reward", "stages.json",
         [](json& d) { d["listStage"][0]["listReward"] = {{{"rewardType", "Gold"}, {"amount", -5}}}; },
         "listStage[0](stageId=1).listReward[0].amount", "cannot be negative"},
        {"negative enemy limit", "stages.json", [](json& d) { d["listStage"][3]["enemyLimit"] = -1; },
         "listStage[3](stageId=4).enemyLimit", "cannot be negative"},
        {"boss round 0", "stages.json", [](json& d) { d["listStage"][0]["bossRoundId"] = 0; },
         "listStage[0](stageId=1).bossRoundId", "1 to 20"},
        {"boss round past the last", "stages.json",
         [](json& d) { d["listStage"][0]["bossRoundId"] = d["listStage"][0]["totalRounds"].get<int>() + 1; },
         "listStage[0](stageId=1).bossRoundId", "1 to 20"},
        {"missing achievement", "achievements.json", [](json& d) { d["listAchievementAsset"].erase(0); }, "",
         "no achievement PassNight1"},
        {"free stamina pack", "resourceOffers.json", [](json& d) { d["staminaDiamondPrice"] = 0; }, "staminaDiamondPrice",
         "a price must be above 0"},
        {"negative offer amount", "resourceOffers.json", [](json& d) { d["freeDiamondAmount"] = -50; },
         "freeDiamondAmount", "cannot be negative"},
        {"rune under another class", "equipment.json",
         [](json& d) { d["mapSpellClassRuneAsset"][0]["value"]["affectedClass"] = "Chaos"; },
         "mapSpellClassRuneAsset[0].value.affectedClass", "the class it is listed under"},
    };
    for (const BreakCase& c : cases) {
        // All rows fail at the same source lines, so the trace is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(c.name);
        // gtest calls SetUp once before the test body and TearDown once after it. Calling the pair
        // here gives each row a fresh copy; without it the faults of earlier rows would pile up
        // and could satisfy a later row's check.
        TearDown();
        SetUp();
        // An empty std::function tests as false, which leaves two rows without a change. One keeps
        // only the first 40 characters of its file, so the JSON ends in the middle; the other has
        // its file removed.
        if (c.change)
            edit(c.file, c.change);
        else if (std::string(c.name) == "malformed text")
            write(c.file, text(c.file).substr(0, 40));
        else
            fs::remove(dir_ / c.file);

        // Uses EXPECT checks only, so a row that fails does not keep the following rows from
        // running.
        expectRefused(c.file, c.where, c.message);
    }
}

// Values that read as the right type but break a battle or mean nothing: each is refused with its
// file, record and field.
TEST_F(BrokenPack, ValuesOutsideTheirMeaningAreRefused) {
    // Makes the change for one field of the first spell's third upgrade. The inner lambda captures
    // by copy, because it runs in the loop below, long after this call's parameters are gone.
    const auto spellStat = [](const char* field, json value) {
        return [=](json& d) { d["listSpellAsset"][0]["listUpgradeAsset"][2]["spellStat"][field] = value; };
    };
    // The same for a field of the first stage. The "endless" rows use 2000000000, which still fits
    // a 32-bit integer (at most 2147483647), so it is the field's own limit that has to refuse it.
    const auto stage = [](const char* field, json value) {
        return [=](json& d) { d["listStage"][0][field] = value; };
    };
    // The place of the upgrade that spellStat() changes, up to the field's name. The indexes 0 and
    // 2 here and in that lambda have to stay the same.
    const char* level = "listSpellAsset[0](spellId=Fireball).listUpgradeAsset[2].spellStat.";
    const struct {
        const char* name;
        const char* file;
        std::function<void(json&)> change;
        // A std::string, unlike in BreakCase, since the spell rows join it from `level` and a
        // field name; a const char* into such a temporary would dangle once the row is built.
        std::string where;
        const char* message;
    } cases[] = {
        {"spell damage 0", "spells.json", spellStat("damage", 0), std::string(level) + "damage", "above 0"},
        {"healing spell", "spells.json", spellStat("damage", -3), std::string(level) + "damage", "above 0"},
        {"no cooldown", "spells.json", spellStat("cooldown", 0), std::string(level) + "cooldown", "above 0"},
        {"negative speed", "spells.json", spellStat("projectileSpeed", -8), std::string(level) + "projectileSpeed",
         "cannot be negative"},
        {"no shot", "spells.json", spellStat("projectileCount", 0), std::string(level) + "projectileCount", "1 to 100"},
        {"negative range", "spells.json", spellStat("range", -1), std::string(level) + "range", "above 0"},
        {"negative interval", "spells.json", spellStat("projectileInterval", -0.1),
         std::string(level) + "projectileInterval", "cannot be negative"},
        {"no penetration", "spells.json", spellStat("penetration", 0), std::string(level) + "penetration", "at least 1"},
        {"boss of no time", "stages.json", stage("bossDuration", 0), "listStage[0](stageId=1).bossDuration", "1 to 3600"},
        {"negative first hit points", "stages.json", stage("firstRoundMonsterHp", -60),
         "listStage[0](stageId=1).firstRoundMonsterHp", "at least 1 hit point"},
        {"negative last hit points", "stages.json", stage("lastRoundMonsterHp", -1),
         "listStage[0](stageId=1).lastRoundMonsterHp", "at least 1 hit point"},
        {"endless round", "stages.json", stage("roundDuration", 2000000000), "listStage[0](stageId=1).roundDuration",
         "1 to 3600"},
        {"endless stage", "stages.json", stage("totalRounds", 2000000000), "listStage[0](stageId=1).totalRounds",
         "at most 10000"},
        {"no wave-bonus period", "stages.json", stage("waveBonusRoundRange", 0),
         "listStage[0](stageId=1).waveBonusRoundRange", "at least 1 round"},
        {"negative coins", "stages.json", stage("coinPerMonster", -2), "listStage[0](stageId=1).coinPerMonster",
         "cannot be negative"},
        {"negative curve value", "hpCurves.json", [](json& d) { d["monsterHpCurve"]["listKey"][1]["value"] = -0.5; },
         "monsterHpCurve.listKey[1].value", "cannot be negative"},
        {"negative curse id", "curses.json", [](json& d) { d["listCurseAsset"][0]["id"] = -1; }, "listCurseAsset[0]",
         "1 or more"},
        {"negative fate id", "fates.json", [](json& d) { d["listFateAsset"][2]["id"] = -4; }, "listFateAsset[2]",
         "1 or more"},
        {"negative equipment id", "equipment.json", [](json& d) { d["listEquipmentAsset"][0]["id"] = -2; },
         "listEquipmentAsset[0]", "1 or more"},
        {"fifteen rewards in fourteen days", "attendanceEvents.json",
         [](json& d) {
             // Adds a copy of a valid reward to the 14 there are, so the fifteenth is sound in
             // itself and only the count is wrong.
             auto& rewards = d["listEventAttendanceAsset"][0]["listReward"];
             rewards.push_back(rewards[0]);
         },
         "listEventAttendanceAsset[0]", "one reward per active day, 14; got 15"},
        {"fourteen-day event of fifteen days", "attendanceEvents.json",
         [](json& d) { d["listEventAttendanceAsset"][0]["periodActivationDay"] = 15; },
         "listEventAttendanceAsset[0]", "active 14 days"},
        {"achievement done at 0", "achievements.json", [](json& d) { d["listAchievementAsset"][0]["completeValue"] = 0; },
         "listAchievementAsset[0]", "1 or more"},
        {"collection of no level", "collections.json", [](json& d) { d["listCollectionHero"][0]["maxLevel"] = 0; },
         "listCollectionHero[0](id=1).maxLevel", "at least level 1"},
        {"cell range below -1", "collections.json",
         [](json& d) { d["listCollectionHero"][0]["listCell"][0]["levelRange"] = -2; },
         "listCollectionHero[0](id=1).listCell[0].levelRange", "-1 or more"},
        {"negative wave hit points", "levels.json",
         [](json& d) { d["listLevelAsset"][0]["listRound"][0]["listWave"][0]["hp"] = -3; },
         "listLevelAsset[0].listRound[0].listWave[0].hp", "at least 1 hit point"},
    };
    // Every row here has a change, so no branch for removed or cut files is needed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        edit(c.file, c.change);
        expectRefused(c.file, c.where.c_str(), c.message);
    }
}

// Works on the file's text, since a parsed document could not hold the second "grade".
TEST_F(BrokenPack, AKeyGivenTwiceInARecordIsRefusedWithItsLine) {
    std::string heroes = text("heroes.json");
    const std::string first = "\"grade\": \"Magic\"";
    const std::size_t at = heroes.find(first);
    // Without a match, npos plus the 16 characters of `first` would wrap round to 15 and the
    // insertion would land near the head of the file.
    ASSERT_NE(at, std::string::npos);
    // Inserted on the same line, right after the first value, so no line moves and the error's
    // line number stays that of the record's grade.
    heroes.insert(at + first.size(), ", \"grade\": \"Mythic\"");
    write("heroes.json", heroes);

    PersistenceAsset registry;
    std::vector<engine::JsonError> errors;
    EXPECT_FALSE(registry.load(errors));
    // Stops the test before errors[0] is read from an empty list.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].file, "heroes.json");
    // rfind with position 0 can match only at the start, so this tests the beginning of the place
    // and leaves the column open.
    EXPECT_EQ(errors[0].where.rfind("line 3, column ", 0), 0u) << allErrors(errors);
    EXPECT_EQ(errors[0].message, "duplicate key 'grade'");
    EXPECT_TRUE(registry.listHero.empty());
}

// Loads twice into the same registry, first the sound pack and then a broken one, to see that the
// refused load leaves the first one's records in place.
TEST_F(BrokenPack, EveryErrorIsCollectedAndARefusedPackChangesNothing) {
    PersistenceAsset registry;
    std::vector<engine::JsonError> errors;
    ASSERT_TRUE(registry.load(errors)) << allErrors(errors);
    // Kept for the comparison after the refused load: an equal pointer shows that the record is
    // the same object, not a new one with the same values.
    const auto hero7 = registry.getHero(7);

    // Three different kinds of fault in three files: an unknown name, a wrong type and a missing
    // file. The reader must go on past a bad file to report them all.
    edit("heroes.json", [](json& d) { d["listHero"][0]["grade"] = "Mythik"; });
    edit("towers.json", [](json& d) { d["listTower"][1]["pricing"]["priceCurrency"] = 2; });
    fs::remove(dir_ / "levels.json");
    EXPECT_FALSE(registry.load(errors));
    // At least three, as one fault may give more than one error; the loop below checks that each
    // file is named.
    EXPECT_GE(errors.size(), 3u);
    for (const char* file : {"heroes.json", "towers.json", "levels.json"}) {
        bool named = false;
        for (const auto& e : errors) named = named || e.file == file;
        EXPECT_TRUE(named) << file << "\n" << allErrors(errors);
    }
    EXPECT_EQ(registry.getHero(7), hero7);
    EXPECT_EQ(registry.listHero.size(), 24u);
}

}  // namespace
}  // namespace Quorin

namespace Quorin {
namespace {

TEST(ContentPack, TheBattleContentLoads) {
    engine::ContentFiles::setRoot(QUORIN_SOURCE_CONTENT_DIR);
    PersistenceAsset registry;
    std::vector<engine::JsonError> errors;
    ASSERT_TRUE(registry.load(errors)) << allErrors(errors);
    for (std::int32_t id : {1, 30, 101, 108, 1001, 1006}) EXPECT_NE(registry.getEnemy(id), nullptr) << id;
    EXPECT_GT(registry.getEnemy(1001)->size, registry.getEnemy(1)->size);
    // A sample of map ids. The ASSERT guards the dereference of `road` on the next line.
    for (std::int32_t mapId : {1, 9, 1001, 2001, 3001}) {
        const auto road = registry.getRoad(mapId);
        ASSERT_NE(road, nullptr) << mapId;
        EXPECT_GE(road->listPoint.size(), 3u);
    }
    // The normal curve's values start at 0 and end at 1. For the endless curve only the time of
    // its last key is checked, which is 1.
    EXPECT_FLOAT_EQ(registry.monsterHpCurve.listKey.front().value, 0);
    EXPECT_FLOAT_EQ(registry.monsterHpCurve.listKey.back().value, 1);
    EXPECT_FLOAT_EQ(registry.monsterHpCurveEndless.listKey.back().time, 1);
    // Every stage's enemies have records and its boss round is played.
    for (const auto& [stageId, stage] : registry.mapStageAsset) {
        // Checked on the shipped stages, while the fault rows check that the reader refuses a boss
        // round past the last one.
        EXPECT_LE(stage->bossRoundId, stage->totalRounds) << stageId;
        for (std::int32_t id : stage->listAvailableEnemyId) EXPECT_NE(registry.getEnemy(id), nullptr) << stageId;
    }
}

// Faults in enemies, roads, curves and the stages' enemy lists. As in the first table, the indexes
// rest on the shipped order: listEnemyAsset[30] has to be enemy 101 and listRoadAsset[11] the road
// of map 3001.
TEST_F(BrokenPack, BattleContentFaultsAreRefused) {
    const BreakCase cases[] = {
        {"empty enemy list", "stages.json", [](json& d) { d["listStage"][2]["listAvailableEnemyId"] = json::array(); },
         "listStage[2](stageId=3).listAvailableEnemyId", "at least one enemy id"},
        {"enemy without a record", "stages.json", [](json& d) { d["listStage"][2]["listAvailableEnemyId"][1] = 77; },
         "listStage[2](stageId=3).listAvailableEnemyId[1]", "no enemy has id 77"},
        {"missing elite", "enemies.json", [](json& d) { d["listEnemyAsset"].erase(30); }, "",
         "no elite enemy with id 101"},
        {"duplicate enemy", "enemies.json", [](json& d) { d["listEnemyAsset"][1]["id"] = 1; },
         "listEnemyAsset[1](id=1)", "duplicate id 1"},
        {"enemy of no size", "enemies.json", [](json& d) { d["listEnemyAsset"][0]["size"] = 0; },
         "listEnemyAsset[0](id=1).size", "must be above 0"},
        {"missing road", "roads.json", [](json& d) { d["listRoadAsset"].erase(11); }, "", "no road for map 3001"},
        {"road of two points", "roads.json",
         [](json& d) {
             // Three entries but only two distinct points, so a check that merely counted the
             // entries would let this road through. The new array is built from copies before it
             // replaces the old one.
             auto& points = d["listRoadAsset"][0]["listPoint"];
             points = json::array({points[0], points[1], points[1]});
         },
         "listRoadAsset[0](mapId=1).listPoint", "at least 3 distinct points"},
        {"unknown facing", "roads.json",
         [](json& d) { d["listRoadAsset"][0]["initFacingOrder"]["faceDirection"] = "Up"; },
         "listRoadAsset[0](mapId=1).initFacingOrder.faceDirection", "unknown name 'Up'"},
        {"curve keys out of order", "hpCurves.json",
         [](json& d) { d["monsterHpCurve"]["listKey"][1]["time"] = 0; }, "monsterHpCurve.listKey[1].time",
         "rising time"},
        {"missing curve", "hpCurves.json", [](json& d) { d.erase("monsterHpCurveEndless"); }, "",
         "missing required field 'monsterHpCurveEndless'"},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        edit(c.file, c.change);
        expectRefused(c.file, c.where, c.message);
    }
}

TEST_F(BrokenPack, SpellTemplateFaultsAreRefused) {
    // Comes before the first load, as the rows below expect errors about what the spell roster
    // holds.
    SpellRoster::registerPackCheck();
    // Finds a template by its spellId, so the rows using it do not depend on the order in the
    // file. The return type is spelled out because plain deduction would return a copy, and the
    // rows' changes would be lost.
    auto templateOf = [](json& d, const char* id) -> json& {
        for (auto& t : d["listSpellTemplateAsset"])
            if (t["spellId"] == id) return t;
        // Ends the test when the pack has no such spell, instead of letting a row run without its
        // fault.
        throw std::runtime_error("no template");
    };
    // Most places start at "(spellId=...)" without an index, which the search by part allows. The
    // row that erases a template does go by position: index 5 has to be Axe.
    const BreakCase cases[] = {
        {"explodes on hit without an explosion", "spellTemplates.json",
         [&](json& d) {
             // Axe has no explosion in the pack, so setting the flag alone makes the fault. The
             // next row gives it an explosion and is refused as well, since the roster has no
             // explosion class for it.
             auto& t = templateOf(d, "Axe");
             t["explodeOnProjectileHit"] = true;
         },
         "(spellId=Axe).explodeOnProjectileHit", "explodes on hit needs an explosion"},
        {"an explosion the roster does not have", "spellTemplates.json",
         [&](json& d) { templateOf(d, "Axe")["explosion"] = {{"radius", 1}}; }, "(spellId=Axe).explosion",
         "has no explosion class"},
        {"missiles without their explosion", "spellTemplates.json",
         [&](json& d) { templateOf(d, "Missile").erase("explosion"); }, "(spellId=Missile).explosion",
         "its template needs an explosion"},
        {"an explosion of no size", "spellTemplates.json",
         [&](json& d) { templateOf(d, "Fireball")["explosion"]["radius"] = 0; }, "(spellId=Fireball).explosion.radius",
         "radius above 0"},
        {"a spell without a template", "spellTemplates.json",
         [](json& d) { d["listSpellTemplateAsset"].erase(5); }, "", "no template for spell Axe"},
        {"a spell in another group than its roster row", "spells.json",
         [](json& d) { d["listSpellAsset"][0]["spellGroup"] = "Axe"; }, "listSpellAsset[0](spellId=Fireball).spellGroup",
         "belongs to group FireBall"},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        edit(c.file, c.change);
        expectRefused(c.file, c.where, c.message);
    }
}

}  // namespace
}  // namespace Quorin
