/*
 * Runs a card choice from the first frame to the pick. setUp fills listRatedAsset from a preset or
 * from the player's state, then each card takes one entry out of it. Free and ad refreshes both
 * raise isRefreshing_, empty the list and reach setUp later through a routine. setUp lowers that
 * flag again, while isPicked_ stays up once set, so a popup object accepts one pick and then
 * closes.
 */
#include "Popup/PopupUpgradeSkill.h"

#include <algorithm>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/SceneObject.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/BattleConstants.h"
#include "Helper/IngameResourceHolder.h"
#include "Game/PlayerMain.h"
#include "Helper/SpellCatalog.h"
#include "Popup/ChoiceCardMotion.h"

namespace Quorin {

void PopupUpgradeSkill::setData(Randomizer listRated) {
    if (listRated.Count() > 0)
        presetRatedAsset = std::move(listRated);
    else
        presetRatedAsset.reset();
}

void PopupUpgradeSkill::onFirstFrame() {
    // Resting places are read before the first slide moves a card, and later deals slide to these
    // same values. A null card still takes a slot, which keeps the indexes in step with listItem.
    cardPositions.clear();
    for (const auto& card : listItem) cardPositions.push_back(card ? card->owner()->localPosition().x : 0.0f);
    setUp();
}

PopupUpgradeSkill::Randomizer PopupUpgradeSkill::buildListAvailable(const Player& player, std::size_t slots) {
    Randomizer list;
    if (const IngameResourceHolder* holder = IngameResourceHolder::instance()) {
        const auto& taken = player.listSpellTraining();
        // Held trainings are matched by pointer, so the holder and the player must refer to the
        // same asset objects.
        for (const auto& training : holder->listSpellTrainingAsset)
            if (training && std::find(taken.begin(), taken.end(), training.get()) == taken.end())
                list.Add(training, SpellCatalog::getSpellTrainingDropRateByGrade(training->grade));
    }
    const auto heldSpells = [&player] {
        std::vector<std::shared_ptr<SpellAsset>> held;
        for (const auto& [id, director] : player.mapSpellDirector)
            if (director && director->spellAsset()) held.push_back(director->spellAsset());
        return held;
    }();
    // New spells need a free slot: with 6 slots and 6 spells held, just upgrades and trainings are
    // offered.
    if (const PersistenceAsset* registry = PersistenceAsset::instance(); registry && heldSpells.size() < slots)
        for (const auto& spell : registry->listSpellAsset) {
            if (!spell || spell->isExclusive || spell->listUpgradeAsset.empty()) continue;
            // A held spell bars its whole group, itself included, so it cannot also be offered as
            // new.
            const bool groupHeld = std::any_of(heldSpells.begin(), heldSpells.end(),
                                               [&spell](const auto& h) { return h->spellGroup == spell->spellGroup; });
            // Shares the spell's life: the record is an element of its list.
            if (!groupHeld) list.Add(std::shared_ptr<SpellUpgradeAsset>(spell, &spell->listUpgradeAsset[0]), kNewSpellWeight);
        }
    for (const auto& spell : heldSpells) {
        const int level = player.getSpellLevel(spell->spellId);
        // The level doubles as the index of the next record: at level 2 that is element 2, the
        // third. Level 5 adds its record only with the class rune, higher levels add nothing, and
        // a spell whose records have run out is skipped.
        const auto index = static_cast<std::size_t>(level);
        if (index >= spell->listUpgradeAsset.size()) continue;
        auto record = std::shared_ptr<SpellUpgradeAsset>(spell, &spell->listUpgradeAsset[index]);
        if (level < kAwakenFromLevel)
            list.Add(std::move(record), kNextLevelWeight);
        else if (level == kAwakenFromLevel && player.hasRuneForClass(spell->spellClass))
            list.Add(std::move(record), kAwakeningWeight);
    }
    return list;
}

void PopupUpgradeSkill::setUpListAvailable() {
    // A preset too short to fill the cards is passed over: 2 entries for 3 cards lead to the
    // standard list.
    if (presetRatedAsset && presetRatedAsset->Count() >= static_cast<int>(listItem.size())) {
        // Draws remove entries, so a copy is dealt and the preset stays whole for a refresh.
        listRatedAsset = *presetRatedAsset;
        return;
    }
    // Entries are added to what is already there, so the list must be cleared before this call, as
    // setUp does.
    if (const PlayerMain* player = PlayerMain::instance())
        for (const auto& entry : buildListAvailable(*player, spellSlots)) listRatedAsset.Add(entry);
}

void PopupUpgradeSkill::setUp() {
    isRefreshing_ = false;
    drawRefresh();
    if (buttonRefreshAd) buttonRefreshAd->setInteractable(!isAdRefreshUsed);
    listRatedAsset.clear();
    setUpListAvailable();
    if (listRatedAsset.Count() == 0) {
        Close();
        return;
    }
    for (std::size_t i = 0; i < listItem.size(); ++i) {
        ILvUpgradeSkill* card = listItem[i].get();
        if (!card) continue;
        // With 2 entries and 3 cards, the first two cards are filled and the third is destroyed.
        if (listRatedAsset.Count() == 0) {
            engine::SceneObject::destroy(card->owner());
            continue;
        }
        card->setData(listRatedAsset.TakeRandomObject());
        engine::SceneObject* o = card->owner();
        ChoiceCardMotion::slideIn(*o, i < cardPositions.size() ? cardPositions[i] : o->localPosition().x,
                                  static_cast<int>(i));
    }
    // A card just destroyed may still have a live handle, hence the test of its pending flag as
    // well.
    std::erase_if(listItem, [](const engine::Handle<ILvUpgradeSkill>& c) { return !c || c->owner()->isDestroyPending(); });
}

void PopupUpgradeSkill::drawRefresh() {
    const PlayerMain* player = PlayerMain::instance();
    const int left = player ? player->spellRefreshCountLeft() : 0;
    if (textCountRefresh)
        textCountRefresh->text = StringUtility::FormatString(
            kRefreshFormat,
            std::string(left > 0 ? BattleConstants::kColorAvailable : BattleConstants::kColorUnaffordable), left,
            player ? player->maxSpellRefreshCount() : 0);
    if (buttonRefreshFree) buttonRefreshFree->setInteractable(left > 0);
}

void PopupUpgradeSkill::onSelectCard(ILvUpgradeSkill* card) {
    if (isPicked_ || isRefreshing_ || !card || !card->upgradeAsset()) return;
    // Raised first, so further taps and both refreshes are refused while the popup waits to close.
    isPicked_ = true;
    if (canvasGroup) {
        canvasGroup->interactable = false;
        canvasGroup->blocksTouches = false;
    }
    for (const auto& c : listItem)
        if (c) c->showSelectedAnimation(c.get() == card);
    const SpellUpgradeAsset& asset = *card->upgradeAsset();
    // Just one branch runs: a handler takes the place of the direct upgrade and has to apply the
    // pick itself.
    if (onPicked)
        onPicked(asset);
    else if (PlayerMain* player = PlayerMain::instance())
        player->upgradeSpell(asset);
    startRoutine(closeAfterPick(this));
}

void PopupUpgradeSkill::onClickButtonRefreshFree() {
    PlayerMain* player = PlayerMain::instance();
    if (isPicked_ || isRefreshing_ || !player || player->spellRefreshCountLeft() <= 0) return;
    // While the flag is up, a second tap before the next frame's deal spends no further refresh.
    isRefreshing_ = true;
    player->decreaseSpellRefreshCount();
    listRatedAsset.clear();
    startRoutine(setUpNextFrame(this));
}

void PopupUpgradeSkill::onClickButtonRefreshAd() {
    if (isPicked_ || isRefreshing_ || isAdRefreshUsed) return;
    // The popup may be gone when the ad ends, so the callback holds a handle and tests it.
    engine::Handle<PopupUpgradeSkill> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        // A second ad paying out before the first refresh ran refreshes nothing more.
        if (!self || self->isAdRefreshUsed || self->isRefreshing_ || self->isPicked_) return;
        self->isRefreshing_ = true;
        self->listRatedAsset.clear();
        self->startRoutine(adRefresh(self.get()));
    });
}

engine::Routine PopupUpgradeSkill::closeAfterPick(PopupUpgradeSkill* self) {
    co_await engine::wait::seconds(kCloseAfterPick);
    self->Close();
}

engine::Routine PopupUpgradeSkill::setUpNextFrame(PopupUpgradeSkill* self) {
    co_await engine::wait::nextFrame();
    self->setUp();
}

engine::Routine PopupUpgradeSkill::adRefresh(PopupUpgradeSkill* self) {
    co_await engine::wait::seconds(kAdRefreshDelay);
    // Set before setUp, which reads it to disable the ad button.
    self->isAdRefreshUsed = true;
    self->setUp();
    co_await engine::wait::seconds(kRemoveAdCheckDelay);
    AdHelper::checkForShowingPopupRemoveAd({});
}

}  // namespace Quorin
