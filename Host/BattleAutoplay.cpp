/*
 * Runs one battle from boot to result as a state machine stepped once per frame: Booting waits for
 * start-up, Entering for the battle director, Playing plays, and Done does nothing more. A playing
 * frame answers popups first, then the tutorial, then buys, because purchases are made only while
 * no popup is shown. Popups already answered are remembered in closing_, so one that takes several
 * frames to go is not answered twice. Each way of ending the run sets an exit code together with
 * Done.
 */
#include "Host/BattleAutoplay.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Application.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/SceneNames.h"
#include "Host/GameScenes.h"
#include "Framework/Utility/InitScript.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/BattleTrace.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/IngameResourceHolder.h"
#include "Game/PlayerMain.h"
#include "Helper/DungeonManager.h"
#include "Helper/GameSession.h"
#include "Helper/SpellCatalog.h"
#include "Helper/StageProgress.h"
#include "Framework/Ui/TouchDownOneTime.h"
#include "Game/Bastovar/ItemIngameActiveSpell.h"
#include "Meta/MetaBuyEquipment.h"
#include "Meta/MetaBuySpell.h"
#include "Meta/MetaFate.h"
#include "Meta/MetaGameSpeed.h"
#include "Meta/MetaWaveBonus.h"
#include "Meta/TutorialGameplay.h"
#include "Popup/PopupConfirmSellSpell.h"
#include "Popup/ILvWaveBonus.h"
#include "Popup/PopupBossAppear.h"
#include "Popup/PopupClaimEquipment.h"
#include "Popup/PopupCurse.h"
#include "Popup/PopupFate.h"
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "Popup/PopupIngameToast.h"
#include "Popup/PopupListEquipment.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupSpellInfo.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/PopupWaveBonus.h"

