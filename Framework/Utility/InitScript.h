#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Utility/DataManager.h"

namespace Quorin {

// The component that starts the game, on an object of the first scene. There is one for the whole
// run: the first one created publishes itself, keeps its object through scene loads and starts
// up; a later copy (the first scene loaded again) destroys its own object and changes nothing.
// Routines that must outlive a scene run on InitScript::instance().
//
// Frames, counting the creation handler's frame as 0:
//   0  engine settings, then the init steps and each data manager's init, in order
//   1  the late steps and each data manager's lateInit, in order; first outside service
//   2  isInitializationComplete, then the queued actions in order; second outside service
// An init or lateInit step that throws ends start-up there: it never completes. Outside services
// are guarded one by one.
//
// The developer switches are authored data (a template, or an inactive object set up before it
// is activated): the stores read some of them during frame 0.
class InitScript : public engine::Component {
public:
    // One named step; a step with no action is a store not built yet and is skipped.
    struct StartupStep {
        std::string_view name;
        std::function<void()> run;
    };
    // What start-up runs, in order. The data managers are singletons that live for the process.
    struct StartupPlan {
        std::vector<StartupStep> initSteps;        // frame 0, before the data managers' init
        std::vector<DataManager*> dataManagers;    // init in frame 0, lateInit in frame 1
        std::vector<StartupStep> lateSteps;        // frame 1, before the data managers' lateInit
        std::vector<StartupStep> outsideServices;  // one a frame from frame 1, each guarded
    };

    // An empty plan: the game's first scene passes the game's (GameStartupPlan).
    InitScript() = default;
    explicit InitScript(StartupPlan plan) : plan_(std::move(plan)) {}

    // The live initializer, or none before the first one is created.
    static InitScript* instance() { return instance_.get(); }

    bool isInitializationComplete() const { return isInitializationComplete_; }
    // Before completion the callback (even an empty one) is queued; it runs in the completion
    // frame, after every lateInit. After completion a callback runs at once; an empty one is
    // ignored.
    void waitForInitializationComplete(std::function<void()> callback);

    const std::vector<DataManager*>& dataManagers() const { return plan_.dataManagers; }

    // Developer switches, all off unless authored.
    bool skipAllAds = false;       // ads count as ready and succeed without being shown
    bool unlockAllHeroes = false;  // every hero owned (HeroManager::lateInit)
    bool unlockAllRelics = false;  // every relic owned (RelicManager::lateInit)
    bool unlockAllStages = false;  // every stage and dungeon stage reached (StageProgress::init, DungeonManager::lateInit)

protected:
    void onCreate() override;

private:
    void applyEngineSettings();
    void initializeDataManagers();
    void complete();
    static engine::Routine specificInitializeDelayed(InitScript* self);
    static engine::Routine thirdPartiesInitialize(InitScript* self);

    StartupPlan plan_;
    bool isInitializationComplete_ = false;
    // Dropped (none) at completion.
    std::optional<std::vector<std::function<void()>>> pendingActions_{std::in_place};

    static inline engine::Handle<InitScript> instance_;
};

}  // namespace Quorin
