#include "Popup/PopupListPackageReward.h"

#include "AssetData/EnumNames.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Engine/Tweens.h"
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
#include "Framework/Utility/StringUtility.h"
#include "Helper/PackageRewardService.h"

namespace Quorin {

void PopupListPackageReward::setData(std::vector<PackageItem> rewards, const std::string& text, bool saveReward) {
    listReward = std::move(rewards);
    if (!text.empty()) {
        description = text;
        if (engine::Text* t = textDescription.get()) t->text = text;
    }
    alsoSaveReward = saveReward;
    if (saveReward) PackageRewardService::saveReward(listReward);
    if (engine::SceneObject* grid = gridLayout.get())
        for (engine::SceneObject* chip : grid->children()) engine::SceneObject::destroy(chip);
    stopAllRoutines();
    startRoutine(showListReward(this));
}

engine::Routine PopupListPackageReward::showListReward(PopupListPackageReward* self) {
    co_await engine::wait::seconds(kFirstDelay);
    const std::vector<PackageItem> lines = self->listReward;
    for (const PackageItem& line : lines) {
        co_await engine::wait::seconds(kLineDelay);
        co_await engine::wait::nextFrame();
        self->showReward(line);
    }
}

void PopupListPackageReward::showReward(const PackageItem& line) {
    const engine::SceneObject* prefab = prefabChip.get();
    engine::SceneObject* grid = gridLayout.get();
    if (!prefab || !grid) return;
    engine::SceneObject* chip = engine::SceneObject::instantiate(*prefab, grid).get();
    // One row per line, top down.
    const float row = prefab->rect().size.y + 20;
    chip->setAnchoredPosition({0, -row * static_cast<float>(grid->childCount() - 1)});
    if (auto* icon = chip->getComponentInChildren<engine::Image>())
        icon->sprite = "Sprites/RewardIcons/" + std::string(toString(line.rewardType));
    if (auto* amount = chip->getComponentInChildren<engine::Text>())
        amount->text = StringUtility::FormatString(kAmountFormat, line.amount);
    const engine::Handle<engine::SceneObject> c(chip);
    chip->setLocalScale(engine::Vector3::one() * 1.4f);
    engine::Tweens::to([c] { return c ? c->localScale() : engine::Vector3::one(); },
                       [c](engine::Vector3 s) {
                           if (c) c->setLocalScale(s);
                       },
                       engine::Vector3::one(), 0.4f)
        .setLink(chip);
    if (SoundManager* sounds = SoundManager::instance()) sounds->playReward();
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
