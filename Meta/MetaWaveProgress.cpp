/*
 * Drives the wave bar from two inputs: a round-start event picks the text and the boss visuals,
 * and the director's battle step moves the bar and decides on the button. Both read the battle
 * through a handle filled on the first frame, and return early while it is empty or the battle has
 * no stage. A click on the button starts a round and records its index, which the battle step then
 * compares to keep the button away.
 */
#include "Meta/MetaWaveProgress.h"

#include <cctype>

#include "Framework/Utility/RMaths.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/GameSession.h"

namespace Quorin {

namespace {

std::string upperCased(std::string_view text) {
    std::string out(text);
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the detour through unsigned char. The placeholders {0} and {1} pass through
    // unchanged.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void MetaWaveProgress::onEnable() {
    EventListening::StartEventListener<OnNewRoundStart>(this);
    battleFrame_.join([this] { onBattleFrame(); });
}

void MetaWaveProgress::onDisable() {
    EventListening::StopEventListener<OnNewRoundStart>(this);
    battleFrame_.leave();
}

void MetaWaveProgress::onFirstFrame() {
    battle_ = GcBastovar::instance();
    isDungeon_ = GameSession::getPlayMode(GameSession::stageId()) == PlayMode::Dungeon;
    lastCalledRoundIndex_ = -1;
    const GcBastovar* battle = battle_.get();
    maxDisplayRound_ = battle && battle->stageAsset() ? GameSession::getMaxDisplayRound(*battle->stageAsset()) : 0;
    if (buttonNextWave) buttonNextWave->setActive(false);
    showRoundText(0);
    if (progressBarWave) progressBarWave->setValue(0);
    if (UiBossHp* boss = uiBossHp.get()) boss->initUi();
}

void MetaWaveProgress::showRoundText(int roundId) {
    if (textWaveProgress)
        textWaveProgress->text = StringUtility::FormatString(upperCased(kRoundFormat), roundId, maxDisplayRound_);
}

void MetaWaveProgress::showBossRoundText() {
    if (textWaveProgress) textWaveProgress->text = std::string(kBossRoundText);
}

void MetaWaveProgress::setButtonShown(bool shown) {
    if (buttonNextWave && buttonNextWave->activeSelf() != shown) buttonNextWave->setActive(shown);
}

void MetaWaveProgress::OnEvent(OnNewRoundStart) {
    const GcBastovar* battle = battle_.get();
    if (!battle || !battle->stageAsset()) return;
    const StageAsset& stage = *battle->stageAsset();
    // With 20 rounds in total, the boss in round 20 and 19 shown, round 19 already reads as the
    // boss wave; with 20 shown it still reads 19/20.
    const bool bossRound = battle->isBossRound();
    // A shown count one short of the total leaves the boss round out: it is announced a round early.
    if (bossRound || (stage.bossRoundId == battle->roundId() + 1 && maxDisplayRound_ != stage.totalRounds))
        showBossRoundText();
    else
        showRoundText(battle->roundId());
    if (uiBossHp && uiBossHp->owner()) uiBossHp->owner()->setActive(bossRound);
    if (markerRoundBoss) markerRoundBoss->setActive(bossRound);
    setButtonShown(false);
}

void MetaWaveProgress::onBattleFrame() {
    const GcBastovar* battle = battle_.get();
    // In the boss round the bar keeps its last value, and the button stays hidden as the
    // round-start event left it.
    if (!battle || !battle->stageAsset() || battle->isBossRound()) return;
    const float end = battle->nextRoundTime();
    // A 20 s round that ends at 100 starts at 80, so p passes 0.25 at 85 and the button can show
    // between 85 and 100.
    const float p = RMaths::Remap01(battle->time(), end - static_cast<float>(battle->stageAsset()->roundDuration), end);
    if (progressBarWave) progressBarWave->setValue(p);
    if (isDungeon_ || lastCalledRoundIndex_ >= battle->roundIndex())
        setButtonShown(false);
    else
        setButtonShown(p > kNextWaveFrom && p < 1);
}

void MetaWaveProgress::onClickButtonNextWave() {
    GcBastovar* battle = battle_.get();
    if (!battle) return;
    battle->startNewRound();
    // Read after the start, so the recorded index already reflects whatever startNewRound did to
    // it.
    lastCalledRoundIndex_ = battle->roundIndex();
}

}  // namespace Quorin
