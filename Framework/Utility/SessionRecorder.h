#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Object.h"

namespace Quorin {

// Kept here without being known: the battle's and the stores'.
enum class BattleResult : std::int32_t;
enum class PlayMode : std::int32_t;

// In-memory record of this run of the app; nothing of it is saved. The battle writes the last
// result and the lobby reads it after the scene change, so the recorder belongs on an object that
// survives scene loads.
//
// The first recorder created publishes itself; a later one neither replaces a live instance nor
// destroys itself. Once the published one is removed, the next one created takes its place.
class SessionRecorder : public engine::Component {
public:
    static SessionRecorder* instance() { return instance_.get(); }

    int completedGameCount() const { return completedGameCount_; }
    int goHomeScreenCount() const { return goHomeScreenCount_; }
    float startTimeEnterMode() const { return startTimeEnterMode_; }
    int lastPlayLevel() const { return lastPlayLevel_; }
    PlayMode lastSelectedPlayMode() const { return lastSelectedPlayMode_; }
    int preserveSilentKey() const { return preserveSilentKey_; }
    int preserveGold() const { return preserveGold_; }
    BattleResult lastGameResult() const { return lastGameResult_; }

    void onCompletedGame() { ++completedGameCount_; }
    void onGoHomeScreen() { ++goHomeScreenCount_; }
    void setLastPlayLevel(int level) { lastPlayLevel_ = level; }
    void setLastSelectedPlayMode(PlayMode mode) { lastSelectedPlayMode_ = mode; }
    void setPreserveSilentKey(int value) { preserveSilentKey_ = value; }
    void setPreserveGold(int value) { preserveGold_ = value; }
    void setLastGameResult(BattleResult gameResult) { lastGameResult_ = gameResult; }

    // Remembers the engine's time scale, then sets `newTimeScale`.
    void saveTimeScaleNSetNewOne(float newTimeScale);
    // Sets the remembered time scale back. With nothing remembered the time scale is left as it
    // is, rather than set to 0, which would freeze the game.
    void restoreSavedTimeScale();

protected:
    void onCreate() override;

private:
    static inline engine::Handle<SessionRecorder> instance_;

    int completedGameCount_ = 0;
    int goHomeScreenCount_ = 0;
    float startTimeEnterMode_ = 0;
    int lastPlayLevel_ = 0;
    PlayMode lastSelectedPlayMode_{};  // None
    int preserveSilentKey_ = 0;
    int preserveGold_ = 0;
    BattleResult lastGameResult_{};  // None
    float savedTimeScale_ = 0;
    bool hasSavedTimeScale_ = false;
};

}  // namespace Quorin
