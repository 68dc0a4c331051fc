/*
 * Stores a list of rewards, optionally saves it, and reveals it chip by chip. setData does the
 * saving at once and then starts the showListReward routine, which calls showReward for each line
 * after its delay. New data stops a running reveal before starting its own.
 */
#include "Popup/PopupListPackageReward.h"

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/UiResourceCoin.h"
#include "Framework/Ui/UiResourceDiamond.h"
#include "Framework/Ui/UiResourceFreeAdTicket.h"
#include "Framework/Ui/UiResourceGoldDungeonTicket.h"
#include "Framework/Ui/UiResourceGoldenKey.h"
#include "Framework/Ui/UiResourceMagicRune.h"
#include "Framework/Ui/UiResourceSoulDungeonTicket.h"
#include "Framework/Ui/UiResourceStamina.h"
#include "Framework/Ui/UiResourceTimeDungeonTicket.h"
#include "Framework/Ui/UiResourceTimeRune.h"
#include "Framework/Utility/SoundManager.h"
#include "Helper/PackageRewardService.h"
#include "Popup/ILvPackageReward.h"

namespace Quorin {

void PopupListPackageReward::setData(std::vector<PackageItem> rewards, const std::string& text, bool saveReward) {
    listReward = std::move(rewards);
    if (!text.empty()) {
        description = text;
        if (engine::Text* t = textDescription.get()) t->text = text;
    }
    alsoSaveReward = saveReward;
    // Reads listReward because rewards has been moved from. Saving does not wait for the reveal,
    // so closing early loses nothing.
    if (saveReward) PackageRewardService::saveReward(listReward);
    if (engine::SceneObject* grid = gridLayout.get())
        for (engine::SceneObject* chip : grid->children()) engine::SceneObject::destroy(chip);
    // An unfinished earlier reveal would otherwise go on adding chips to the cleared grid.
    stopAllRoutines();
    startRoutine(showListReward(this));
}

engine::Routine PopupListPackageReward::showListReward(PopupListPackageReward* self) {
    co_await engine::wait::seconds(kFirstDelay);
    // A copy, so the loop does not depend on listReward staying unchanged across its waits.
    const std::vector<PackageItem> lines = self->listReward;
    for (const PackageItem& line : lines) {
        // The line delay also precedes the first chip: three lines are due about 0.39, 0.48 and
        // 0.57 seconds after the data, plus one, two and three frames.
        co_await engine::wait::seconds(kLineDelay);
        co_await engine::wait::nextFrame();
        self->showReward(line);
    }
}

void PopupListPackageReward::showReward(const PackageItem& line) {
    const engine::SceneObject* prefab = prefabChip.get();
    engine::SceneObject* grid = gridLayout.get();
    // Without a prefab or grid the line shows no chip and plays no sound; its saving is not
    // affected.
    if (!prefab || !grid) return;
    engine::SceneObject* copy = engine::SceneObject::instantiate(*prefab, grid).get();
    copy->setActive(true);
    if (auto* chip = copy->getComponent<ILvPackageReward>()) chip->setData(line);
    if (SoundManager* sounds = SoundManager::instance()) sounds->playReward();
}

// Destroyed chips can remain children of the grid for a while, so those with a pending destroy are
// left out. The pointers are not owning and should not be kept past the next setData.
std::vector<ILvPackageReward*> PopupListPackageReward::chips() const {
    std::vector<ILvPackageReward*> out;
    if (engine::SceneObject* grid = gridLayout.get())
        for (engine::SceneObject* child : grid->children())
            if (auto* chip = child->getComponent<ILvPackageReward>(); chip && !child->isDestroyPending()) out.push_back(chip);
    return out;
}

void PopupListPackageReward::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed) return;
    UiResourceDiamond::refreshAll();
    UiResourceCoin::refreshAll();
    UiResourceMagicRune::refreshAll();
    UiResourceTimeRune::refreshAll();
    UiResourceGoldenKey::refreshAll();
    UiResourceStamina::refreshAll();
    UiResourceFreeAdTicket::refreshAll();
    UiResourceGoldDungeonTicket::refreshAll();
    UiResourceSoulDungeonTicket::refreshAll();
    UiResourceTimeDungeonTicket::refreshAll();
}

}  // namespace Quorin