namespace host {

namespace {

using namespace Quorin;

constexpr int kFirstPrice = 10;
constexpr int kPriceStep = 5;
// Ids from here up are dungeon stages; those below are world stages, counted from 1.
constexpr std::int32_t kFirstDungeonId = 1000;
// The most spells a player holds (the HUD's slots).
constexpr std::size_t kSpellSlots = 6;

// The stage's place: a world stage by its index, a dungeon stage by its dungeon and index.
StageInfo stageInfoOf(std::int32_t stageId) {
    // Ids count from 1 and indices from 0, so stage 7 is index 6.
    if (stageId < kFirstDungeonId) return StageProgress::getStageInfo(stageId - 1);
    const DungeonType type = DungeonManager::getDungeonType(stageId);
    // The index is the distance from the dungeon's first stage, which relies on its ids being
    // consecutive: with a first id of 1000, stage 1003 is index 3.
    return DungeonManager::getStageInfo(type, stageId - DungeonManager::getStageInfo(type, 0).stageId);
}

// The first card of the level-up choice, or none.
const SpellUpgradeAsset* firstCard(const Player& player) {
    // tryBuy only tests the result for null, to learn whether a level-up has anything left to
    // offer; the card really taken is chosen in pickCard by policyRank.
    for (const auto& [id, director] : player.mapSpellDirector) {
        if (!director || !director->spellAsset()) continue;
        const auto& spell = *director->spellAsset();
        // The level held is also the index of the next upgrade. At level 2 that is
        // listUpgradeAsset[2], the third entry; at level 5 it is the sixth, the awakening tested
        // below.
        const auto next = static_cast<std::size_t>(director->spellLevel());
        if (next >= spell.listUpgradeAsset.size()) continue;
        // An awakening is offered only with the class rune.
        if (next + 1 > 5 && !player.hasRuneForClass(spell.spellClass)) continue;
        return &spell.listUpgradeAsset[next];
    }
    // A new spell needs a free slot, and starts with its first upgrade since its level is still 0.
    if (player.mapSpellDirector.size() < kSpellSlots)
        if (const PersistenceAsset* registry = PersistenceAsset::instance())
            for (const auto& spell : registry->listSpellAsset)
                if (spell && !spell->isExclusive && !spell->listUpgradeAsset.empty() &&
                    player.getSpellLevel(spell->spellId) == 0)
                    return &spell->listUpgradeAsset.front();
    if (const IngameResourceHolder* holder = IngameResourceHolder::instance()) {
        // Trainings are compared by address, so the player's list and the holder's must point at
        // the same assets.
        const auto& taken = player.listSpellTraining();
        for (const auto& training : holder->listSpellTrainingAsset)
            if (training && std::find(taken.begin(), taken.end(), training.get()) == taken.end()) return training.get();
    }
    return nullptr;
}

// Where a dealt card stands in the policy's order: the next level of a held spell (in the order
// held), then a new spell (in content order), then a training (in the battle's order).
int policyRank(const Player& player, const SpellUpgradeAsset& card) {
    // Lower ranks win, and each kind has its own band: held spells from 0, new spells from 100,
    // trainings from 1000. The second held spell ranks 1, the content's fourth spell 103 and the
    // battle's first training 1000.
    if (SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(card)) {
        int i = 0;
        for (const auto& [id, director] : player.mapSpellDirector) {
            if (id == card.spellId()) return i;
            ++i;
        }
        if (const PersistenceAsset* registry = PersistenceAsset::instance())
            for (std::size_t k = 0; k < registry->listSpellAsset.size(); ++k)
                if (registry->listSpellAsset[k] && registry->listSpellAsset[k]->spellId == card.spellId())
                    return 100 + static_cast<int>(k);
        // A spell found in neither list still comes before the trainings.
        return 999;
    }
    if (const IngameResourceHolder* holder = IngameResourceHolder::instance())
        for (std::size_t k = 0; k < holder->listSpellTrainingAsset.size(); ++k)
            if (holder->listSpellTrainingAsset[k].get() == &card) return 1000 + static_cast<int>(k);
    return 9999;
}

}  // namespace

std::string BattleAutoplay::registerBootScene(Settings settings) {
    // The settings are captured by value, because the builder runs when the scene is loaded, after
    // this function has returned.
    engine::SceneManager::registerScene(kBootScene, [settings] {
        GameScenes::buildPersistentServices();
        engine::SceneObject* driver = engine::SceneObject::create("BattleAutoplay").get();
        // Activation comes last, once the settings are in place and the object is marked
        // persistent.
        driver->setActive(false);
        driver->addComponent<BattleAutoplay>()->settings = settings;
        // The driver loads the battle scene itself and goes on working in it, so it has to outlive
        // the boot scene.
        driver->markPersistent();
        driver->setActive(true);
    });
    return kBootScene;
}

void BattleAutoplay::onCreate() { instance_ = this; }

void BattleAutoplay::onFrame() {
    switch (state_) {
        case State::Booting:
            // A missing InitScript counts as start-up not being complete: the test is simply
            // repeated next frame.
            if (const InitScript* init = InitScript::instance(); init && init->isInitializationComplete()) enterBattle();
            break;
        case State::Entering:
            // The director appears some time after the load was asked for; until then frames pass
            // with nothing done.
            if (GcBastovar* director = GcBastovar::instance()) {
                if (settings.heroId) {
                    director->testHero = true;
                    director->heroIdForTest = *settings.heroId;
                }
                // The salt gives the policy a stream of its own, so its draws do not shift the
                // battle's. This must come before Playing, whose purchases, sale and speed changes
                // draw from it.
                policy_.seed(engine::RandomStream::mix(BattleRandom::battleSeed(), kPolicySalt));
                // With bossRoundId 20, rounds of 30 s and a boss of 60 s this gives 19 × 30 + 60 +
                // 1 = 631 s. Without a stage asset the limit stays 0, which turns the check in
                // watchdog off.
                if (const auto& stage = director->stageAsset())
                    longestBattleTime_ = static_cast<float>(std::max(stage->bossRoundId - 1, 0) * stage->roundDuration +
                                                            stage->bossDuration) +
                                         kLongestSlackSeconds;
                state_ = State::Playing;
            }
            break;
        case State::Playing: play(); break;
        case State::Done: break;
    }
}

void BattleAutoplay::enterBattle() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    std::string missing;
    // The ids are checked before the session is touched. A missing registry is reported as a
    // missing stage, and the hero is looked up only when the stage exists.
    if (!registry || !registry->getStageAsset(settings.stageId))
        missing = "stage " + std::to_string(settings.stageId);
    else if (settings.heroId && !registry->getHero(*settings.heroId))
        missing = "hero " + std::to_string(*settings.heroId);
    if (!missing.empty()) {
        std::cerr << "quorin: no " << missing << " in the content pack\n";
        exitCode_ = kExitBadOption;
        state_ = State::Done;
        engine::Application::quit();
        return;
    }
    const StageInfo info = stageInfoOf(settings.stageId);
    // Stage and seed are set before the load, so that they are in place when the battle starts.
    GameSession::setStageId(settings.stageId, info.mapId);
    BattleRandom::setNextSeed(settings.seed);
    engine::SceneManager::load(std::string(SceneNames::battle));
    state_ = State::Entering;
}

