/*
 * Drives a row of relic slots through filling, removing, swapping and switching formations, and
 * checks what each step leaves in the preference file. Tests write a row with saveRow(), load it
 * with start(), change it, then restart and load it again. The slots hold shared asset pointers in
 * memory but ids in the file, so the fixture supplies the lookup from id to asset. An empty slot
 * is a null pointer in memory and 0 in the lists compared here.
 */
#include "Helper/FormationSlots.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/RelicAsset.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "tests/Helper/StoreTestSupport.h"
#include "tests/Engine/LogCapture.h"

namespace Quorin {
namespace {

// An empty tag type: it gives the test its own instantiation of FormationSlots, apart from that of
// any other owner.
struct FormationOwner {};
using Formation = FormationSlots<FormationOwner, RelicAsset>;

// The saved key is the formation's number in front of the key that formationKey() returns.
constexpr const char* kFormation1 = "Formation1_CurrentPick_RelicHelperFormationHelper";
constexpr const char* kFormation2 = "Formation2_CurrentPick_RelicHelperFormationHelper";

// Holds relics with the ids 1 to 9. The lookup is public because the lambdas in the case tables
// call it from outside the class.
class FormationSlotsTest : public test::StoreTest {
public:
    std::shared_ptr<RelicAsset> asset(std::int32_t id) const {
        const auto it = assets.find(id);
        // An unknown id gives null, which the formation treats as an empty slot.
        return it == assets.end() ? nullptr : it->second;
    }

protected:
    void SetUp() override {
        StoreTest::SetUp();
        for (std::int32_t id = 1; id <= 9; ++id) {
            auto relic = std::make_shared<RelicAsset>();
            relic->id = id;
            assets[id] = relic;
        }
    }

    // A new store on the current file, as the relic store starts it (6 slots).
    std::unique_ptr<Formation> start(int maxFormationId = 1) {
        auto f = std::make_unique<Formation>();
        const std::array<PrefKey, 1> children{PrefKey(PrefKeyRoot::RelicHelper)};
        // The lookup captures the fixture, so a formation must not outlive the test that made it.
        f->init([this](int id) { return asset(id); }, 6, maxFormationId, children);
        return f;
    }
    void saveRow(const char* key, std::vector<std::int32_t> ids) {
        PrefsIntArray::SetIntArray(key, ids);
        // Flushed at once, so the row survives the restart() that a test may call next.
        engine::PrefStore::save();
    }
    static std::vector<std::int32_t> ids(const Formation& f) {
        std::vector<std::int32_t> out;
        for (const auto& a : f.listCurrentAsset()) out.push_back(a ? a->id : 0);
        return out;
    }
    // The formation as a restart reads it, and its saved text.
    std::vector<std::int32_t> afterRestart() {
        restart();
        // The temporary formation lives until the end of this statement, long enough for ids() to
        // copy its row.
        return ids(*start());
    }
    // A key that was never saved reads as empty text.
    std::string savedText(const char* key) { return committed()[key]; }

