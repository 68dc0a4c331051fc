/*
 * Tests single hero widgets, placed under one object inside a lobby that is already built. Most
 * widgets are assembled on an inactive object and then activated, so that their fields are filled
 * before enabling code runs. Ownership and the picked hero are held in HeroManager's static
 * stores; tests change them there and switch a widget off and on to see the new state. Previews
 * come from templates registered under catalog paths, which the tests add and TearDown removes.
 */
#include <string>

#include "Engine/Collider2D.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/Lobby/CharacterPreviewSkeletal.h"
#include "Game/Lobby/CharacterStage.h"
#include "Game/Lobby/ILvLobbyAcquirableHero.h"
#include "Game/Lobby/ILvSelectCharacter.h"
#include "Game/Lobby/PanelSelectCharacter.h"
#include "Game/Lobby/SideDirectionTracker.h"
#include "Game/Lobby/UiCurrentPickHero.h"
#include "Game/Lobby/UiSliderReservedCard.h"
#include "Game/HeroSkeletalPreview.h"
#include "Popup/PopupHeroInfo.h"
#include "Game/PrefabCatalog.h"
#include "Popup/HeroScreenParts.h"
#include "tests/Game/Lobby/HeroPagesFixture.h"

namespace Quorin::test {

namespace {

class HeroWidgetsTest : public HeroPagesTest {
protected:
    void SetUp() override {
        HeroPagesTest::SetUp();
        build();
        settle();
        // The parent is the lobby panel's object, so build() must have run before this line.
        root = SceneObject::create("Widgets", panel->owner()).get();
    }
    void TearDown() override {
        // The template store is static and outlives a test, so a template left behind would be
        // found by later ones. The removal runs after each test here, including those that
        // registered nothing.
        engine::TemplateStore::unregister(previewPath(21));
        for (int id : {7, 8}) engine::TemplateStore::unregister(heroPreviewPath(id));
        HeroPagesTest::TearDown();
    }
    // Registration and removal both go through this helper, which keeps the two paths equal. Stage
    // previews and the current pick's previews have different folders and name forms, hence the
    // second helper below.
    static std::string previewPath(int id) {
        return PrefabCatalog::joinPath(PrefabCatalog::kFolderCharacterAnimPreview,
                                       PrefabCatalog::formatName(PrefabCatalog::kCharacterPreviewFormat, id));
    }
    static std::string heroPreviewPath(int id) {
        return PrefabCatalog::joinPath(PrefabCatalog::kFolderHeroPreview, PrefabCatalog::idName(id));
    }
    // Builds a picker item by hand: the parts are attached while it is inactive, then it is
    // activated, and the hero is set last. The id must be one the registry holds, since heroById
    // gives null otherwise.
    ILvSelectCharacter* item(int id) {
        SceneObject* o = SceneObject::create("Item" + std::to_string(id), root).get();
        o->setActive(false);
        auto* i = o->addComponent<ILvSelectCharacter>();
        i->frameSelecting = SceneObject::create("Frame", o);
        // Hidden from the start, so a frame seen later can only come from a selection.
        i->frameSelecting->setActive(false);
        i->bannerSignInReward = SceneObject::create("Banner", o);
        auto* node = o->addComponent<ItemNode>();
        node->itemPositive = SceneObject::create("Active", o);
        node->itemNegative = SceneObject::create("Inactive", o);
        i->nodeActive = node;
        o->setActive(true);
        i->setData(heroById(id));
        return i;
    }

