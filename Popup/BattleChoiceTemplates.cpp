/*
 * Registers a builder for each of five battle popups, under the path PrefabCatalog gives for the
 * popup's class. A builder gets a root object, adds the popup component through popupRoot, lays
 * out pictures, labels and buttons by fixed offsets, and stores them in the popup's fields, which
 * is how the popup reaches them later. Curse and fate share spinParts, which fills the popup's
 * spinner; wave bonus and fate share learnedSpells. The builders capture nothing, so all they make
 * hangs from the root they are given.
 */
#include "Popup/BattleChoiceTemplates.h"

#include <string>

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Image.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Game/PrefabCatalog.h"
#include "Popup/ILvEquipment.h"
#include "Popup/ILvFate.h"
#include "Popup/ILvLearnedSpell.h"
#include "Popup/ILvWaveBonus.h"
#include "Popup/PanelEquipmentEffect.h"
#include "Popup/PopupClaimEquipment.h"
#include "Popup/PopupCurse.h"
#include "Popup/PopupFate.h"
#include "Popup/PopupListEquipment.h"
#include "Popup/PopupWaveBonus.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

// Adds the popup component before any content, because the builders need its pointer for fields
// and button targets. P must offer destroyOnHide.
template <typename P>
P* popupRoot(SceneObject& root, const char* panelSprite, Vector2 panelSize) {
    root.rect().stretch = true;
    auto* popup = root.addComponent<P>();
    // Destroyed when hidden, so each opening starts afresh (and stays findable while shown).
    popup->destroyOnHide = true;
    picture(root, "Panel", panelSize, {0, 0}, panelSprite);
    return popup;
}

// The row of chips of the spells held, centred at `at`.
void learnedSpells(SceneObject& root, PopupLearnedSpell* popup, Vector2 at) {
    constexpr Vector2 kChip{96, 96};
    constexpr float kSpacing = 12;
    constexpr int kMostSpells = 6;
    // The width is six chips with five gaps: 6 * (96 + 12) - 12 = 636. The last subtraction drops
    // the gap after the sixth chip.
    SceneObject* row = box(root, "LearnedSpells", {kMostSpells * (kChip.x + kSpacing) - kSpacing, kChip.y}, at);
    row->addComponent<engine::HorizontalLayoutGroup>()->spacing = kSpacing;
    popup->layoutLearnedSpell = row;
    // The chip hangs from the root, not from the row, so the pattern itself takes no place in the
    // row's layout.
    SceneObject* chip = box(root, "Chip", kChip, {0, 0});
    auto* item = chip->addComponent<ILvLearnedSpell>();
    item->frame = chip->addComponent<engine::Image>();
    item->frame->sprite = "ChoiceChip";
    item->frame->raycastTarget = false;
    item->icon = picture(*chip, "Icon", {64, 64}, {0, 4}, "");
    item->markerClass = label(*chip, "Class", {96, 22}, {0, 38}, 18);
    item->textLevel = label(*chip, "Level", {96, 24}, {0, -36}, 22);
    // Switched off so that the pattern does not show; the popup gets it as chipTemplate, next to
    // the row meant to hold the chips.
    chip->setActive(false);
    popup->chipTemplate = chip;
}

void waveBonus() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupWaveBonus>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupWaveBonus>(root, "ChoicePanel", {1020, 1180});
        popup->canvasGroup = root.addComponent<engine::CanvasGroup>();
        label(root, "Title", {900, 100}, {0, 500}, 60, "Choose a wave bonus");
        constexpr float kCardStep = 330;
        for (int i = 0; i < BattleChoiceTemplates::kWaveBonusCards; ++i) {
            // The integer division centres the cards: with 3 cards, 3 / 2 is 1, so x is -330, 0
            // and 330. Cards are 300 wide, which leaves gaps of 30 and puts the outer edges at
            // 480, inside the panel's half width of 510. A fourth card would not fit, and an even
            // count would sit off centre.
            const float x = kCardStep * static_cast<float>(i - BattleChoiceTemplates::kWaveBonusCards / 2);
            SceneObject* cardObject = box(root, "Card" + std::to_string(i), {300, 640}, {x, 40});
            auto* card = cardObject->addComponent<ILvWaveBonus>();
            cardObject->addComponent<engine::Image>()->sprite = "ChoiceCard";
            // The handler holds a handle to the card and checks it at each click, so it never
            // calls a card that has been destroyed.
            engine::Handle<ILvWaveBonus> h(card);
            cardObject->addComponent<engine::Button>()->onClick.add([h] {
                if (ILvWaveBonus* c = h.get()) c->onClick();
            });
            // Each card has a canvas group of its own besides the popup's, so one card can fade
            // without the others.
            card->canvasGroup = cardObject->addComponent<engine::CanvasGroup>();
            card->textName = label(*cardObject, "Name", {280, 140}, {0, 220}, 40);
            card->textEffect = label(*cardObject, "Effect", {280, 380}, {0, -60}, 32);
            popup->listItem.emplace_back(card);
        }
        // The row fits between its neighbours: the cards end at 40 - 320 = -280, the chips span
        // -297 to -393, and the ad button starts at -425. Moving one of them means checking the
        // others.
        learnedSpells(root, popup, {0, -345});
        popup->buttonRefreshAd = button<PopupWaveBonus>(root, "ButtonRefreshAd", {420, 110}, {0, -480}, popup, &PopupWaveBonus::onClickButtonRefreshAd, "Refresh (Ad)", "ChoiceButtonAd", 40);
    });
}

