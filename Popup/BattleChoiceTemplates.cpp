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

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;

SceneObject* box(SceneObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    SceneObject* o = SceneObject::create(name, &parent).get();
    o->rect().size = size;
    o->setAnchoredPosition(at);
    return o;
}

// A picture drawn as the look named `sprite`; it lets touches through.
engine::Image* picture(SceneObject& parent, const std::string& name, const std::string& sprite, Vector2 at,
                       Vector2 size) {
    auto* image = box(parent, name, at, size)->addComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

engine::Text* text(SceneObject& parent, const std::string& name, Vector2 at, Vector2 size, float fontSize,
                   const std::string& value = {}) {
    auto* t = box(parent, name, at, size)->addComponent<engine::Text>();
    t->text = value;
    t->fontSize = fontSize;
    t->alignment = engine::TextAlignment::Center;
    t->raycastTarget = false;
    return t;
}

// A button drawn as `sprite` with a label, whose click calls `onClick` on `target` of the copy.
template <typename T>
engine::Button* button(SceneObject& parent, const std::string& name, const std::string& sprite, Vector2 at,
                       Vector2 size, T* target, void (T::*onClick)(), const std::string& label = {}) {
    SceneObject* o = box(parent, name, at, size);
    o->addComponent<engine::Image>()->sprite = sprite;
    engine::Handle<T> h(target);  // retargeted into each copy
    auto* b = o->addComponent<engine::Button>();
    b->onClick.add([h, onClick] {
        if (T* t = h.get()) (t->*onClick)();
    });
    if (!label.empty()) text(*o, "Label", {0, 0}, size, 40, label);
    return b;
}

template <typename P>
P* popupRoot(SceneObject& root, const char* panelSprite, Vector2 panelSize) {
    root.rect().stretch = true;
    auto* popup = root.addComponent<P>();
    // Destroyed when hidden, so each opening starts afresh (and stays findable while shown).
    popup->destroyOnHide = true;
    picture(root, "Panel", panelSprite, {0, 0}, panelSize);
    return popup;
}

// The row of chips of the spells held, centred at `at`.
void learnedSpells(SceneObject& root, PopupLearnedSpell* popup, Vector2 at) {
    constexpr Vector2 kChip{96, 96};
    constexpr float kSpacing = 12;
    constexpr int kMostSpells = 6;
    SceneObject* row = box(root, "LearnedSpells", at, {kMostSpells * (kChip.x + kSpacing) - kSpacing, kChip.y});
    row->addComponent<engine::HorizontalLayoutGroup>()->spacing = kSpacing;
    popup->layoutLearnedSpell = row;
    SceneObject* chip = box(root, "Chip", {0, 0}, kChip);
    auto* item = chip->addComponent<ILvLearnedSpell>();
    item->frame = chip->addComponent<engine::Image>();
    item->frame->sprite = "ChoiceChip";
    item->frame->raycastTarget = false;
    item->icon = picture(*chip, "Icon", "", {0, 4}, {64, 64});
    item->markerClass = text(*chip, "Class", {0, 38}, {96, 22}, 18);
    item->textLevel = text(*chip, "Level", {0, -36}, {96, 24}, 22);
    chip->setActive(false);
    popup->chipTemplate = chip;
}

void waveBonus() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupWaveBonus>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupWaveBonus>(root, "ChoicePanel", {1020, 1180});
        popup->canvasGroup = root.addComponent<engine::CanvasGroup>();
        text(root, "Title", {0, 500}, {900, 100}, 60, "Choose a wave bonus");
        constexpr float kCardStep = 330;
        for (int i = 0; i < BattleChoiceTemplates::kWaveBonusCards; ++i) {
            const float x = kCardStep * static_cast<float>(i - BattleChoiceTemplates::kWaveBonusCards / 2);
            SceneObject* cardObject = box(root, "Card" + std::to_string(i), {x, 40}, {300, 640});
            auto* card = cardObject->addComponent<ILvWaveBonus>();
            cardObject->addComponent<engine::Image>()->sprite = "ChoiceCard";
            engine::Handle<ILvWaveBonus> h(card);
            cardObject->addComponent<engine::Button>()->onClick.add([h] {
                if (ILvWaveBonus* c = h.get()) c->onClick();
            });
            card->canvasGroup = cardObject->addComponent<engine::CanvasGroup>();
            card->textName = text(*cardObject, "Name", {0, 220}, {280, 140}, 40);
            card->textEffect = text(*cardObject, "Effect", {0, -60}, {280, 380}, 32);
            popup->listItem.emplace_back(card);
        }
        learnedSpells(root, popup, {0, -345});
        popup->buttonRefreshAd = button<PopupWaveBonus>(root, "ButtonRefreshAd", "ChoiceButtonAd", {0, -480},
                                                        {420, 110}, popup, &PopupWaveBonus::onClickButtonRefreshAd,
                                                        "Refresh (Ad)");
    });
}

