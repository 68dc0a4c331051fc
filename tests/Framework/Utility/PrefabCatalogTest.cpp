/*
 * Checks that PrefabCatalog turns ids, enum values and type names into template paths and hands
 * back what is stored there. The fixture registers templates through the static TemplateStore and
 * records each one's path, so that TearDown can take them out again. A log sink collects the
 * topics of errors, which is how the tests tell a reported miss from a silent one. The last group
 * only builds strings and needs no fixture.
 */
#include "Game/PrefabCatalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Engine/Runtime.h"
#include "Engine/TemplateStore.h"
#include "Popup/PopupResult.h"

namespace {

using engine::Handle;
using engine::Log;
using engine::SceneObject;
using engine::TemplateStore;
using namespace Quorin;

class PrefabCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::reset();
        Log::setEnabled(true);
        // The sink keeps a pointer to this fixture, so TearDown must replace it before the object
        // goes. The topic is copied into a string because a string_view does not own its text.
        Log::setSink([this](Log::Level level, std::string_view topic, std::string_view) {
            if (level == Log::Level::Error) errors.emplace_back(topic);
        });
    }
    void TearDown() override {
        // Registration is static and would outlive the fixture, so a template left behind would
        // break the next test that expects its path to be empty.
        for (const std::string& path : registered) TemplateStore::unregister(path);
        Log::setSink({});
        engine::Runtime::reset();
    }
    template <typename T>
    void registerWith(const std::string& path) {
        registered.push_back(path);
        TemplateStore::registerTemplate(path, [](SceneObject& root) { root.addComponent<T>(); });
    }
    void registerBare(const std::string& path) {
        registered.push_back(path);
        TemplateStore::registerTemplate(path, [](SceneObject&) {});
    }
    std::vector<std::string> registered;
    std::vector<std::string> errors;
    // Nothing at the path, then a template there: the lookup gives the stored template's own
    // component, not a copy.
    template <typename T, typename Lookup>
    void expectFoundAt(const std::string& path, Lookup lookup) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(lookup() == nullptr);
        registerWith<T>(path);
        T* stored = TemplateStore::load(path)->template getComponent<T>();
        // Without this check, two nulls would compare equal below and a failed lookup would pass.
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(lookup().get(), stored);
    }
};

TEST_F(PrefabCatalogTest, ComponentLookupsLoadTheStoredTemplateAtTheirPath) {
    expectFoundAt<StageMap>("StageMaps/StageMap_7", [] { return PrefabCatalog::getPrefabStageMap(7); });
    expectFoundAt<Enemy>("Enemies/-3", [] { return PrefabCatalog::getPrefabEnemy(-3); });
    expectFoundAt<CenterPointSpellDirector>("SpellDirectors/Fireball",
                                 [] { return PrefabCatalog::getPrefabSpellDirector(SpellId::Fireball); });
    expectFoundAt<HeroModelPreview>("HeroPreviews/12", [] { return PrefabCatalog::getPrefabHeroPreview(12); });
    expectFoundAt<CharacterAnimPreview>("CharacterAnimPreviews/CharacterPreview_4",
                                        [] { return PrefabCatalog::getPlayerAnimPreview(4); });
    expectFoundAt<ItemResource>("ItemResources/GoldDungeonTicket",
                                [] { return PrefabCatalog::getPrefabItemResource(RewardType::GoldDungeonTicket); });
}

TEST_F(PrefabCatalogTest, SceneObjectTemplatesAndSpritesByPath) {
    for (const char* path : {"Towers/5", "Towers/IngameTower_5", "ShooterModels/2/9", "HeroSkillDirectors/31"})
        registerBare(path);
    // The lobby's tower and the in-battle tower share a folder under two names.
    EXPECT_EQ(PrefabCatalog::getPrefabTower(5), TemplateStore::load("Towers/5"));
    EXPECT_EQ(PrefabCatalog::getPrefabIngameTower(5), TemplateStore::load("Towers/IngameTower_5"));
    EXPECT_FALSE(PrefabCatalog::getPrefabTower(5) == PrefabCatalog::getPrefabIngameTower(5));
    EXPECT_EQ(PrefabCatalog::getPrefabShooterModel(2, 9), TemplateStore::load("ShooterModels/2/9"));
    EXPECT_EQ(PrefabCatalog::getHeroSkillDirector(31), TemplateStore::load("HeroSkillDirectors/31"));
    // The ids are not interchangeable: 2, 9 is registered, while 9, 2 asks for ShooterModels/9/2.
    EXPECT_TRUE(PrefabCatalog::getPrefabShooterModel(9, 2) == nullptr);

    // Sprite lookups return the path itself, so nothing has to be registered for them.
    EXPECT_EQ(PrefabCatalog::getSpriteRewardIcon(RewardType::FreeAdTicket), "Sprites/RewardIcons/FreeAdTicket");
    EXPECT_EQ(PrefabCatalog::getSpriteCharacterPreview(0), "Sprites/CharacterPreviews/0");
}

TEST_F(PrefabCatalogTest, MissingTemplateOrComponentGivesNoneWithAnError) {
    EXPECT_TRUE(PrefabCatalog::getPrefabEnemy(404) == nullptr);
    EXPECT_FALSE(errors.empty());

    errors.clear();
    registerWith<Enemy>("Enemies/8");  // an enemy template where a spell director is asked for
    registerWith<Enemy>("SpellDirectors/ChainLightning");
    EXPECT_TRUE(PrefabCatalog::getPrefabSpellDirector(SpellId::ChainLightning) == nullptr);
    // The template exists but lacks the component, which gives exactly one error under the
    // catalog's own topic.
    EXPECT_EQ(errors, std::vector<std::string>{std::string(PrefabCatalog::kLogTopic)});
    // A number that names no spell forms no usable path.
    EXPECT_TRUE(PrefabCatalog::getPrefabSpellDirector(static_cast<SpellId>(-77)) == nullptr);
}

TEST_F(PrefabCatalogTest, StageRecordsComeFromTheRegistry) {
    // This has to run before registry is built. Constructing that object is enough for the next
    // lookups to find it; the test never passes it to PrefabCatalog.
    EXPECT_EQ(PrefabCatalog::getStageAsset(3), nullptr);  // no registry yet
    PersistenceAsset registry;
    auto stage = std::make_shared<StageAsset>();
    registry.mapStageAsset[3] = stage;
    EXPECT_EQ(PrefabCatalog::getStageAsset(3), stage);
    EXPECT_EQ(PrefabCatalog::getStageAsset(4), nullptr);
}

TEST(PrefabCatalogPaths, JoinFormatAndPopupPaths) {
    // One slash remains at the seam whether both parts bring one or neither does.
    EXPECT_EQ(PrefabCatalog::joinPath("A/", "/b"), "A/b");
    EXPECT_EQ(PrefabCatalog::joinPath("A", "b"), "A/b");
    EXPECT_EQ(PrefabCatalog::formatName("Map_{0}", -12), "Map_-12");
    EXPECT_EQ(PrefabCatalog::getPathPopup<PopupResult>(), "Popups/PopupResult");
    // A name passed in replaces the one taken from the type, so one popup class can serve several
    // paths.
    EXPECT_EQ(PrefabCatalog::getPathPopup<PopupResult>(std::string("PopupResultDungeon")),
              "Popups/PopupResultDungeon");
}

}  // namespace
