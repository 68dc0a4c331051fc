#pragma once

#include <optional>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/WeightedRandomizer.h"

namespace Quorin {

// The opening of chests; the back key is refused. The contents are drawn and granted by the
// caller in the commit that pays for the chest (grantRewards); the opening only shows them: it
// plays the chest (2 s, then the blast, and the chest goes 0.2 s later), then hands the granted
// lines to the reward list without saving, and the list's PreClose closes this popup, so a
// caller's closed action runs when the player dismisses the list. An opening given no granted
// lines shows an empty list.
//
// A draw: the package's own lines `count` times, `count` heroes and `count` relics of grades drawn
// from the chest's tables, then the additional lines. A package type that is not a chest (the
// 30-day pack's daily claim) keeps the template's model and draws no heroes or relics.
class PopupOpenChest : public Popup {
public:
    static constexpr float kChestSeconds = 2.0f;
    static constexpr float kExplosionSeconds = 0.2f;

    // Authored.
    engine::Handle<ItemNode3> nodeChestModel;
    engine::Handle<engine::SceneObject> fxExplosion;  // inactive until the blast
    engine::Handle<engine::SceneObject> chest;

    PackageType packageType{};
    int count = 0;
    std::optional<std::vector<PackageItem>> listAdditionalItem;
    std::optional<WeightedRandomizer<HeroGrade>> heroGradeRate;
    std::optional<WeightedRandomizer<HeroGrade>> relicGradeRate;
    std::vector<PackageItem> listGranted;  // what the opening shows, already in the stores

    void setData(PackageType type, int chestCount);
    // Before the opening starts (the frame after the show call at the latest).
    void setAdditionalItem(std::vector<PackageItem> items) { listAdditionalItem = std::move(items); }
    // The lines already granted for this opening; before it starts.
    void setGrantedRewards(std::vector<PackageItem> lines) { listGranted = std::move(lines); }
    // Every reward line of one opening, in the order the list shows them.
    std::vector<PackageItem> buildListReward() const;

    // Draws the contents of `count` chests of `type` and writes them into the stores, in the
    // caller's commit (the one that pays); returns the lines for the opening to show.
    static std::vector<PackageItem> grantRewards(PackageType type, int count);

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    void onPopupAction(PopupAction action) override;

private:
    static engine::Routine coroutineChestReward(PopupOpenChest* self);
    void onRewardListAction(PopupAction action);
};

}  // namespace Quorin