void BattleAutoplay::play() {
    GcBastovar* director = GcBastovar::instance();
    // While Entering a missing director is waited for; here the battle had already begun, so its
    // loss ends the run.
    if (!director) {
        fail("the battle scene is gone");
        return;
    }
    CanvasGlobal* hub = CanvasGlobal::instance();
    // Once the battle has ended, quitGame is not called again, though quitAtCap_ stays set.
    if (quitAtCap_ && !director->isGameEnded()) {
        BattleTrace::line("frame cap: quit");
        director->quitGame();
    }
    // An ended battle skips popups, purchases and the watchdog, so waiting for the result cannot
    // count as being stuck. Without a hub no result popup can be awaited, and the run finishes at
    // once.
    if (director->isGameEnded()) {
        if (!hub) {
            finish();
        } else if (hub->shownPopup<PopupResult>()) {
            resultSeconds_ += engine::Time::unscaledDeltaTime();
            if (resultSeconds_ >= kResultSeconds) finish();
        }
        return;
    }
    // A popup leaves the list once it is destroyed or inactive. If the same object is shown again
    // later, it counts as new and gets answered again.
    std::erase_if(closing_, [hub](const engine::Handle<Popup>& p) {
        return !p || !hub || !p->owner()->activeInHierarchy();
    });
    handlePopups();
    // The tutorial is run even with a popup open, since it resets its reading time then; while it
    // runs, its true result holds back all purchases. The hub is asked afresh because handling
    // popups may have opened or closed one.
    if (!playTutorial(TutorialGameplay::instance()) && hub && !hub->hasShownPopup()) tryBuy();
    watchdog();
}

bool BattleAutoplay::isNew(Popup* popup) const {
    // Null gives false, which lets callers pass the result of shownPopup straight in.
    return popup && std::find(closing_.begin(), closing_.end(), engine::Handle<Popup>(popup)) == closing_.end();
}

void BattleAutoplay::markHandled(Popup* popup) { closing_.emplace_back(popup); }

bool BattleAutoplay::closeOnce(Popup* popup) {
    if (!isNew(popup)) return false;
    // Marking comes before the action, here and in handlePopups, so that the handle is taken while
    // the popup surely exists, whatever the action does to it.
    markHandled(popup);
    popup->Close();
    return true;
}

