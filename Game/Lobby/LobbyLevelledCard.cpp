/*
 * Holds the drawing and level logic that hero and relic cards share. Rows take their numbers
 * through `showLevel`; the panel takes them through `showLevelStep`, which records the stored
 * level and restarts the simulation there. Simulation steps read the shown level back from the
 * stat component and go through `simulateLevel`, leaving `currentLevel_` unchanged.
 */
#include "Game/Lobby/LobbyLevelledCard.h"

#include <algorithm>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Game/Lobby/LobbyGradeLooks.h"

namespace Quorin {

void LobbyLevelledCardStat::showLevel(std::int32_t level) {
    level_ = level;
    if (engine::Text* t = textLevel.get()) t->text = NumberFormatter::formatLevel(level, kLevelPrefix);
}

void LobbyLevelledCardRow::onEnable() {
    EventListening::StartEventListener<OnSelectingItemChanged>(this);
    EventListening::StartEventListener<OnFormationIdChangedEvent>(this);
    // Virtual call into the subclass, made last so that the row catches up on changes it did not
    // hear while disabled.
    updateUi();
}

void LobbyLevelledCardRow::onDisable() {
    EventListening::StopEventListener<OnSelectingItemChanged>(this);
    EventListening::StopEventListener<OnFormationIdChangedEvent>(this);
}

void LobbyLevelledCardRow::show(const engine::Handle<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* object = o.get()) object->setActive(shown);
}

void LobbyLevelledCardRow::showLevel(HeroGrade grade, std::int32_t level, std::int32_t cards, std::int32_t maxLevel) {
    const bool owned = level > 0;
    if (engine::Image* f = frame.get()) f->sprite = LobbyGradeLooks::frameOf(grade);
    if (engine::Text* t = textLevel.get()) {
        t->owner()->setActive(owned);
        // Written even when the text is hidden, so the text matches the level whichever way the
        // active flag goes.
        t->text = NumberFormatter::formatLevel(level, LobbyLevelledCardStat::kLevelPrefix);
    }
    const std::int32_t cost = HeroManager::getUpgradeCardCost(grade, level);
    if (UiSliderReservedCard* slider = sliderReservedCard.get())
        slider->setData(UiSliderReservedCard::shownCost(level, maxLevel, cost), cards);
    show(markerUpgradable, owned && cards >= cost);
    show(markerLocked, !owned);
    // Runs last and calls the subclass, so each full redraw also refreshes the in-play marker.
    updateUiMarkerUpgradable();
}

void LobbyLevelledCardPanel::toast(std::string_view message) {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(std::string(message), kToastSeconds);
}

void LobbyLevelledCardPanel::showGradeAndName(HeroGrade grade, const std::string& displayName) {
    if (IconImageText* marker = markerQualityGrade.get()) {
        marker->setText(HeroManager::getQualityGradeName(grade));
        if (engine::Image* i = marker->icon.get()) i->color = LobbyGradeLooks::colorOf(grade);
    }
    if (engine::Text* t = textName.get()) t->text = displayName;
}

void LobbyLevelledCardPanel::showLevelStep(HeroGrade grade, std::int32_t level, std::int32_t cards, std::int32_t goldCost) {
    currentLevel_ = level;
    // `currentLevel_` must be set first, because `simulateLevel` compares against it to decide
    // whether the previous button shows.
    simulateLevel(currentLevel_);
    const bool owned = currentLevel_ > 0;
    if (ItemNode* node = nodeUnlocked.get()) node->setPositive(owned);
    if (engine::Button* b = buttonUnlock.get()) b->setInteractable(!owned);
    const std::int32_t cardCost = HeroManager::getUpgradeCardCost(grade, currentLevel_);
    if (UiSliderReservedCard* slider = sliderReservedCard.get())
        slider->setData(UiSliderReservedCard::shownCost(currentLevel_, kMaxLevel, cardCost), cards);
    if (engine::Button* b = buttonUpgrade.get())
        b->setInteractable(owned && currentLevel_ < kMaxLevel && cards >= cardCost);
    if (engine::Text* t = textUpgradeCost.get()) t->text = NumberFormatter::formatNumber(goldCost);
}

// Redraws nothing on success: `currentLevel_` keeps its old value until `showLevelStep` is called
// with the new one.
bool LobbyLevelledCardPanel::levelUp(std::string_view toastMaxLevel, const std::function<UpgradeResult()>& upgrade) {
    if (currentLevel_ >= kMaxLevel) {
        toast(toastMaxLevel);
        return false;
    }
    switch (upgrade()) {
        case UpgradeResult::Upgraded: return true;
        case UpgradeResult::MaxLevel: toast(toastMaxLevel); return false;
        case UpgradeResult::NotEnoughCards: toast(kToastNotEnoughCards); return false;
        default: return false;  // not owned, or the gold store showed its own toast
    }
}

std::int32_t LobbyLevelledCardPanel::shownLevel() const {
    const LobbyLevelledCardStat* s = stat();
    // The simulated level is kept by the stat component. Without one, the stored level stands in,
    // raised to 1 for a card not owned.
    return s ? s->level() : std::max(currentLevel_, 1);
}

void LobbyLevelledCardPanel::simulateLevel(std::int32_t level) {
    // A locked card has level 0 but is shown at level 1, so its stats can still be previewed.
    const std::int32_t shown = std::max(std::min(level, kMaxLevel), 1);
    // With no card the buttons keep their state.
    if (!simulateStat(shown)) return;
    if (engine::SceneObject* next = buttonSimulateNext.get()) next->setActive(level < kMaxLevel);
    // Previous shows only above the stored level. With level 3 stored and 5 shown it is active; at
    // 3 it is not. For a locked card showing 1, 0 < 1 holds, so the second test is what hides it.
    if (engine::SceneObject* prev = buttonSimulatePrev.get()) prev->setActive(currentLevel_ < shown && shown > 1);
}

void LobbyLevelledCardPanel::onClickButtonSimulateNextLevel() { simulateLevel(std::min(shownLevel() + 1, kMaxLevel)); }

void LobbyLevelledCardPanel::onClickButtonSimulatePrevLevel() {
    // Never steps below the stored level: stored 5 and shown 6 gives 5, and another step stays at
    // 5. For a locked card at 1 the result is 0, which `simulateLevel` raises to 1.
    simulateLevel(std::max(currentLevel_, shownLevel() - 1));
}

void LobbyLevelledCardPanel::onClickButtonResetLevel() { simulateLevel(currentLevel_); }

}  // namespace Quorin
