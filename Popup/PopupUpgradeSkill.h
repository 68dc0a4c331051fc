#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "AssetData/SpellAsset.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Popup/ILvUpgradeSkill.h"

namespace Quorin {

class Player;

// The in-battle level-up choice: deals its cards by weighted draws without replacement from what
// the player could take now (a new spell, the next level, an awakening with the class rune, a
// training not held), slides them in, and applies the picked one. The cards can be dealt again
// with a free refresh (the player's count) or once by a rewarded ad. Set up when its object
// starts; the template is destroyed when hidden, so each opening starts afresh. The back key is
// refused.
class PopupUpgradeSkill : public Popup {
public:
    using Randomizer = WeightedRandomizer<std::shared_ptr<SpellUpgradeAsset>>;

    static constexpr std::string_view kAdItemId = "upgrade_skill_refresh";
    // {0} the colour markup, {1} refreshes left, {2} refreshes a run.
    static constexpr std::string_view kRefreshFormat = "<color={0}>{1}</color>/{2}";
    static constexpr float kNewSpellWeight = 5;
    static constexpr float kNextLevelWeight = 5;
    static constexpr float kAwakeningWeight = 25;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSlideDelay = 0.3f;
    static constexpr float kSlideStagger = 0.1f;
    static constexpr double kCloseAfterPick = 0.95;
    static constexpr double kAdRefreshDelay = 0.3;
    static constexpr double kRemoveAdCheckDelay = 0.8;
    // Spell levels: the level at which the next record awakens the spell.
    static constexpr int kAwakenFromLevel = 5;

    static PopupUpgradeSkill* instance() { return instance_.get(); }
    // The most spells a player may hold (the HUD's slots; its controller sets it).
    static inline std::size_t spellSlots = 6;

    // Authored.
    engine::Handle<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Handle<ILvUpgradeSkill>> listItem;  // in layout order
    engine::Handle<ButtonText> buttonRefreshFree;
    engine::Handle<ButtonText> buttonRefreshAd;
    engine::Handle<engine::Text> textCountRefresh;
    // The pick's effect, set by whoever opened the popup; without one the pick goes to the main
    // player directly.
    std::function<void(const SpellUpgradeAsset&)> onPicked;

    // State.
    Randomizer listRatedAsset;
    std::vector<float> cardPositions;
    bool isAdRefreshUsed = false;
    std::optional<Randomizer> presetRatedAsset;

    // None (an empty list) builds the standard list.
    void setData(Randomizer listRated);
    void onClickButtonRefreshFree();
    void onClickButtonRefreshAd();
    void onClickButtonWatchAdClaimAll() {}
    void onSelectCard(ILvUpgradeSkill* card);
    // Fills listRatedAsset.
    void setUpListAvailable();
    // What `player` could take now, with its weights; `slots` is the most spells it may hold.
    static Randomizer buildListAvailable(const Player& player, std::size_t slots);

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    void onCreate() override { instance_ = this; }
    void onFirstFrame() override;

private:
    void setUp();
    void drawRefresh();
    static engine::Routine closeAfterPick(PopupUpgradeSkill* self);
    static engine::Routine setUpNextFrame(PopupUpgradeSkill* self);
    static engine::Routine adRefresh(PopupUpgradeSkill* self);

    static inline engine::Handle<PopupUpgradeSkill> instance_;
    bool isPicked_ = false;
    bool isRefreshing_ = false;
};

}  // namespace Quorin