void BattleAutoplay::handlePopups() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    PlayerMain* player = PlayerMain::instance();
    if (!hub || !player) return;

    // The choice popups deal when they start and spin before they can be confirmed: each is
    // answered once, as soon as it can be.
    if (auto* popup = hub->shownPopup<PopupWaveBonus>(); isNew(popup) && !popup->listItem.empty()) {
        ILvWaveBonus* card = popup->listItem.front().get();
        // A first card without an asset leaves the popup unmarked, so it is tried again next
        // frame.
        if (card && card->waveBonusAsset()) {
            BattleTrace::line("choose wave bonus " + std::to_string(card->waveBonusAsset()->id));
            markHandled(popup);
            popup->onSelectCard(*card);
        }
    }
    // canConfirm also guards the use of result() below, here and for fate.
    if (auto* popup = hub->shownPopup<PopupCurse>(); isNew(popup) && popup->spinner.canConfirm()) {
        BattleTrace::line("choose curse " + std::to_string(popup->spinner.result()->id));
        markHandled(popup);
        popup->onClickButtonConfirm();
    }
    if (auto* popup = hub->shownPopup<PopupFate>(); isNew(popup) && popup->spinner.canConfirm()) {
        BattleTrace::line("claim fate " + std::to_string(popup->spinner.result()->id));
        markHandled(popup);
        popup->onClickButtonConfirm();
    }
    if (auto* popup = hub->shownPopup<PopupClaimEquipment>(); isNew(popup) && popup->claimedEquipment()) {
        BattleTrace::line("claim equipment " + std::to_string(popup->claimedEquipment()->id));
        markHandled(popup);
        popup->onClickButtonGet();
    }
    // pickCard marks the popup itself, because it needs many frames before it picks.
    if (auto* popup = hub->shownPopup<PopupUpgradeSkill>(); isNew(popup)) pickCard(*popup, *player);
    // A sale: the info popup of the spell to sell asks for the confirmation, which is confirmed; the
    // info popup closes itself after the sale.
    if (auto* popup = hub->shownPopup<PopupConfirmSellSpell>(); isNew(popup) && sellTarget_ != SpellId::None) {
        BattleTrace::line("confirm sale price " + std::to_string(popup->price));
        markHandled(popup);
        // Clearing the target ends the sale; an info popup that opens later is then simply closed.
        sellTarget_ = SpellId::None;
        popup->onClickButtonConfirm();
    }
    if (auto* popup = hub->shownPopup<PopupSpellInfo>(); isNew(popup)) {
        // This block stands below the confirmation's, so a sale takes at least two passes: one
        // presses sell here, a later one confirms above.
        if (sellTarget_ != SpellId::None && popup->canSell() && popup->spellAsset &&
            popup->spellAsset->spellId == sellTarget_) {
            markHandled(popup);
            popup->onClickButtonSell();
        } else {
            // An info popup that is not for the target, or cannot sell, abandons the sale.
            // hasSold_ stays true, so no other sale is started.
            sellTarget_ = SpellId::None;
            closeOnce(popup);
        }
    }
    // Popups that ask for nothing are closed as they show.
    closeOnce(hub->shownPopup<PopupListEquipment>());
    closeOnce(hub->shownPopup<PopupGameSpeedBoost>());
    closeOnce(hub->shownPopup<PopupBossAppear>());
    closeOnce(hub->shownPopup<PopupIngameToast>());
    closeOnce(hub->shownPopup<PopupRoundWarning>());
    closeOnce(hub->shownPopup<PopupGamePaused>());
}

void BattleAutoplay::pickCard(PopupUpgradeSkill& popup, const Player& player) {
    // As a player would: once the cards have slid in.
    cardsSeconds_ += engine::Time::unscaledDeltaTime();
    // The time adds up only while an unanswered level-up popup is shown, and starts again from 0
    // for the next one.
    if (cardsSeconds_ < kCardsSeconds) return;
    cardsSeconds_ = 0;
    ILvUpgradeSkill* best = nullptr;
    int bestRank = 0;
    for (const auto& card : popup.listItem) {
        if (!card || !card->upgradeAsset()) continue;
        const int rank = policyRank(player, *card->upgradeAsset());
        // The strict comparison keeps the earlier card when ranks are equal.
        if (!best || rank < bestRank) {
            best = card.get();
            bestRank = rank;
        }
    }
    // Without a usable card the popup stays unmarked, and the cards are looked at again after
    // another kCardsSeconds.
    if (!best) return;
    const SpellUpgradeAsset& asset = *best->upgradeAsset();
    BattleTrace::line("choose level-up " + (SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(asset)
                                                ? std::string(toString(asset.spellId()))
                                                : "training " + std::to_string(asset.id)));
    // The popup closes itself after the pick.
    closing_.emplace_back(&popup);
    popup.onSelectCard(best);
}

bool BattleAutoplay::playTutorial(TutorialGameplay* tutorial) {
    if (!tutorial) return false;
    const CanvasGlobal* hub = CanvasGlobal::instance();
    // A popup the tutorial opened is answered first; a step is read once it has shown.
    if (tutorial->isEnding() || tutorial->isShowingStep || (hub && hub->hasShownPopup()) ||
        tutorial->currentStep == tutorialStepAnswered_) {
        // The reading time must run without a break: a popup or a step still being shown starts it
        // over.
        readSeconds_ = 0;
        return true;
    }
    readSeconds_ += engine::Time::unscaledDeltaTime();
    if (readSeconds_ < kReadSeconds) return true;
    readSeconds_ = 0;
    // The step is copied because answering it may change currentStep.
    const int step = tutorial->currentStep;
    if (step == TutorialGameplay::kStepBuySpell) {
        BattleTrace::line("tutorial buy spell");
        // Remembered so that the button is pressed once; until currentStep moves on, the test
        // above returns early.
        tutorialStepAnswered_ = step;
        tutorial->onClickButtonBuySpell();
    } else if (step == TutorialGameplay::kStepBuyEquipment) {
        BattleTrace::line("tutorial buy equipment");
        tutorialStepAnswered_ = step;
        tutorial->onClickButtonBuyEquipment();
    } else if (TouchDownOneTime* touch = tutorial->touchReceiver.get(); touch && touch->onTouchDown) {
        // A touched step is not remembered: if it is still current, it is touched again after
        // another kReadSeconds.
        BattleTrace::line("tutorial touch step " + std::to_string(step));
        touch->onTouchDown();
    }
    return true;
}

