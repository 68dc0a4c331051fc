/*
 * Offers a wave bonus or a curse at certain round starts and keeps a panel listing the bonuses
 * taken. The round handler picks the popup and wraps its opening in a function, which a routine
 * calls after a delay; the popup's callback then comes back through the static instance and
 * updates the player. History rows arrive by two paths, a pick and the bonus-added event, and both
 * end in addHistoryItem. Showing and hiding the panel use the same tween target, so either one
 * cancels the other.
 */
#include "Meta/MetaWaveBonus.h"

#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/LayoutGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"
#include "Helper/GameSession.h"
#include "Meta/ILvWaveBonusHistory.h"
#include "Popup/PopupCurse.h"
#include "Popup/PopupWaveBonus.h"

namespace Quorin {

namespace {

// In the endless dungeon an offer is a curse when its count divides by this, as at counts 3, 6 and
// 9.
constexpr int kCurseEveryOffers = 3;

// Game seconds of the panel's tweens, shorter at higher game speeds.
float panelSeconds() { return MetaWaveBonus::kPanelSeconds / GameSession::timeScale(); }

}  // namespace

void MetaWaveBonus::onCreate() { instance_ = this; }

void MetaWaveBonus::onEnable() {
    EventListening::StartEventListener<OnNewRoundStart>(this);
    EventListening::StartEventListener<OnBonusAssetAddedEvent>(this);
}

void MetaWaveBonus::onDisable() {
    EventListening::StopEventListener<OnNewRoundStart>(this);
    EventListening::StopEventListener<OnBonusAssetAddedEvent>(this);
}

void MetaWaveBonus::OnEvent(OnNewRoundStart /*newEvent*/) {
    const GcBastovar* director = GcBastovar::instance();
    if (!director || !director->stageAsset()) return;
    const int round = director->roundId();
    // Round 1 makes no offer even with a range of 1.
    if (round < 2) return;
    const int range = director->stageAsset()->waveBonusRoundRange;
    // With a range of 3, rounds 3, 6 and 9 make an offer unless they are boss rounds. A range of 0
    // turns offers off and has to be tested before the modulo, which would divide by zero.
    if (range == 0 || round % range != 0 || director->isBossRound()) return;

    // Counts offers, not rounds: a round rejected above does not bring the next curse closer.
    ++offerCount;
    std::function<Popup*()> opener;
    if (GameSession::isModeDungeonEndless() && offerCount % kCurseEveryOffers == 0)
        opener = [] {
            PopupCurse* popup = CanvasGlobal::instance()->showPopupCurse();
            if (popup)
                popup->onGetCursed = [](const CurseAsset& curse) {
                    if (MetaWaveBonus* meta = instance()) meta->onGetCursed(curse);
                };
            return static_cast<Popup*>(popup);
        };
    else
        opener = [] {
            PopupWaveBonus* popup = CanvasGlobal::instance()->showPopupWaveBonus();
            if (popup)
                popup->onPickWaveBonus = [](const WaveBonusAsset& bonus) {
                    if (MetaWaveBonus* meta = instance()) meta->onPickWaveBonus(bonus);
                };
            return static_cast<Popup*>(popup);
        };
    // The popup is not created here but when the routine calls the opener, after the delay.
    startRoutine(showOfferDelayed(std::move(opener)));
}

engine::Routine MetaWaveBonus::showOfferDelayed(std::function<Popup*()> opener) {
    // A plain pointer checked against the published director, so no handle lives in the wait.
    GcBastovar* battle = GcBastovar::instance();
    if (!battle) co_return;
    // The delay is measured in battle time and scaled by the speed, so at speed 2 it spans twice
    // kOfferDelaySeconds. The speed is read once, so changing it during the wait does not move
    // showTime.
    const float showTime = battle->time() + kOfferDelaySeconds * GameSession::timeScale();
    // The wait also ends when the director is replaced or gone. That test stands first, so battle
    // is not dereferenced once it is no longer the published instance.
    co_await engine::wait::until(
        [battle, showTime] { return GcBastovar::instance() != battle || battle->time() > showTime; });
    // Either condition may have ended the wait, so the director is compared again. The hub test is
    // needed because the openers use CanvasGlobal::instance() without testing it themselves.
    if (GcBastovar::instance() != battle || !CanvasGlobal::instance()) co_return;
    battle->showPopupWithPausing(opener());
}

void MetaWaveBonus::OnEvent(OnBonusAssetAddedEvent newEvent) {
    if (newEvent.asset) addHistoryItem(*newEvent.asset);
}

void MetaWaveBonus::onPickWaveBonus(const WaveBonusAsset& a) {
    if (PlayerMain* player = PlayerMain::instance()) player->addWaveBonus(a);
    addHistoryItem(a);
}

// Unlike a picked bonus, a curse adds no history row here.
void MetaWaveBonus::onGetCursed(const CurseAsset& asset) {
    if (PlayerMain* player = PlayerMain::instance()) player->addCurse(asset);
}

void MetaWaveBonus::addHistoryItem(const WaveBonusAsset& a) {
    // A row needs both the template and the layout; without them the no-history marker is left
    // alone too.
    if (!templateItemHistory || !layoutItemHistory) return;
    engine::Handle<engine::SceneObject> row =
        engine::SceneObject::instantiate(*templateItemHistory, layoutItemHistory.get());
    if (auto* item = row->getComponent<ILvWaveBonusHistory>()) item->setData(a);
    if (markerNoHistory) markerNoHistory->setActive(false);
}

void MetaWaveBonus::showPanelHistory() {
    if (!panelHistory) return;
    engine::SceneObject* panel = panelHistory->owner();
    // Stops a hide that is still running, since its completion would deactivate the panel being
    // shown.
    engine::Tweens::kill(panel);
    panel->setActive(true);
    // The scale restarts from the hidden size on each show, while the fade carries on from the
    // current alpha.
    panel->setLocalScale(engine::Vector3::one() * kPanelHiddenScale);
    const engine::Handle<engine::SceneObject> p(panel);
    const engine::Handle<engine::CanvasGroup> group = panelHistory;
    const float seconds = panelSeconds();
    engine::Tweens::to([p] { return p ? p->localScale() : engine::Vector3::one(); },
                       [p](engine::Vector3 s) {
                           if (p) p->setLocalScale(s);
                       },
                       engine::Vector3::one(), seconds)
        .setEase(engine::Ease::OutBack)
        .setTarget(panel)
        .setLink(panel);
    engine::Tweens::to([group] { return group ? group->alpha : 1.0f; },
                       [group](float alpha) {
                           if (group) group->alpha = alpha;
                       },
                       1.0f, seconds)
        .setEase(engine::Ease::Linear)
        .setTarget(panel)
        .setLink(panel);
    // Captured as a handle because the layout may be gone by the time the delayed call runs.
    const engine::Handle<engine::SceneObject> layout = layoutItemHistory;
    ComponentExtensions::invokeDelayed(*this, 0, [layout] {
        if (!layout) return;
        // Innermost groups first, so the outer ones place children of their final size.
        std::vector<engine::LayoutGroup*> groups = layout->getComponentsInChildren<engine::LayoutGroup>(true);
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->layout();
    });
}

void MetaWaveBonus::hidePanelHistory() {
    if (!panelHistory) return;
    engine::SceneObject* panel = panelHistory->owner();
    // Stops a show in progress; the tweens below then start from the scale and alpha it had
    // reached.
    engine::Tweens::kill(panel);
    const engine::Handle<engine::SceneObject> p(panel);
    const engine::Handle<engine::CanvasGroup> group = panelHistory;
    const float seconds = panelSeconds();
    // The fade is made first, so it reaches 0 in the frame the shrink deactivates the panel:
    // tweens of an inactive object hold.
    engine::Tweens::to([group] { return group ? group->alpha : 0.0f; },
                       [group](float alpha) {
                           if (group) group->alpha = alpha;
                       },
                       0.0f, seconds)
        .setEase(engine::Ease::Linear)
        .setTarget(panel)
        .setLink(panel);
    engine::Tweens::to([p] { return p ? p->localScale() : engine::Vector3::one(); },
                       [p](engine::Vector3 s) {
                           if (p) p->setLocalScale(s);
                       },
                       engine::Vector3::one() * kPanelHiddenScale, seconds)
        .setEase(engine::Ease::InBack)
        .setTarget(panel)
        .setLink(panel)
        .onComplete([p] {
            // The panel stays active until the shrink is done, because both tweens need it active
            // to advance.
            if (p) p->setActive(false);
        });
}

}  // namespace Quorin
