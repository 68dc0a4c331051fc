/*
 * Checks which pieces the claim popup can draw, how it presents a given piece, when that piece is
 * granted and how its tweens are timed. The fixture fills the holder with three ordinary pieces
 * and one rune per spell class, so the size of the pool is known. Each loop pass closes its popup
 * before the next one opens another.
 */
#include "Popup/PopupClaimEquipment.h"

#include <gtest/gtest.h>

#include <set>

#include "Engine/Image.h"
#include "Engine/Input.h"
#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Helper/EquipmentCatalog.h"
#include "tests/Popup/BattleChoiceFixture.h"

namespace Quorin::test {
namespace {

// One rune is made per entry, and the pool test indexes up to four of them, so its counts depend
// on this length.
constexpr SpellClass kClasses[] = {SpellClass::Chaos, SpellClass::Magic, SpellClass::Nature, SpellClass::Physic};

class PopupClaimEquipmentTest : public BattleChoiceTest {
protected:
    void SetUp() override {
        BattleChoiceTest::SetUp();
        holder->listEquipmentAsset = {piece(1), piece(2, GradeColor::Blue), piece(3, GradeColor::Red)};
        // A rune's id is 100 plus its class value, clear of the pieces 1 to 3, which lets the pool
        // test recognise runes by id >= 100.
        for (SpellClass c : kClasses)
            holder->mapSpellClassRuneAsset[c] = piece(100 + static_cast<int>(c), GradeColor::Purple, c);
        for (GradeColor g : {GradeColor::Green, GradeColor::Blue, GradeColor::Purple, GradeColor::Red})
            holder->mapUpgradeGradeFrame[g] = "Frame" + std::to_string(static_cast<int>(g));
    }
    // Without an argument the popup draws from its pool; a forced piece takes the place of the
    // draw.
    PopupClaimEquipment* open(std::shared_ptr<EquipmentAsset> forced = nullptr) {
        PopupClaimEquipment* popup = hub->showPopupClaimEquipment(std::move(forced));
        director->showPopupWithPausing(popup);
        step(2);
        return popup;
    }
    void close(PopupClaimEquipment* popup) {
        popup->onClickButtonGet();
        step(2);
    }
};

TEST_F(PopupClaimEquipmentTest, ThePoolHoldsEveryPieceAndOnlyTheRunesNotHeld) {
    // A piece held stays in the pool; a rune held leaves it.
    player->addNewEquipment(holder->listEquipmentAsset[0]);
    // Two passes, with 0 and then 4 runes held: the expected pool is 3 + 4 - 0 = 7 ids, then 3 + 4
    // - 4 = 3.
    for (int runesHeld = 0; runesHeld <= 4; runesHeld += 4) {
        // All four are added in the second pass, so the expected count holds even if the first
        // popup drew and granted a rune.
        for (int i = 0; i < runesHeld; ++i) player->addNewEquipment(holder->mapSpellClassRuneAsset[kClasses[i]]);
        PopupClaimEquipment* popup = open();
        std::set<int> ids;
        for (const auto& entry : popup->listRatedAsset) {
            ids.insert(entry.GetObject()->id);
            if (entry.GetObject()->id >= 100) {
                EXPECT_FLOAT_EQ(entry.GetWeight(), PopupClaimEquipment::kRuneWeight);
            }
        }
        EXPECT_EQ(static_cast<int>(ids.size()), 3 + 4 - runesHeld);
        EXPECT_TRUE(ids.count(1));
        close(popup);
    }
}

TEST_F(PopupClaimEquipmentTest, AGivenPieceIsShownWithItsGradeAndGrantedOnce) {
    SceneObject *glowRed = nullptr, *fromBlue = nullptr, *fromRed = nullptr;
    for (GradeColor grade : {GradeColor::Blue, GradeColor::Red}) {
        auto given = piece(50 + static_cast<int>(grade), grade);
        given->description = "Sharper";
        // open() is not used here, because the effect maps must be filled after the popup exists
        // but before the steps that present the piece.
        PopupClaimEquipment* popup = hub->showPopupClaimEquipment(given);
        // Grade effects as a template would author them.
        glowRed = SceneObject::create("GlowRed", popup->owner()).get();
        fromBlue = SceneObject::create("FromBlue", popup->owner()).get();
        fromRed = SceneObject::create("FromRed", popup->owner()).get();
        popup->mapEffectExclusiveByGrade = {{GradeColor::Red, glowRed}};
        // An exclusive effect lights for its own grade, a minimum one for its grade and those
        // above: Blue shows only fromBlue, while Red shows all three.
        popup->mapEffectByMinGrade = {{GradeColor::Blue, fromBlue}, {GradeColor::Red, fromRed}};
        step(2);
        EXPECT_EQ(popup->claimedEquipment(), given);
        EXPECT_EQ(popup->textName->text, given->displayName);
        EXPECT_EQ(popup->textEffect->text, "Sharper");
        EXPECT_EQ(popup->textWow->text, EquipmentCatalog::getWowContent(grade));
        EXPECT_EQ(popup->icon->sprite, given->icon);
        EXPECT_EQ(popup->frame->sprite, holder->mapUpgradeGradeFrame[grade]);
        EXPECT_EQ(glowRed->activeSelf(), grade == GradeColor::Red);
        EXPECT_TRUE(fromBlue->activeSelf());
        EXPECT_EQ(fromRed->activeSelf(), grade == GradeColor::Red);
        // The piece is already the player's while the popup is still open, before the get button
        // is pressed.
        EXPECT_EQ(player->listEquipment().back(), given);
        // Counted after the grant, so a second grant on closing would make the final comparison
        // fail.
        const auto held = player->listEquipment().size();
        engine::Input::pressBackKey();
        step(2);
        // The back key must not dismiss this popup; only the get button does so here.
        ASSERT_EQ(hub->shownPopup<PopupClaimEquipment>(), popup);
        close(popup);
        EXPECT_EQ(player->listEquipment().size(), held);
    }
}

TEST_F(PopupClaimEquipmentTest, AuthoredTweensKeepTheirRealSpeedAtEveryGameSpeed) {
    for (float speed : {1.0f, 3.0f}) {
        GameSession::setTimeScale(speed);
        PopupClaimEquipment* popup = open(piece(9));
        // Guards front() below, which is undefined on an empty list.
        ASSERT_FALSE(popup->listTween.empty());
        // The duration is divided by the game speed: 0.4 at speed 1, about 0.133 at speed 3.
        EXPECT_FLOAT_EQ(popup->listTween.front()->duration, 0.4f / speed);
        close(popup);
    }
}

}  // namespace
}  // namespace Quorin::test
