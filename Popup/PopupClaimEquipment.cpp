/*
 * Settles which piece of equipment drops, shows it and gives it to the player, all in the first
 * frame. onFirstFrame takes forcedEquipment when it is set, otherwise it fills listRatedAsset and
 * draws from it. The result is kept in claimed_, which both show and the grant use, so a forced
 * piece has to be set before the first frame.
 */
#include "Popup/PopupClaimEquipment.h"

#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/TweenAnimation.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Helper/IngameResourceHolder.h"
#include "Game/PlayerMain.h"
#include "Helper/EquipmentCatalog.h"
#include "Helper/GameSession.h"

namespace Quorin {

void PopupClaimEquipment::onCreate() {
    const float speed = GameSession::timeScale();
    // Zero or less leaves the authored times alone, as they cannot be divided by it; at speed 2 a
    // duration of 0.5 becomes 0.25.
    if (speed <= 0) return;
    for (const auto& tween : listTween)
        if (tween) {
            tween->duration /= speed;
            tween->delay /= speed;
        }
}

void PopupClaimEquipment::onFirstFrame() {
    claimed_ = forcedEquipment;
    if (!claimed_) {
        listRatedAsset.clear();
        const IngameResourceHolder* holder = IngameResourceHolder::instance();
        const PlayerMain* player = PlayerMain::instance();
        if (holder) {
            for (const auto& piece : holder->listEquipmentAsset)
                if (piece) listRatedAsset.Add(piece, EquipmentCatalog::getEquipmentDropRateByGrade(piece->grade));
            // Without a player no rune counts as owned, so each one joins; two missing runes add
            // 0.8 of weight together.
            for (const auto& [spellClass, rune] : holder->mapSpellClassRuneAsset)
                if (rune && !(player && player->hasRuneForClass(spellClass))) listRatedAsset.Add(rune, kRuneWeight);
        }
        // Leaves claimed_ null, so nothing is shown or granted.
        if (listRatedAsset.Count() == 0) {
            Close();
            return;
        }
        claimed_ = listRatedAsset.getRandomObject(BattleRandom::rewards());
    }
    show(*claimed_);
    if (PlayerMain* player = PlayerMain::instance()) player->addNewEquipment(claimed_);
}

void PopupClaimEquipment::show(const EquipmentAsset& piece) {
    if (textName) textName->text = piece.displayName;
    if (textEffect) textEffect->text = EquipmentCatalog::getEquipmentEffect(piece);
    if (textWow) textWow->text = EquipmentCatalog::getWowContent(piece.grade);
    if (icon) icon->sprite = piece.icon;
    if (const IngameResourceHolder* holder = IngameResourceHolder::instance(); holder && frame)
        if (auto it = holder->mapUpgradeGradeFrame.find(piece.grade); it != holder->mapUpgradeGradeFrame.end())
            frame->sprite = it->second;
    // Lights only the effect of the piece's own grade; the loop after it lights every effect whose
    // minimum the piece reaches, so those stack.
    for (const auto& [grade, effect] : mapEffectExclusiveByGrade)
        if (effect) effect->setActive(grade == piece.grade);
    for (const auto& [grade, effect] : mapEffectByMinGrade)
        if (effect) effect->setActive(piece.grade >= grade);
}

}  // namespace Quorin
