/*
 * Deals a weighted spin, hides its outcome while the strip moves and shows it at the end. The
 * owner calls spin, waits for the animation, then calls reveal; result and canConfirm read the
 * state left behind.
 */
#include "Popup/BonusSpin.h"

#include "Engine/Button.h"
#include "Engine/ParticleEffect.h"
#include "Engine/Text.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Popup/ILvFate.h"

namespace Quorin {

bool BonusSpin::spin(const WeightedRandomizer<std::shared_ptr<WaveBonusAsset>>& rated) {
    // Checked before anything changes, so an empty pool leaves the last result and the confirm
    // button as they were.
    if (rated.Count() == 0) return false;
    for (const auto& cell : listItemSub)
        if (cell) cell->setData(rated.getRandomObject(BattleRandom::choices()));
    // The result is fixed here, before the strip moves, and result() returns it at once; only
    // canConfirm waits.
    if (itemMain) itemMain->setData(rated.getRandomObject(BattleRandom::choices()));
    for (const auto& vfx : listVfx)
        if (vfx) vfx->stop();
    if (buttonConfirm) buttonConfirm->setInteractable(false);
    if (textEffect) textEffect->text.clear();
    if (tweenAnimation) tweenAnimation->restart();
    return true;
}

void BonusSpin::reveal(const std::string& effectText) {
    for (const auto& vfx : listVfx)
        if (vfx) vfx->play();
    if (buttonConfirm) buttonConfirm->setInteractable(true);
    if (textEffect) textEffect->text = effectText;
}

const std::shared_ptr<WaveBonusAsset>& BonusSpin::result() const {
    // Static, so the returned reference outlives the call.
    static const std::shared_ptr<WaveBonusAsset> none;
    return itemMain ? itemMain->bonusAsset() : none;
}

bool BonusSpin::canConfirm() const { return result() && (!buttonConfirm || buttonConfirm->interactable()); }

}  // namespace Quorin