    std::map<std::int32_t, std::shared_ptr<RelicAsset>> assets;
};

TEST_F(FormationSlotsTest, ChangesSaveTheRowAsTypedIntArrayText) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> saved;
        std::function<void(Formation&, FormationSlotsTest&)> change;
        std::vector<std::int32_t> after;
        const char* text;
    };
    // Each case names the row before, the change, the row after and the exact saved text, so a
    // change of the stored format fails here even if it still reads back. In the swap case, asset
    // 5 moves from slot 2 to slot 0 and the 3 it displaces takes slot 2, so no asset is equipped
    // twice. save() replaces the length too: three slots become two.
    const Case cases[] = {
        {"fills the first empty slot", {3, 0, 5},
         [](Formation& f, FormationSlotsTest& t) { EXPECT_EQ(f.addToEmptySlot(t.asset(8)), 1); }, {3, 8, 5},
         "AQMAAAAIAAAABQAAAA=="},
        {"appends past the end", {3, 8, 5},
         [](Formation& f, FormationSlotsTest& t) { EXPECT_EQ(f.addToEmptySlot(t.asset(9)), 3); }, {3, 8, 5, 9},
         "AQMAAAAIAAAABQAAAAkAAAA="},
        {"removing an asset empties its slot", {3, 8, 5},
         [](Formation& f, FormationSlotsTest& t) { f.remove(t.asset(8)); }, {3, 0, 5}, "AQMAAAAAAAAABQAAAA=="},
        {"removing by index", {3, 8, 5}, [](Formation& f, FormationSlotsTest&) { f.remove(2); }, {3, 8, 0},
         "AQMAAAAIAAAAAAAAAA=="},
        {"replacing with an equipped asset swaps", {3, 8, 5},
         [](Formation& f, FormationSlotsTest& t) { f.replace(0, t.asset(5)); }, {5, 8, 3}, "AQUAAAAIAAAAAwAAAA=="},
        {"replacing with a new asset", {3, 8, 5},
         [](Formation& f, FormationSlotsTest& t) { f.replace(1, t.asset(7)); }, {3, 7, 5}, "AQMAAAAHAAAABQAAAA=="},
        {"save takes the whole row", {3, 8, 5},
         [](Formation& f, FormationSlotsTest& t) { f.save({t.asset(1), nullptr}); }, {1, 0}, "AQEAAAAAAAAA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveRow(kFormation1, c.saved);
        auto f = start();
        EXPECT_EQ(ids(*f), c.saved);
        c.change(*f, *this);
        EXPECT_EQ(ids(*f), c.after);
        // No case saves by hand, so this shows that each change flushes itself.
        EXPECT_EQ(afterRestart(), c.after);
        EXPECT_EQ(savedText(kFormation1), c.text);
    }
}

TEST_F(FormationSlotsTest, ChangesThatDoNothingSaveNothing) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> saved;
        std::function<void(Formation&, FormationSlotsTest&)> change;
    };
    // Six assets fill the six slots, so the next one gets -1. Removing null must not be taken for
    // removing the empty slot of {3, 0, 5}. Index 3 is refused for a row of three although up to
    // six slots are allowed: replace() does not append.
    const Case cases[] = {
        {"a full formation takes no more", {1, 2, 3, 4, 5, 6},
         [](Formation& f, FormationSlotsTest& t) { EXPECT_EQ(f.addToEmptySlot(t.asset(8)), -1); }},
        {"removing an asset not equipped", {3, 8, 5}, [](Formation& f, FormationSlotsTest& t) { f.remove(t.asset(9)); }},
        {"removing nothing", {3, 0, 5}, [](Formation& f, FormationSlotsTest&) { f.remove(nullptr); }},
        {"removing outside the row", {3, 8, 5}, [](Formation& f, FormationSlotsTest&) {
             f.remove(-1);
             f.remove(3);
         }},
        {"replacing outside the row", {3, 8, 5}, [](Formation& f, FormationSlotsTest& t) {
             f.replace(3, t.asset(7));
             f.replace(-1, t.asset(7));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveRow(kFormation1, c.saved);
        const std::string before = savedText(kFormation1);
        auto f = start();
        c.change(*f, *this);
        EXPECT_EQ(ids(*f), c.saved);
        EXPECT_FALSE(engine::PrefStore::hasKey("CurrentPick_RelicHelperFormationHelper"));
        restart();
        // Comparing the text, not just the ids, shows that the row was left alone in the file as
        // well.
        EXPECT_EQ(savedText(kFormation1), before);
    }
}

TEST_F(FormationSlotsTest, UnknownIdsReadAsEmptySlotsAndAnOverlongRowIsCut) {
    // Nine ids are cut to the first six, and of those 42 and -3 have no asset, so they join the 0
    // as empty slots. The one log line reports the cut.
    saveRow(kFormation1, {42, 2, -3, 0, 1, 3, 4, 5, 6});
    engine::test::LogCapture log(false);
    auto f = start();
    EXPECT_EQ(ids(*f), (std::vector<std::int32_t>{0, 2, 0, 0, 1, 3}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("holds 9 slots"), std::string::npos);
    // The slot freed by the unknown 42 is used first, and saving then stores the shortened row.
    EXPECT_EQ(f->addToEmptySlot(asset(9)), 0);
    EXPECT_EQ(afterRestart(), (std::vector<std::int32_t>{9, 2, 0, 0, 1, 3}));

    // A row that is not an int array reads as an empty formation.
    engine::PrefStore::setString(kFormation1, "not base64!");
    engine::PrefStore::save();
    EXPECT_TRUE(start()->listCurrentAsset().empty());
}

TEST_F(FormationSlotsTest, DefaultsAreStoredOnceInEveryFormation) {
    auto f = start(2);
    EXPECT_TRUE(f->listCurrentAsset().empty());
    EXPECT_EQ(f->formationKey(), "CurrentPick_RelicHelperFormationHelper");
    // The unknown 42 becomes an empty slot instead of moving 4 forward, so the positions of the
    // defaults are kept.
    const std::vector<std::int32_t> defaults{2, 42, 4};
    EXPECT_TRUE(f->setupDefault(defaults));
    EXPECT_EQ(ids(*f), (std::vector<std::int32_t>{2, 0, 4}));

    restart();
    auto again = start(2);
    EXPECT_EQ(ids(*again), (std::vector<std::int32_t>{2, 0, 4}));
    const std::vector<std::int32_t> otherDefaults{7};
    // The stored marker makes the second call return false, so other defaults cannot replace a row
    // the player may have changed.
    EXPECT_FALSE(again->setupDefault(otherDefaults));
    EXPECT_EQ(ids(*again), (std::vector<std::int32_t>{2, 0, 4}));

    const auto saved = committed();
    EXPECT_EQ(saved.at("FormationDefault_CurrentPick_RelicHelperFormationHelper"), "1");
    EXPECT_EQ(saved.at(kFormation1), "AQIAAAAAAAAABAAAAA==");
    EXPECT_EQ(saved.at(kFormation2), "AQIAAAAAAAAABAAAAA==");
    // The key without a formation number is not written as long as nobody selects another
    // formation.
    EXPECT_FALSE(saved.contains("CurrentPick_RelicHelperFormationHelper"));
}

TEST_F(FormationSlotsTest, DefaultsCutShortAreStoredAtTheNextStart) {
    {
        // The batch holds the writes back and the store closes before the batch ends, so neither
        // the rows nor the marker reach the file. A marker saved without its rows would leave the
        // formation empty for good; here setupDefault() returns true again after the restart.
        engine::PrefStore::Batch step;
        const std::vector<std::int32_t> defaults{1};
        EXPECT_TRUE(start()->setupDefault(defaults));
        engine::PrefStore::close();
    }
    restart();
    auto f = start();
    const std::vector<std::int32_t> defaults{1};
    EXPECT_TRUE(f->setupDefault(defaults));
    EXPECT_EQ(afterRestart(), (std::vector<std::int32_t>{1}));
}

TEST_F(FormationSlotsTest, SelectingAnotherFormationShowsItsRow) {
    saveRow(kFormation1, {1, 2});
    saveRow(kFormation2, {0, 5});
    auto f = start(2);
    f->setSelectedId(2);
    EXPECT_EQ(ids(*f), (std::vector<std::int32_t>{0, 5}));
    // Fills slot 0 of formation 2, giving {3, 5}; formation 1 must keep its text, as the last
    // check shows.
    EXPECT_EQ(f->addToEmptySlot(asset(3)), 0);

    // The same number again does not read the row again: an unsaved change stays in memory.
    saveRow(kFormation2, {9});
    f->setSelectedId(2);
    EXPECT_EQ(ids(*f), (std::vector<std::int32_t>{3, 5}));

    restart();
    auto again = start(2);
    // The selection itself is saved too, so the restart opens formation 2 and reads the {9} from
    // the file.
    EXPECT_EQ(again->mCurrentPick().currentId, 2);
    EXPECT_EQ(ids(*again), (std::vector<std::int32_t>{9}));
    EXPECT_EQ(committed().at(kFormation1), "AQEAAAACAAAA");
}

}  // namespace
}  // namespace Quorin