// The strip of cells, the result cell, the effect text, the confirm button and the strip's spin.
template <typename P>
void spinParts(SceneObject& root, P* popup, const char* title, float titleY) {
    text(root, "Title", {0, titleY}, {900, 100}, 60, title);
    BonusSpin& spin = popup->spinner;
    SceneObject* strip = box(root, "Strip", {0, 250}, {900, 160});
    constexpr float kCellStep = 170;
    for (int i = 0; i < BattleChoiceTemplates::kSpinCells; ++i) {
        const float x = kCellStep * static_cast<float>(i - BattleChoiceTemplates::kSpinCells / 2);
        SceneObject* cell = picture(*strip, "Cell" + std::to_string(i), "ChoiceCell", {x, 0}, {150, 150})->owner();
        auto* item = cell->addComponent<ILvFate>();
        item->icon = picture(*cell, "Icon", "", {0, 0}, {110, 110});
        spin.listItemSub.emplace_back(item);
    }
    // The strip runs in from the right and settles: the result shows when it stops.
    auto* tween = strip->addComponent<TweenAnimation>();
    tween->kind = TweenAnimation::Kind::LocalMove;
    tween->from = {700, 250, 0};
    tween->to = {0, 250, 0};
    tween->duration = BattleChoiceTemplates::kSpinSeconds;
    tween->ease = engine::Ease::OutQuad;
    engine::Handle<P> h(popup);
    tween->onComplete.add([h] {
        if (P* p = h.get()) p->onTweenAnimationComplete();
    });
    spin.tweenAnimation = tween;
    SceneObject* main = picture(root, "Result", "ChoiceResult", {0, 20}, {240, 240})->owner();
    auto* result = main->addComponent<ILvFate>();
    result->icon = picture(*main, "Icon", "", {0, 0}, {180, 180});
    spin.itemMain = result;
    spin.textEffect = text(root, "Effect", {0, -200}, {880, 160}, 40);
    spin.buttonConfirm =
        button<P>(root, "ButtonConfirm", "ChoiceButton", {0, -380}, {380, 120}, popup, &P::onClickButtonConfirm, "OK");
}

void curse() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupCurse>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupCurse>(root, "ChoicePanelCurse", {1020, 1060});
        spinParts(root, popup, "Cursed!", 440);
    });
}

void fate() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupFate>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupFate>(root, "ChoicePanelFate", {1020, 1320});
        spinParts(root, popup, "Fate", 570);
        learnedSpells(root, popup, {0, 440});
        popup->buttonRefreshAd = button<PopupFate>(root, "ButtonRefreshAd", "ChoiceButtonAd", {0, -510}, {420, 110},
                                                   popup, &PopupFate::onClickButtonRefreshAd, "Spin again (Ad)");
    });
}