bool BattleAutoplay::tryBuyFate() {
    MetaFate* fate = MetaFate::instance();
    const PlayerMain* player = PlayerMain::instance();
    // In this and the next two methods, true means the turn is used up and tryBuy stops for this
    // frame; false passes it to the next choice.
    if (!fate || !player || player->currencyFateCard() < MetaFate::kPrice) return false;
    BattleTrace::line("buy fate");
    fate->onClickButtonBuy();
    return true;
}

bool BattleAutoplay::tryBuyEquipment() {
    MetaBuyEquipment* equipment = MetaBuyEquipment::instance();
    const PlayerMain* player = PlayerMain::instance();
    if (!savingForEquipment_ || !equipment || !player) return false;
    // Saving holds the level-up purchases back until the coins reach the price.
    if (player->currencyCoinInt() < equipment->price) return true;
    // Reset so that the next level-up purchase that comes due draws afresh between saving and
    // buying.
    savingForEquipment_ = false;
    BattleTrace::line("buy equipment price " + std::to_string(equipment->price));
    equipment->onClickButtonBuy();
    return true;
}

bool BattleAutoplay::trySell() {
    const PlayerMain* player = PlayerMain::instance();
    const MetaBuySpell* buy = MetaBuySpell::instance();
    if (hasSold_ || !player || !buy || player->mapSpellDirector.size() < kSpellSlots) return false;
    // The hero's own spell is left out of the sale, even when its level is the lowest.
    const SpellId own = player->heroAsset() ? player->heroAsset()->exclusiveSpell : SpellId::None;
    std::vector<std::pair<SpellId, int>> held;
    for (const auto& [id, director] : player->mapSpellDirector)
        if (director && id != own) held.emplace_back(id, director->spellLevel());
    // min_element on an empty list would give an end iterator, which must not be dereferenced.
    if (held.empty()) return false;
    const int lowest = std::ranges::min_element(held, {}, &std::pair<SpellId, int>::second)->second;
    std::erase_if(held, [lowest](const auto& h) { return h.second != lowest; });
    // Levels 3, 1, 2, 1 leave the two spells of level 1, and range(0, 2) picks index 0 or 1. The
    // upper bound has to be exclusive, since the result is used as an index.
    const auto& [spellId, level] = held[static_cast<std::size_t>(policy_.range(0, static_cast<int>(held.size())))];
    for (const auto& slot : buy->listItem) {
        if (!slot || !slot->isActivated() || slot->spellId() != spellId) continue;
        hasSold_ = true;
        // Set before the tap, because handlePopups reads it to tell the sale's info popup from one
        // to be closed.
        sellTarget_ = spellId;
        BattleTrace::line("sell spell " + std::string(toString(spellId)) + " level " + std::to_string(level));
        slot->onClick();
        return true;
    }
    // Without a matching active slot hasSold_ stays false, so the sale is tried again on a later
    // frame.
    return false;
}

void BattleAutoplay::tryChangeSpeed() {
    const GcBastovar* director = GcBastovar::instance();
    MetaGameSpeed* speed = MetaGameSpeed::instance();
    if (!director || director->roundId() == lastRoundId_) return;
    // Noted before the draw, so a round gets one chance whatever the draw says. As the field
    // starts at 0, round 1 already counts as new.
    lastRoundId_ = director->roundId();
    if (!speed || policy_.value() >= kSpeedShare) return;
    speed->onClick();
    char line[32];
    // The scale is read after the press, so the trace shows the new speed; %g writes 1.5 as x1.5
    // and 2 as x2.
    std::snprintf(line, sizeof line, "speed x%g", static_cast<double>(GameSession::timeScale()));
    BattleTrace::line(line);
}