// The strip of cells, the result cell, the effect text, the confirm button and the strip's spin.
template <typename P>
void spinParts(SceneObject& root, P* popup, const char* title, float titleY) {
    // P must have a BonusSpin named spinner and the methods onTweenAnimationComplete and
    // onClickButtonConfirm. Only the title and its height differ between the callers.
    label(root, "Title", {900, 100}, {0, titleY}, 60, title);
    BonusSpin& spin = popup->spinner;
    SceneObject* strip = box(root, "Strip", {900, 160}, {0, 250});
    constexpr float kCellStep = 170;
    for (int i = 0; i < BattleChoiceTemplates::kSpinCells; ++i) {
        // With 5 cells, 5 / 2 is 2, so x runs -340, -170, 0, 170, 340. Cells are 150 wide, so the
        // gaps are 20 and the whole run of 830 fits the strip's 900.
        const float x = kCellStep * static_cast<float>(i - BattleChoiceTemplates::kSpinCells / 2);
        SceneObject* cell = picture(*strip, "Cell" + std::to_string(i), {150, 150}, {x, 0}, "ChoiceCell")->owner();
        auto* item = cell->addComponent<ILvFate>();
        item->icon = picture(*cell, "Icon", {110, 110}, {0, 0}, "");
        // These are the cells that BonusSpin::spin deals to, in the order they are added here.
        spin.listItemSub.emplace_back(item);
    }
    // The strip runs in from the right and settles: the result shows when it stops.
    auto* tween = strip->addComponent<TweenAnimation>();
    tween->kind = TweenAnimation::Kind::LocalMove;
    // Both ends of the move repeat the strip's own height of 250. If the strip is moved up or
    // down, change all three values together, or the tween will pull it back to the old height.
    tween->from = {700, 250, 0};
    tween->to = {0, 250, 0};
    tween->duration = BattleChoiceTemplates::kSpinSeconds;
    tween->ease = engine::Ease::OutQuad;
    engine::Handle<P> h(popup);
    // The end of the move is what tells the popup that the spin is over. The handle guards against
    // the popup being gone by then.
    tween->onComplete.add([h] {
        if (P* p = h.get()) p->onTweenAnimationComplete();
    });
    // BonusSpin::spin restarts this tween for every deal, so a second spin replays the same move
    // and reports its end again.
    spin.tweenAnimation = tween;
    SceneObject* main = picture(root, "Result", {240, 240}, {0, 20}, "ChoiceResult")->owner();
    auto* result = main->addComponent<ILvFate>();
    result->icon = picture(*main, "Icon", {180, 180}, {0, 0}, "");
    // The result cell is kept apart from the strip's cells: BonusSpin::result reads this one
    // alone.
    spin.itemMain = result;
    spin.textEffect = label(root, "Effect", {880, 160}, {0, -200}, 40);
    spin.buttonConfirm =
        button<P>(root, "ButtonConfirm", {380, 120}, {0, -380}, popup, &P::onClickButtonConfirm, "OK", "ChoiceButton", 40);
}

// The plain form of the spin: no row of spells and no second spin for an ad.
void curse() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupCurse>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupCurse>(root, "ChoicePanelCurse", {1020, 1060});
        spinParts(root, popup, "Cursed!", 440);
    });
}

// The panel is 260 taller than the curse's, which makes room for the spells above the strip and
// the ad button below confirm. That button starts at -455, 15 under the confirm button's lower
// edge at -440.
void fate() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupFate>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupFate>(root, "ChoicePanelFate", {1020, 1320});
        spinParts(root, popup, "Fate", 570);
        learnedSpells(root, popup, {0, 440});
        popup->buttonRefreshAd = button<PopupFate>(root, "ButtonRefreshAd", {420, 110}, {0, -510}, popup, &PopupFate::onClickButtonRefreshAd, "Spin again (Ad)", "ChoiceButtonAd", 40);
    });
}