void claimEquipment() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupClaimEquipment>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupClaimEquipment>(root, "EquipPanel", {900, 1000});
        popup->textWow = text(root, "Wow", {0, 400}, {800, 100}, 64);
        // Behind the piece: a glow for Red and a ring from Purple up.
        popup->mapEffectExclusiveByGrade[GradeColor::Red] = picture(root, "GlowRed", "EquipGlowRed", {0, 120}, {420, 420})->owner();
        popup->mapEffectByMinGrade[GradeColor::Purple] =
            picture(root, "RingPurple", "EquipGlowRing", {0, 120}, {360, 360})->owner();
        popup->frame = picture(root, "Frame", "GradeFrameNone", {0, 120}, {280, 280});
        popup->icon = picture(*popup->frame->owner(), "Icon", "", {0, 0}, {220, 220});
        auto* pop = popup->frame->owner()->addComponent<TweenAnimation>();
        pop->from = engine::Vector3::zero();
        pop->to = engine::Vector3::one();
        pop->duration = 0.4f;
        pop->ease = engine::Ease::OutBack;
        popup->listTween.emplace_back(pop);
        popup->textName = text(root, "Name", {0, -100}, {800, 90}, 52);
        popup->textEffect = text(root, "Effect", {0, -230}, {800, 160}, 36);
        button<PopupClaimEquipment>(root, "ButtonGet", "ChoiceButton", {0, -400}, {380, 120}, popup,
                                    &PopupClaimEquipment::onClickButtonGet, "Get");
    });
}

void listEquipment() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupListEquipment>(), [](SceneObject& root) {
        auto* popup = popupRoot<PopupListEquipment>(root, "EquipPanel", {1020, 1400});
        text(root, "Title", {0, 620}, {900, 100}, 60, "Equipment");
        // One cell, kept inactive, copied for each piece.
        SceneObject* cell = box(root, "Cell", {0, 0}, {150, 150});
        auto* item = cell->addComponent<ILvEquipment>();
        item->frame = cell->addComponent<engine::Image>();
        item->frame->sprite = "GradeFrameNone";
        item->icon = picture(*cell, "Icon", "", {0, 0}, {120, 120});
        item->markerSelecting = picture(*cell, "Marker", "EquipMarker", {0, -68}, {120, 14})->owner();
        engine::Handle<ILvEquipment> h(item);
        cell->addComponent<engine::Button>()->onClick.add([h] {
            if (ILvEquipment* c = h.get()) c->onClick();
        });
        cell->setActive(false);
        popup->cellTemplate = cell;
        SceneObject* layout = box(root, "Layout", {0, 280}, {940, 560});
        auto* grid = layout->addComponent<engine::GridLayoutGroup>();
        grid->cellSize = {150, 150};
        grid->spacing = {20, 20};
        popup->layout = layout;

        auto* node = box(root, "Effect", {0, -330}, {940, 480})->addComponent<ItemNode>();
        SceneObject* panelObject = box(*node->owner(), "Panel", {0, 0}, {940, 480});
        picture(*panelObject, "Back", "EquipEffectPanel", {0, 0}, {940, 480});
        auto* panel = panelObject->addComponent<PanelEquipmentEffect>();
        panel->frame = picture(*panelObject, "Frame", "GradeFrameNone", {-340, 80}, {180, 180});
        panel->icon = picture(*panel->frame->owner(), "Icon", "", {0, 0}, {140, 140});
        panel->textName = text(*panelObject, "Name", {100, 150}, {680, 80}, 44);
        panel->textEffect = text(*panelObject, "EffectText", {100, -20}, {680, 240}, 32);
        popup->panelEquipmentEffect = panel;
        node->itemPositive = panelObject;
        node->itemNegative = text(*node->owner(), "NoEquipment", {0, 0}, {900, 120}, 40, "No equipment yet")->owner();
        popup->nodePanelEffect_NoEquipment = node;
        button<Popup>(root, "ButtonClose", "ChoiceButton", {0, -630}, {380, 110}, popup, &Popup::Close, "Close");
    });
}

}  // namespace

void BattleChoiceTemplates::registerAll() {
    waveBonus();
    curse();
    fate();
    claimEquipment();
    listEquipment();
}

}  // namespace Quorin