void BattleAutoplay::tryBuy() {
    GcBastovar* director = GcBastovar::instance();
    PlayerMain* player = PlayerMain::instance();
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!director || !player || !hub || director->isBusy()) return;
    tryChangeSpeed();
    // The order is the policy's priority, and the first one to return true ends the frame's
    // buying. While equipment is being saved for, neither a sale nor a level-up is reached.
    if (tryBuyFate() || tryBuyEquipment() || trySell() || !firstCard(*player)) return;
    if (MetaBuySpell* buy = MetaBuySpell::instance()) {
        if (player->currencyCoinInt() < buy->price()) return;
        // The draw is made only when the coins already reach the level-up price and an equipment
        // button exists. A draw of 0.2 starts saving, 0.6 buys the level-up.
        if (MetaBuyEquipment::instance() && policy_.value() < kEquipmentShare) {
            savingForEquipment_ = true;
            return;
        }
        BattleTrace::line("buy level-up price " + std::to_string(buy->price()));
        buy->onClickButtonBuy();
        return;
    }
    // Without the HUD's button the price is counted here: 10, 15, then 20 for purchaseCount_ 0, 1
    // and 2.
    const int price = kFirstPrice + kPriceStep * purchaseCount_;
    if (player->currencyCoinInt() < price) return;
    ++purchaseCount_;
    player->updateCoin(static_cast<float>(-price), false);
    BattleTrace::line("buy level-up price " + std::to_string(price));
    director->showPopupWithPausing(hub->showPopupUpgradeSkill({}));
}

void BattleAutoplay::watchdog() {
    const GcBastovar* director = GcBastovar::instance();
    const CanvasGlobal* hub = CanvasGlobal::instance();
    if (!director) return;
    // A pause with a popup open is normal. Only an unbroken pause counts: two of 1.5 s with play
    // between them do not add up to kStuckSeconds.
    if (director->isPaused() && !(hub && hub->hasShownPopup())) {
        stuckSeconds_ += engine::Time::unscaledDeltaTime();
        if (stuckSeconds_ > kStuckSeconds) fail("the battle sits paused with no popup open");
    } else {
        stuckSeconds_ = 0;
    }
    if (longestBattleTime_ > 0 && director->time() > longestBattleTime_)
        fail("the battle runs past the stage's longest possible time");
}

void BattleAutoplay::finish() {
    const GcBastovar* director = GcBastovar::instance();
    const PlayerMain* player = PlayerMain::instance();
    char line[160];
    // Gives for example "autoplay: result lose round 7/20 kills 132 complete 35%", where a
    // completion of 0.35 became 35. A missing stage asset or player prints 0 for its number.
    std::snprintf(line, sizeof line, "autoplay: result %s round %d/%d kills %d complete %.0f%%",
                  director->gameResult() == BattleResult::Win ? "win" : "lose", director->roundId(),
                  director->stageAsset() ? director->stageAsset()->totalRounds : 0,
                  player ? player->gameKilledCount() : 0, static_cast<double>(director->getCompletePercent()) * 100);
    summary_ = line;
    // A lost battle exits with 0 as well: the code says that the run reached its end, not who won.
    exitCode_ = 0;
    state_ = State::Done;
    engine::Application::quit();
}

void BattleAutoplay::fail(const std::string& message) {
    // watchdog can report both of its conditions in one frame; the first message and exit code
    // stand.
    if (state_ == State::Done) return;
    std::cerr << "quorin: watchdog: " << message << "\n";
    exitCode_ = kExitWatchdog;
    state_ = State::Done;
    engine::Application::quit();
}

bool BattleAutoplay::onFrameCap() {
    if (state_ == State::Booting || state_ == State::Entering) {
        std::cerr << "quorin: the frame cap came before the battle began; no result (--frames "
                     "needs to leave start-up a few frames)\n";
        exitCode_ = kExitNoResult;
        state_ = State::Done;
        return false;
    }
    // Once the run is done no further frames are needed, and the exit code already set is kept.
    if (state_ != State::Playing) return false;
    GcBastovar* director = GcBastovar::instance();
    if (!director) return false;
    // The quit itself happens in the next frame, as a player's would.
    quitAtCap_ = true;
    // Counted on each call: the first 1200 return true and the 1201st returns false, which bounds
    // the wait for a result.
    return ++framesPastCap_ <= kMaxFramesPastCap;
}

}  // namespace host
