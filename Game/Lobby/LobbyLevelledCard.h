#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Button.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/IconImageText.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Lobby/LobbyListLayout.h"
#include "Game/Lobby/UiSliderReservedCard.h"
#include "Helper/HeroManager.h"

// The parts the hero and relic screens share: both show cards that level up from 1 to 20 with
// gold and reserved cards, as rows of a list and in a selected panel that simulates other levels.

namespace Quorin {

// A card's stats at one level, which need not be the card's own (the level simulation).
class LobbyLevelledCardStat : public engine::Component {
public:
    static constexpr std::string_view kLevelPrefix = "Lv.";

    engine::Handle<engine::Text> textLevel;

    std::int32_t level() const { return level_; }

protected:
    // Remembers the simulated level and writes it in the level text.
    void showLevel(std::int32_t level);

private:
    std::int32_t level_ = 0;
};

// One card of a list: grade frame, picture, level (when owned), cards toward the next level, and
// markers for in play, selected, upgradable (cards enough; gold and the level cap are not counted)
// and locked. Hears the selection and the formation while enabled; the card's own data event is
// the subclass's.
class LobbyLevelledCardRow : public engine::Component,
                             public EventListener<OnSelectingItemChanged>,
                             public EventListener<OnFormationIdChangedEvent> {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> frame;
    engine::Handle<engine::Text> textLevel;
    engine::Handle<UiSliderReservedCard> sliderReservedCard;
    engine::Handle<engine::SceneObject> markPickedUp;
    engine::Handle<engine::SceneObject> frameSelecting;
    engine::Handle<engine::SceneObject> markerUpgradable;
    engine::Handle<engine::SceneObject> markerLocked;

    // Does nothing without a card.
    virtual void updateUi() = 0;
    // The in-play marker: the picked hero, an equipped relic.
    virtual void updateUiMarkerUpgradable() = 0;

    void OnEvent(OnSelectingItemChanged) override { show(frameSelecting, isSelected()); }
    void OnEvent(OnFormationIdChangedEvent) override { updateUiMarkerUpgradable(); }

protected:
    // Starts listening and refreshes.
    void onEnable() override;
    void onDisable() override;

    // Whether this row's card is the one the selected panel shows.
    virtual bool isSelected() const = 0;
    // Everything but the picture for a card of `grade` at `level` with `cards` reserved, then the
    // in-play marker.
    void showLevel(HeroGrade grade, std::int32_t level, std::int32_t cards, std::int32_t maxLevel);
    static void show(const engine::Handle<engine::SceneObject>& o, bool shown);
};

// Every card of a registry list as a `Row` under `layout`, built once; the subclass says which
// list and which row it taps when the list is built.
template <typename Row>
class LobbyLevelledCardList : public engine::Component {
public:
    engine::Handle<Row> prefabItem;  // a template
    engine::Handle<engine::SceneObject> layout;

    const std::vector<engine::Handle<Row>>& listRows() const { return rows_; }

protected:
    // One row per card, in order, then the layout fits them; false when the template or the
    // layout is missing.
    template <typename Card>
    bool buildRows(const std::vector<std::shared_ptr<Card>>& cards) {
        const Row* prefab = prefabItem.get();
        engine::SceneObject* parent = layout.get();
        if (!prefab || !parent) return false;
        for (const auto& card : cards) {
            if (!card) continue;
            Row* row = engine::SceneObject::instantiate(*prefab, parent);
            row->setData(card);
            rows_.emplace_back(row);
        }
        LobbyListLayout::fitContent(*parent);
        return true;
    }

    std::vector<engine::Handle<Row>> rows_;
};

// The selected card's panel: grade, name, stats at a simulated level and cards, with the upgrade
// button (gold and cards) and the unlock button for a card not owned.
class LobbyLevelledCardPanel : public engine::Component {
public:
    static constexpr std::int32_t kMaxLevel = 20;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr std::string_view kToastNotEnoughCards = "Not enough cards";

    engine::Handle<IconImageText> markerQualityGrade;
    engine::Handle<engine::Text> textName;
    engine::Handle<UiSliderReservedCard> sliderReservedCard;
    engine::Handle<ItemNode> nodeUnlocked;
    engine::Handle<engine::Button> buttonUpgrade;
    engine::Handle<engine::Text> textUpgradeCost;  // the upgrade button's secondary text
    engine::Handle<engine::Button> buttonUnlock;
    engine::Handle<engine::SceneObject> buttonSimulateNext;
    engine::Handle<engine::SceneObject> buttonSimulatePrev;

    std::int32_t currentLevel() const { return currentLevel_; }

    void onClickButtonSimulateNextLevel();
    void onClickButtonSimulatePrevLevel();
    void onClickButtonResetLevel();

protected:
    static void toast(std::string_view message);

    // The grade marker and the name of the card just selected.
    void showGradeAndName(HeroGrade grade, const std::string& displayName);
    // The card at its stored `level`: the simulation there, owned or locked, the card slider and
    // the upgrade button with the gold cost of the next level.
    void showLevelStep(HeroGrade grade, std::int32_t level, std::int32_t cards, std::int32_t goldCost);
    // At the top level the max-level toast; else runs `upgrade` and toasts the failures that need
    // a word. True when the card levelled up.
    bool levelUp(std::string_view toastMaxLevel, const std::function<UpgradeResult()>& upgrade);
    // Shows the stats at `level` (held to 1 .. kMaxLevel) and which way the simulation can go.
    void simulateLevel(std::int32_t level);

    // The stat panel at `level`; false when there is no card.
    virtual bool simulateStat(std::int32_t level) = 0;
    virtual const LobbyLevelledCardStat* stat() const = 0;

    std::int32_t currentLevel_ = 0;

private:
    std::int32_t shownLevel() const;
};

}  // namespace Quorin
