/*
 * Checks the drop weights, effect texts and celebration texts of equipment, and the conversion of
 * a spell training into an equipment asset for display. The first three depend on their arguments
 * alone. The conversion also draws on the spell catalog for the text and on the scene's resource
 * holder for the icon, so that test sets both up first.
 */
#include "Helper/EquipmentCatalog.h"

#include <gtest/gtest.h>

#include <set>

#include "AssetData/PersistenceAsset.h"
#include "Engine/SceneObject.h"
#include "Helper/IngameResourceHolder.h"
#include "Game/PlayerMain.h"
#include "Helper/SpellCatalog.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;

class EquipmentCatalogTest : public engine::test::EngineTest {};

TEST_F(EquipmentCatalogTest, WeightsByGrade) {
    // The weight falls from 1 for White to 0.04 for Cyan. None and the unknown grade 7 fall back
    // to 1.
    const std::pair<GradeColor, float> rates[] = {
        {GradeColor::None, 1},       {GradeColor::White, 1},     {GradeColor::Green, 0.75f}, {GradeColor::Blue, 0.5f},
        {GradeColor::Purple, 0.25f}, {GradeColor::Red, 0.08f},   {GradeColor::Cyan, 0.04f},  {static_cast<GradeColor>(7), 1},
    };
    for (const auto& [grade, rate] : rates) EXPECT_EQ(EquipmentCatalog::getEquipmentDropRateByGrade(grade), rate);
}

TEST_F(EquipmentCatalogTest, EffectFillsTheDisplayedValuesWhenThereAreAny) {
    EquipmentAsset e;
    e.description = "Attack +{0}, range +{1}%";
    // Without values the placeholders stay in the text as they are.
    EXPECT_EQ(EquipmentCatalog::getEquipmentEffect(e), "Attack +{0}, range +{1}%");
    // The flag marks a fraction to be shown times 100: 0.1 becomes 10, and the percent sign comes
    // from the description itself. The plain 5 stays 5.
    e.listValue = {ValueFormation(5, false), ValueFormation(0.1f, true)};
    EXPECT_EQ(EquipmentCatalog::getEquipmentEffect(e), "Attack +5, range +10%");
}

TEST_F(EquipmentCatalogTest, CelebrationTexts) {
    // A set drops duplicates, so four entries at the end mean four different texts.
    std::set<std::string> seen;
    for (GradeColor g : {GradeColor::Green, GradeColor::Blue, GradeColor::Purple, GradeColor::Red})
        seen.insert(EquipmentCatalog::getWowContent(g));
    EXPECT_EQ(seen.size(), 4u);
    const std::string other = EquipmentCatalog::getWowContent(GradeColor::Cyan);
    EXPECT_EQ(seen.count(other), 0u);
    EXPECT_EQ(EquipmentCatalog::getWowContent(GradeColor::None), other);
    EXPECT_EQ(EquipmentCatalog::getWowContent(GradeColor::White), other);
}

TEST_F(EquipmentCatalogTest, TrainingShownAsEquipment) {
    PersistenceAsset registry;
    auto blade = std::make_shared<SpellAsset>();
    blade->spellId = SpellId::Blade;
    blade->spellGroup = SpellGroup::Blade;
    blade->displayName = "Blade";
    // The spell goes into the registry before SpellCatalog::lateInit() runs, so that the catalog
    // can supply the name "Blade" looked for in the description below.
    registry.listSpellAsset = {blade};
    SpellCatalog::lateInit();

    Handle<SceneObject> o = SceneObject::create("holder");
    auto* holder = o->addComponent<IngameResourceHolder>();
    // The icon is looked up by the training's grade, not stored on the training.
    holder->mapUpgradeGradeIcon[GradeColor::Purple] = "icons/training_purple";
    SceneObject::create("player")->addComponent<PlayerMain>();

    SpellUpgradeAsset training;
    training.id = 131;
    training.grade = GradeColor::Purple;
    training.affectedGroup = SpellGroup::Blade;
    training.displayName = "Sharp Edges";
    training.description = "Damage +{0}%";
    training.listValue = {ValueFormation(0.2f, true)};
    training.value1 = 0.2f;

    const auto e = EquipmentCatalog::trainingAssetToEquipmentAsset(training);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->icon, "icons/training_purple");
    EXPECT_EQ(e->displayName, "Sharp Edges");
    EXPECT_EQ(e->description, SpellCatalog::getSpellTrainingDescription(training));
    EXPECT_NE(e->description.find("Blade"), std::string::npos);
    EXPECT_EQ(e->grade, GradeColor::Purple);
    // The training's id 131 is not carried over, so the result cannot pass for a real equipment
    // with that id. The values are left out because the description is already filled in.
    EXPECT_EQ(e->id, 0);
    EXPECT_EQ(e->affectedClass, SpellClass::None);
    EXPECT_TRUE(e->listValue.empty());
}

}  // namespace
}  // namespace Quorin
