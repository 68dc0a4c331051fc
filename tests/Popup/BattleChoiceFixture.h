/*
 * Puts a seeded battle, already in its first round, under the tests that derive from it, and
 * offers small factories for the assets they hand to the holder or the player. A derived SetUp
 * must call this one first, because holder is null until the battle has been built.
 */
#pragma once

#include <memory>

#include "AssetData/EquipmentAsset.h"
#include "AssetData/WaveBonusAsset.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Helper/IngameResourceHolder.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {

// A running battle with the scene's resource holder, seeded, in its first round.
class BattleChoiceTest : public BattleHudTest {
protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        // Seeded before the battle is built, so that random draws made during the build repeat
        // from run to run as well.
        BattleRandom::begin(7);
        makeBattle([this](SceneObject& root) {
            holder = SceneObject::create("Holder", &root)->addComponent<IngameResourceHolder>();
        });
        stepUntilRound(1);
    }

    // Fits asset types that have these four fields. Name and icon derive from the id: 3 gives
    // "Bonus 3" and "bonuses/3".
    template <typename Asset>
    static std::shared_ptr<Asset> bonus(int id, GradeColor grade = GradeColor::Green) {
        auto asset = std::make_shared<Asset>();
        asset->id = id;
        asset->grade = grade;
        asset->displayName = "Bonus " + std::to_string(id);
        asset->icon = "bonuses/" + std::to_string(id);
        return asset;
    }
    static std::shared_ptr<EquipmentAsset> piece(int id, GradeColor grade = GradeColor::Green,
                                                 SpellClass spellClass = SpellClass::None) {
        auto asset = std::make_shared<EquipmentAsset>();
        asset->id = id;
        asset->grade = grade;
        asset->affectedClass = spellClass;
        asset->displayName = "Piece " + std::to_string(id);
        asset->icon = "equipment/" + std::to_string(id);
        return asset;
    }

    IngameResourceHolder* holder = nullptr;
};

}  // namespace Quorin::test
