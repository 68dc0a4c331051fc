#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/RandomStream.h"
#include "AssetData/Vocabulary/Vocabulary.h"

namespace Quorin {
class Player;
class Popup;
class PopupUpgradeSkill;
class TutorialGameplay;
}

namespace host {

// Plays one stage's battle without a person (`quorin --battle STAGE_ID`). A boot scene holds the
// game's persistent services and this driver; once start-up is complete it names the stage in
// the session (no stamina or ticket is charged), seeds the battle and loads the battle scene.
//
// The policy, checked once a frame while the battle runs:
// - choices: the first card. A wave bonus takes the popup's first card; a curse, a fate and an
//   equipment drop are confirmed once their popup shows its result; a level-up takes the next
//   level of the first spell held that has one (an awakening only with the class rune), else the
//   first spell of the content not held while fewer than six are held, else the first training
//   not taken; of the level-up cards dealt, the one that comes first in that order. Choices are
//   confirmed at once.
// - the first battle's tutorial: once a step has shown and no popup is open, after kReadSeconds
//   of real time (reading it), the buy-spell step's and the buy-equipment step's own free buttons
//   are pressed, any other step is touched.
// - whenever no popup is open and the battle runs, in this order:
//   - fate: a held fate card is spent at once (the HUD's fate button).
//   - equipment: when a level-up purchase comes due, a draw below kEquipmentShare instead saves
//     for the HUD's equipment button, pressed once the coins reach its price.
//   - level-up: something is left to offer and the coins reach the level-up price (10, then 5
//     more per purchase): the HUD's buy button is pressed (or, without one, the price is paid and
//     the level-up choice opens, paused).
//   - selling: the first time all six slots are held, the held spell of the lowest level that is
//     not the hero's own (a draw among equals) is tapped, sold and confirmed.
//   - speed: at each new round, a draw below kSpeedShare presses the speed button once.
//   The draws come from the run's own stream, seeded from the battle seed, so one seed still
//   plays one battle; each action is a trace line.
// - every other popup is closed as soon as it shows; no ad is ever watched.
// The run ends once the result popup has shown for kResultSeconds of real time, so that it has
// granted and listed the rewards (exit 0), printing a last line
// "autoplay: result <win|lose> round <reached>/<total> kills <n> complete <percent>%".
//
// Watchdog (exit 4, a message on stderr; 3 is the host's unsaved-changes code): the battle sits
// paused for 2 s of real time with no popup open, or its clock runs past the stage's longest
// possible battle
// ((bossRoundId - 1) × roundDuration + bossDuration, plus 1 s).
// At the host's frame cap a battle without a result is quit, which is a loss, and the run goes
// on until its result shows; a cap that comes before the battle began ends the run with a message
// and exit 5. A stage or hero the content pack lacks is refused (exit 2).
class BattleAutoplay : public engine::Component {
public:
    struct Settings {
        std::int32_t stageId = 0;
        std::optional<std::int32_t> heroId;
        std::optional<std::uint64_t> seed;
    };
    static constexpr const char* kBootScene = "AutoplayBoot";
    static constexpr double kStuckSeconds = 2;
    static constexpr double kResultSeconds = 2;
    // Real time from a level-up choice's opening to the pick: its cards slide in by then.
    static constexpr double kCardsSeconds = 1;
    // Real time a shown tutorial step is read before it is answered.
    static constexpr double kReadSeconds = 1;
    static constexpr float kEquipmentShare = 0.25f;
    static constexpr float kSpeedShare = 0.3f;
    // Salt of the policy's stream, apart from the battle's own four.
    static constexpr std::uint64_t kPolicySalt = 5;
    static constexpr float kLongestSlackSeconds = 1;
    static constexpr int kMaxFramesPastCap = 1200;
    static constexpr int kExitWatchdog = 4;
    // No such stage or hero in the content pack, as for a wrong option.
    static constexpr int kExitBadOption = 2;
    // The frame cap came before the battle began: there is no result to print.
    static constexpr int kExitNoResult = 5;

    // Registers the boot scene (the game's scenes must be registered already) and returns its name.
    static std::string registerBootScene(Settings settings);
    static BattleAutoplay* instance() { return instance_.get(); }

    // The host's frame cap was reached: true while the run still needs frames to finish.
    bool onFrameCap();
    // Set once the run is over.
    std::optional<int> exitCode() const { return exitCode_; }
    // The run's last line, kept after the driver is gone so that the host prints it last; empty
    // until the result showed.
    static const std::string& summary() { return summary_; }

    Settings settings;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    enum class State { Booting, Entering, Playing, Done };

    void enterBattle();
    void play();
    void handlePopups();
    void pickCard(Quorin::PopupUpgradeSkill& popup, const Quorin::Player& player);
    // True while the tutorial runs.
    bool playTutorial(Quorin::TutorialGameplay* tutorial);
    void tryBuy();
    bool tryBuyFate();
    bool tryBuyEquipment();
    bool trySell();
    void tryChangeSpeed();
    void watchdog();
    void finish();
    void fail(const std::string& message);
    // A shown popup not yet handled.
    bool isNew(Quorin::Popup* popup) const;
    // A shown popup answered: it closes itself.
    void markHandled(Quorin::Popup* popup);
    // Closes a shown popup once; false when it was closed already.
    bool closeOnce(Quorin::Popup* popup);

    static inline engine::Handle<BattleAutoplay> instance_;
    static inline std::string summary_;

    State state_ = State::Booting;
    std::optional<int> exitCode_;
    int purchaseCount_ = 0;
    engine::RandomStream policy_;
    double readSeconds_ = 0;
    int tutorialStepAnswered_ = -1;
    bool savingForEquipment_ = false;
    bool hasSold_ = false;
    Quorin::SpellId sellTarget_ = Quorin::SpellId::None;
    int lastRoundId_ = 0;
    double stuckSeconds_ = 0;
    double resultSeconds_ = 0;
    double cardsSeconds_ = 0;
    float longestBattleTime_ = 0;
    int framesPastCap_ = 0;
    bool quitAtCap_ = false;
    std::vector<engine::Handle<Quorin::Popup>> closing_;
};

}  // namespace host
