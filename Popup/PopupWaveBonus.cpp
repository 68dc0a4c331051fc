/*
 * Deals bonus cards from a list refilled at each setUp and passes the chosen bonus to a callback.
 * The first frame stores where the cards rest, and setUp slides freshly drawn cards to those
 * places. A pick locks the canvas group, hands over the bonus and closes after a delay. A watched
 * ad leads back to setUp after a short wait, with the popup held by handle in case it is gone by
 * then.
 */
#include "Popup/PopupWaveBonus.h"

#include <string>

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/SceneObject.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Helper/IngameResourceHolder.h"
#include "Helper/WaveBonusCatalog.h"
#include "Popup/ChoiceCardMotion.h"
#include "Popup/ILvWaveBonus.h"

namespace Quorin {

void PopupWaveBonus::onFirstFrame() {
    PopupLearnedSpell::onFirstFrame();
    cardPositions.clear();
    for (const auto& card : listItem)
        cardPositions.push_back(card ? card->owner()->localPosition().x : 0.0f);
    setUp();
}

void PopupWaveBonus::setUp() {
    if (buttonRefreshAd) buttonRefreshAd->setInteractable(!isAdRefreshUsed);
    // Refilled from the holder for each deal, so bonuses drawn in the last deal can come up again.
    listRatedAsset.clear();
    if (const IngameResourceHolder* holder = IngameResourceHolder::instance())
        for (const auto& asset : holder->listWaveBonusAsset)
            if (asset) listRatedAsset.Add(asset, WaveBonusCatalog::getWaveBonusRateByGrade(asset->grade));
    if (listRatedAsset.Count() == 0) {
        Close();
        return;
    }
    for (std::size_t i = 0; i < listItem.size(); ++i) {
        ILvWaveBonus* card = listItem[i].get();
        if (!card) continue;
        if (listRatedAsset.Count() == 0) {
            engine::SceneObject::destroy(card->owner());
            // Emptying the handle now lets the erase below find the slot by a plain null test.
            listItem[i] = {};
            continue;
        }
        card->setData(listRatedAsset.TakeRandomObject(BattleRandom::choices()));
        // A card dealt again may still carry the fade or scale of an earlier animation.
        if (card->canvasGroup) card->canvasGroup->alpha = 1;
        card->owner()->setLocalScale(engine::Vector3::one());
        ChoiceCardMotion::slideIn(*card->owner(), cardPositions[i], static_cast<int>(i));
    }
    std::erase_if(listItem, [](const engine::Handle<ILvWaveBonus>& card) { return !card; });
    cardPositions.resize(listItem.size());
}

void PopupWaveBonus::onSelectCard(ILvWaveBonus& card) {
    // The group's interactable flag also records that a pick was made, so a later tap returns
    // here.
    if (canvasGroup && !canvasGroup->interactable) return;
    if (canvasGroup) canvasGroup->interactable = false;
    for (const auto& item : listItem)
        if (item) item->showSelectedAnimation(item.get() == &card);
    if (card.waveBonusAsset() && onPickWaveBonus) onPickWaveBonus(*card.waveBonusAsset());
    ComponentExtensions::invokeDelayed(*this, ChoiceCardMotion::kApplyAfterPickSeconds, [this] { Close(); });
}

void PopupWaveBonus::onClickButtonRefreshAd() {
    if (isAdRefreshUsed) return;
    engine::Handle<PopupWaveBonus> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        if (!self) return;
        self->listRatedAsset.clear();
        ComponentExtensions::invokeDelayed(*self, kRedealDelaySeconds, [self] {
            if (!self) return;
            // Set before setUp, which reads it to disable the ad button for the new deal.
            self->isAdRefreshUsed = true;
            self->setUp();
            ComponentExtensions::invokeDelayed(*self, kAdFreeOfferDelaySeconds,
                                               [] { AdHelper::checkForShowingPopupRemoveAd({}); });
        });
    }, {});
}

}  // namespace Quorin
