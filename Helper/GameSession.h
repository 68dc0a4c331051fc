#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "AssetData/StageAsset.h"
#include "Engine/Object.h"
#include "Engine/RandomStream.h"
#include "Framework/Utility/RcCallback.h"
#include "AssetData/Vocabulary/EnemyRank.h"
#include "Game/Values/OutOfBattleBuffs.h"
#include "AssetData/Vocabulary/PlayMode.h"
#include "Helper/StageInfo.h"

namespace Quorin {

// The battle's, above the stores.
class Enemy;
class Player;

// The static state of the run being played or about to be played: its stage and map, the play
// mode and endless flag derived from the stage id, the battle clock's getters, the game-speed
// factor and the saved count of speed boosts; the two entry checks that charge the entry cost and
// start the battle scene; and a few pure helpers of the battle. No instances, no start-up step.
// Main thread only.
class GameSession {
public:
    using EnemyList = std::vector<engine::Handle<Enemy>>;

    static constexpr std::int32_t speedBoostPermanentCount = 10;
    // Saved key; never changes.
    static constexpr std::string_view kSpeedBoostCountKey = "SpeedBoostAppliedCount";
    // The scene transition into the battle, in seconds.
    static constexpr float kEnterFadeIn = 0.5f;
    static constexpr float kEnterStay = 0.5f;
    static constexpr float kEnterFadeOut = 0.3f;

    // Stores both ids and derives the play mode from the stage id: above 9999 MagicTower, above
    // 999 Dungeon, above 0 Stage, else None. The time dungeon (3000..3999) is the endless run.
    static void setStageId(std::int32_t stageId, std::int32_t mapId);
    // The mode of any stage id by the same ranges; changes nothing.
    static PlayMode getPlayMode(std::int32_t stageId);
    static std::int32_t stageId() { return stageId_; }
    static std::int32_t mapId() { return mapId_; }
    static PlayMode playMode() { return playMode_; }
    static bool isModeDungeonEndless() { return isModeDungeonEndless_; }

    // setStageId, the scene transition to the battle, then the quest step of entering.
    static void enterGame(const StageInfo& stageInfo);
    // Spends the stage's stamina and enters, in one commit. Short of stamina: the stamina toast
    // and the buy-stamina popup, nothing spent, false.
    static bool checkToEnterGameStage(std::int32_t stageIndex);
    // Spends one ticket of the stage's dungeon (gold 1000s, soul 2000s, time 3000s) and enters, in
    // one commit. Short of tickets: the ticket store's toast and false; any other stage id: false
    // without a charge or a message.
    static bool checkToEnterGameDungeon(const StageInfo& stageInfo);

    // Installed by the battle director when its battle starts.
    static void setTimeGetter(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter);
    static const RcGetter<float>& timeGetter() { return timeGetter_; }
    static const RcGetter<float>& deltaTimeGetter() { return deltaTimeGetter_; }
    // The battle clock plus offset; before a battle installed its clock the time counts 0.
    static float getTimeWithOffset(float offset);

    // The battle director's 1-based round and the battle's player, each read through what the
    // battle installs (it sits above the stores): round 0 and no player outside a battle.
    static std::int32_t battleRoundId() { return roundIdReader ? roundIdReader() : 0; }
    static const Player* mainPlayer() { return mainPlayerReader ? mainPlayerReader() : nullptr; }
    static inline std::int32_t (*roundIdReader)() = nullptr;      // installed by the director
    static inline const Player* (*mainPlayerReader)() = nullptr;  // installed by the main player

    // The game-speed factor: 1 at normal speed, up to 3 when raised.
    static float timeScale() { return timeScale_; }
    // Raises OnTimeScaleChangedEvent. A speed that is not above 0 (or not a number) is refused
    // with a log line: the battle clock would stop for good and timings divide by it.
    static bool setTimeScale(float value);

    static std::int32_t getSpeedBoostAppliedCount();
    // Count + 1, saved at once. The count only grows (it stops at the largest int).
    static void increaseSpeedBoostAppliedCount();
    static bool isClaimedSpeedBoostPermanently();

    // The elites' and bosses' enemy ids: [first, end).
    static constexpr std::int32_t kFirstEliteId = 101, kEndEliteId = 109;
    static constexpr std::int32_t kFirstBossId = 1001, kEndBossId = 1007;
    // Boss 1001..1006, Elite 101..108, any other rank 0.
    static std::int32_t getRandomEliteBossId(EnemyRank enemyLevel);
    // The same draw from a stream of its own (the battle's gameplay stream).
    static std::int32_t getRandomEliteBossId(EnemyRank enemyLevel, engine::RandomStream& random);
    // totalRounds, less one when it leaves one round over a multiple of waveBonusRoundRange (a
    // range of 0 counts as the whole total, -1 leaves nothing over).
    static std::int32_t getMaxDisplayRound(const StageAsset& stageAsset);
    // 10000 + 3500 r (r + 1); 10000 for r <= 0. Held to the int range.
    static std::int32_t getBossHp(std::int32_t roundIndex);
    // 7 w (r + 1) + 5, tripled for grade 2. Held to the int range.
    static std::int32_t getMinionHp(std::int32_t roundIndex, std::int32_t waveIndex, std::int32_t grade);

    // Relic, collection, tower and research buffs summed into a new object.
    static OutOfBattleBuffs buildOutterBuff();

    // Per-frame helpers that reuse shared lists instead of allocating: each returns one of them,
    // whose content the next call of the same helper replaces; nothing (nullptr) for a missing or
    // empty list. Sample: up to count distinct positions, in random order. Slice: indices start
    // to end inclusive, end -1 meaning the last. Extract: a copy.
    static const EnemyList* sampleNonAlloc(const EnemyList* list, std::int32_t count);
    static const EnemyList* sliceNonAlloc(const EnemyList* list, std::int32_t start, std::int32_t end);
    static const EnemyList* extractToListNonAlloc(const EnemyList* list);

private:
    static inline RcGetter<float> timeGetter_;
    static inline RcGetter<float> deltaTimeGetter_;
    static inline float timeScale_ = 1;
    static inline std::int32_t stageId_ = 0;
    static inline std::int32_t mapId_ = 0;
    static inline PlayMode playMode_ = PlayMode::None;
    static inline bool isModeDungeonEndless_ = false;
    static EnemyList& resultList();
    static EnemyList& samplePool();
    static EnemyList& sampleResult();
};

}  // namespace Quorin