    SceneObject* root = nullptr;
};

TEST_F(HeroWidgetsTest, TheCardBarShowsHeldOverNeededOrTheMaximum) {
    UiSliderReservedCard* bar = HeroScreenParts::cardSlider(*root, {300, 40}, {0, 0}, 24);
    bar->setData(5, 3);
    // The needed count is the first argument and the held count the second: 3 held of 5 needed
    // fills 3 / 5 = 0.6 of the bar.
    EXPECT_FLOAT_EQ(bar->sliderReservedCard->value(), 0.6f);
    EXPECT_EQ(bar->sliderReservedCard->textProgress->text, "3/5");
    // A needed count of 0 means there is no further level to fill: the bar stays empty despite the
    // 3 held cards, and the maximum text replaces the fraction.
    bar->setData(0, 3);
    EXPECT_FLOAT_EQ(bar->sliderReservedCard->value(), 0);
    EXPECT_EQ(bar->sliderReservedCard->textProgress->text, UiSliderReservedCard::kMaxText);
}

TEST_F(HeroWidgetsTest, ThePickerIgnoresHeroesNotOwnedAndShowsTheSignInBannerUntilOwned) {
    // Only hero 21 gets a template, as it is the one whose stage preview is examined. The idle and
    // run names given to the preview must match the animations defined on the skeleton.
    engine::TemplateStore::registerTemplate(previewPath(21), [](SceneObject& o) {
        auto* skeleton = o.addComponent<engine::SkeletonAnimation>();
        skeleton->defineAnimation("idle", 1);
        skeleton->defineAnimation("run", 1);
        auto* preview = o.addComponent<CharacterPreviewSkeletal>();
        preview->animIdle = "idle";
        preview->animRun = "run";
        preview->skeleton = skeleton;
    });
    // The items are never handed the picker or the stage, yet their clicks reach both, so both are
    // created before any click.
    auto* picker = SceneObject::create("Picker", root)->addComponent<PanelSelectCharacter>();
    auto* stage = SceneObject::create("Stage", root)->addComponent<CharacterStage>();
    stage->container = SceneObject::create("Container", stage->owner());
    ILvSelectCharacter* seven = item(7);
    ILvSelectCharacter* signIn = item(21);
    EXPECT_TRUE(seven->ownedHero());
    EXPECT_FALSE(seven->bannerSignInReward->activeSelf());
    EXPECT_FALSE(signIn->ownedHero());
    EXPECT_TRUE(signIn->bannerSignInReward->activeSelf());
    EXPECT_FALSE(signIn->nodeActive->isPositive());
    EXPECT_EQ(signIn->previewActive.get(), nullptr);

    signIn->onClick();
    EXPECT_FALSE(signIn->frameSelecting->activeSelf());
    EXPECT_EQ(HeroManager::pickedHeroId(), 7);
    // Hero 7 is already the picked hero, but the picker has no selected item until an owned one is
    // clicked.
    EXPECT_EQ(picker->selectingItemCharacter(), nullptr);

    seven->onClick();
    EXPECT_TRUE(seven->frameSelecting->activeSelf());
    EXPECT_EQ(picker->selectingItemCharacter(), seven);

    // Won since: enabling the item again draws it owned, and it can be picked.
    HeroManager::sLevel->setOwned(21);
    signIn->owner()->setActive(false);
    signIn->owner()->setActive(true);
    EXPECT_FALSE(signIn->bannerSignInReward->activeSelf());
    signIn->onClick();
    EXPECT_EQ(HeroManager::pickedHeroId(), 21);
    EXPECT_FALSE(seven->frameSelecting->activeSelf());
    EXPECT_TRUE(signIn->frameSelecting->activeSelf());
    ASSERT_NE(stage->preview.get(), nullptr);
    EXPECT_EQ(stage->preview->owner()->parent(), stage->container.get());
    // The stage holds its preview as a more general type, so the cast also proves which kind was
    // made. The assertions end the test before a null pointer could be followed.
    auto* shown = dynamic_cast<CharacterPreviewSkeletal*>(stage->preview.get());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->skeleton->current(0), nullptr);
    EXPECT_EQ(shown->skeleton->current(0)->name(), "idle");
}

TEST_F(HeroWidgetsTest, TheSideTrackerTurnsTheChildTheWayTheTargetMoves) {
    SceneObject* walker = SceneObject::create("Walker", root).get();
    walker->setActive(false);
    // The tracker is never given this child explicitly; it exists before the tracker is added and
    // the walker activated, so the tracker can find it.
    SceneObject* picture = SceneObject::create("Picture", walker).get();
    auto* tracker = walker->addComponent<SideDirectionTracker>();
    walker->setActive(true);
    auto moveBy = [&](float dx) {
        walker->setLocalPosition(walker->localPosition() + engine::Vector3{dx, 0, 0});
        // stepSeconds rounds to whole frames, so the extra 0.01 keeps the tracker's check from
        // falling just outside the stepped time.
        stepSeconds(SideDirectionTracker::kCheckSeconds + 0.01);
    };
    moveBy(0.5f);  // within the detecting distance
    EXPECT_EQ(tracker->currentSide(), FacingSide::Right);
    EXPECT_FLOAT_EQ(picture->localScale().x, 1);
    moveBy(-2);
    EXPECT_EQ(tracker->currentSide(), FacingSide::Left);
    EXPECT_FLOAT_EQ(picture->localScale().x, -1);
    // A second move the same way must leave the scale at -1; flipping the sign on every move would
    // turn it back to 1.
    moveBy(-2);
    EXPECT_FLOAT_EQ(picture->localScale().x, -1);
    moveBy(2);
    EXPECT_EQ(tracker->currentSide(), FacingSide::Right);
    EXPECT_FLOAT_EQ(picture->localScale().x, 1);
}

TEST_F(HeroWidgetsTest, ThePickedHerosPreviewIsMadeAgainOnlyWhenThePickChanged) {
    for (int id : {7, 8})
        engine::TemplateStore::registerTemplate(heroPreviewPath(id), [](SceneObject& o) {
            o.addComponent<HeroSkeletalPreview>();
            // The collider is there to be switched off: the widget below is not interactable, and
            // the test expects its preview's collider to be disabled.
            o.addComponent<engine::Collider2D>()->shape = engine::ColliderShape2D::Box;
        });
    SceneObject* o = SceneObject::create("CurrentPick", root).get();
    o->setActive(false);
    auto* pick = o->addComponent<UiCurrentPickHero>();
    // Set before activation, because the preview is expected to exist, with its collider already
    // off, right after the object is enabled.
    pick->interactable = false;
    pick->container = SceneObject::create("Container", o);
    o->setActive(true);
    ASSERT_NE(pick->preview(), nullptr);
    EXPECT_EQ(pick->shownHeroId(), 7);
    EXPECT_FALSE(pick->preview()->getComponent<engine::Collider2D>()->enabled());
    SceneObject* first = pick->preview();
    // Enabling again with the same pick must keep the very same object, which the pointer
    // comparison shows.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(pick->preview(), first);

    HeroManager::sLevel->setOwned(8);
    HeroManager::sCurrentPick->setId(8);
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(pick->shownHeroId(), 8);
    // The old pointer is only compared, never followed, since its object may be gone once hero 8's
    // preview replaces it.
    EXPECT_NE(pick->preview(), first);
}

TEST_F(HeroWidgetsTest, ACardOfAHeroNotOwnedIsGreyAndOpensItsInfo) {
    SceneObject* o = SceneObject::create("Acquirable", root).get();
    auto* card = o->addComponent<ILvLobbyAcquirableHero>();
    card->imageCard = o->addComponent<engine::Image>();
    card->textGrade = SceneObject::create("Grade", o)->addComponent<engine::Text>();
    // Hero 23 is in the registry but not owned, and its sprite path is the one the fixture's
    // hero() builds from the id.
    card->setData(heroById(23));
    EXPECT_EQ(card->imageCard->sprite, "heroes/23");
    EXPECT_EQ(card->imageCard->color, ILvLobbyAcquirableHero::kGrayscaleTint);
    EXPECT_EQ(card->textGrade->text, "Mythic");
    card->onClick();
    // The popup is looked up one frame after the click, and the assertion guards the pointer used
    // on the line after it.
    step();
    ASSERT_NE(hub->shownPopup<PopupHeroInfo>(), nullptr);
    EXPECT_EQ(hub->shownPopup<PopupHeroInfo>()->heroAsset()->id, 23);
}

}  // namespace

}  // namespace Quorin::test