// Shows a single piece. The glow and the ring are handed over in two maps keyed by grade, so the
// popup picks them by grade and not by name.
void claimEquipment() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupClaimEquipment>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupClaimEquipment>(root, "EquipPanel", {900, 1000});
        popup->textWow = label(root, "Wow", {800, 100}, {0, 400}, 64);
        // Behind the piece: a glow for Red and a ring from Purple up.
        popup->mapEffectExclusiveByGrade[GradeColor::Red] = picture(root, "GlowRed", {420, 420}, {0, 120}, "EquipGlowRed")->owner();
        popup->mapEffectByMinGrade[GradeColor::Purple] =
            picture(root, "RingPurple", {360, 360}, {0, 120}, "EquipGlowRing")->owner();
        popup->frame = picture(root, "Frame", {280, 280}, {0, 120}, "GradeFrameNone");
        // The icon is a child of the frame, so the tween on the frame's object carries both.
        popup->icon = picture(*popup->frame->owner(), "Icon", {220, 220}, {0, 0}, "");
        auto* pop = popup->frame->owner()->addComponent<TweenAnimation>();
        pop->from = engine::Vector3::zero();
        pop->to = engine::Vector3::one();
        pop->duration = 0.4f;
        // OutBack runs a little past the end value and then settles, which gives the piece its
        // pop.
        pop->ease = engine::Ease::OutBack;
        popup->listTween.emplace_back(pop);
        popup->textName = label(root, "Name", {800, 90}, {0, -100}, 52);
        popup->textEffect = label(root, "Effect", {800, 160}, {0, -230}, 36);
        button<PopupClaimEquipment>(root, "ButtonGet", {380, 120}, {0, -400}, popup, &PopupClaimEquipment::onClickButtonGet, "Get", "ChoiceButton", 40);
    });
}

// A grid of pieces above, the details of one piece below and a close button at the foot.
void listEquipment() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupListEquipment>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupListEquipment>(root, "EquipPanel", {1020, 1400});
        label(root, "Title", {900, 100}, {0, 620}, 60, "Equipment");
        // One cell, kept inactive, copied for each piece.
        SceneObject* cell = box(root, "Cell", {150, 150}, {0, 0});
        auto* item = cell->addComponent<ILvEquipment>();
        item->frame = cell->addComponent<engine::Image>();
        item->frame->sprite = "GradeFrameNone";
        item->icon = picture(*cell, "Icon", {120, 120}, {0, 0}, "");
        // The marker is kept as an object, not as a picture, so it can be switched on and off
        // whole.
        item->markerSelecting = picture(*cell, "Marker", {120, 14}, {0, -68}, "EquipMarker")->owner();
        engine::Handle<ILvEquipment> h(item);
        cell->addComponent<engine::Button>()->onClick.add([h] {
            if (ILvEquipment* c = h.get()) c->onClick();
        });
        cell->setActive(false);
        popup->cellTemplate = cell;
        SceneObject* layout = box(root, "Layout", {940, 560}, {0, 280});
        auto* grid = layout->addComponent<engine::GridLayoutGroup>();
        // The 940 by 560 area takes 5 columns (5 * 150 + 4 * 20 = 830; a sixth needs 1000) and 3
        // rows (490; a fourth needs 660), so 15 pieces fit inside it.
        grid->cellSize = {150, 150};
        grid->spacing = {20, 20};
        popup->layout = layout;

        // The node holds two alternatives in the same place: the details panel as its positive
        // item and the "No equipment yet" label as its negative one.
        auto* node = box(root, "Effect", {940, 480}, {0, -330})->addComponent<ItemNode>();
        SceneObject* panelObject = box(*node->owner(), "Panel", {940, 480}, {0, 0});
        picture(*panelObject, "Back", {940, 480}, {0, 0}, "EquipEffectPanel");
        auto* panel = panelObject->addComponent<PanelEquipmentEffect>();
        // The frame's right edge is at -340 + 90 = -250 and the texts begin at 100 - 340 = -240,
        // so widening either makes them overlap.
        panel->frame = picture(*panelObject, "Frame", {180, 180}, {-340, 80}, "GradeFrameNone");
        panel->icon = picture(*panel->frame->owner(), "Icon", {140, 140}, {0, 0}, "");
        panel->textName = label(*panelObject, "Name", {680, 80}, {100, 150}, 44);
        panel->textEffect = label(*panelObject, "EffectText", {680, 240}, {100, -20}, 32);
        popup->panelEquipmentEffect = panel;
        node->itemPositive = panelObject;
        node->itemNegative = label(*node->owner(), "NoEquipment", {900, 120}, {0, 0}, 40, "No equipment yet")->owner();
        popup->nodePanelEffect_NoEquipment = node;
        // The close button calls the base popup's Close directly, so PopupListEquipment needs no
        // handler for it.
        button<Popup>(root, "ButtonClose", {380, 110}, {0, -630}, popup, &Popup::Close, "Close", "ChoiceButton", 40);
    });
}

}  // namespace

// No builder uses what another one makes, so the order of these calls is free. A new popup of this
// kind needs its own line here.
void BattleChoiceTemplates::registerAll() {
    waveBonus();
    curse();
    fate();
    claimEquipment();
    listEquipment();
}

}  // namespace Quorin
