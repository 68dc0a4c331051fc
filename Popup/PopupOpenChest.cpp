#include "Popup/PopupOpenChest.h"

#include <utility>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/HeroManager.h"
#include "Helper/PackageRewardService.h"
#include "Helper/RelicManager.h"
#include "Popup/PopupListPackageReward.h"

namespace Quorin {

void PopupOpenChest::setData(PackageType type, int chestCount) {
    packageType = type;
    count = chestCount;
    listAdditionalItem.reset();
    heroGradeRate.reset();
    relicGradeRate.reset();
    std::optional<TriState> model;
    switch (type) {
        case PackageType::NormalChest:
            model = TriState::State1;
            heroGradeRate = HeroManager::normalChestGradeRate();
            relicGradeRate = RelicManager::normalChestGradeRate();
            break;
        case PackageType::PremiumChest:
            model = TriState::State2;
            heroGradeRate = HeroManager::premiumChestGradeRate();
            relicGradeRate = RelicManager::premiumChestGradeRate();
            break;
        case PackageType::SpecialChest:
            model = TriState::State3;
            heroGradeRate = HeroManager::specialChestGradeRate();
            relicGradeRate = RelicManager::specialChestGradeRate();
            break;
        default: break;
    }
    if (model && nodeChestModel) nodeChestModel->setState(*model);
}

std::vector<PackageItem> PopupOpenChest::buildListReward() const {
    std::vector<PackageItem> list = PackageRewardService::buildListPackageItem(packageType, count);
    const auto append = [&list](const std::vector<PackageItem>& lines) { list.insert(list.end(), lines.begin(), lines.end()); };
    if (heroGradeRate)
        append(PackageRewardService::buildListPackageItem(*heroGradeRate, count, PackageRewardService::getPackageItemHero));
    if (relicGradeRate)
        append(PackageRewardService::buildListPackageItem(*relicGradeRate, count, PackageRewardService::getPackageItemRelic));
    if (listAdditionalItem) append(*listAdditionalItem);
    return list;
}

void PopupOpenChest::onPopupAction(PopupAction action) {
    // PreOpen comes the frame after the show call, when the caller's data is in place; a reused
    // popup plays again from a closed chest.
    if (action != PopupAction::PreOpen) return;
    if (chest) chest->setActive(true);
    if (fxExplosion) fxExplosion->setActive(false);
    startRoutine(coroutineChestReward(this));
}

engine::Routine PopupOpenChest::coroutineChestReward(PopupOpenChest* self) {
    co_await engine::wait::seconds(kChestSeconds);
    if (self->fxExplosion) self->fxExplosion->setActive(true);
    co_await engine::wait::seconds(kExplosionSeconds);
    if (self->chest) self->chest->setActive(false);
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!hub) co_return;
    PopupListPackageReward* list =
        hub->showPopupListPackageReward(self->buildListReward(), std::string(NumberFormatter::kPlainSuffix), true);
    engine::Handle<PopupOpenChest> handle(self);
    list->setPopupListener([handle](PopupAction action) {
        if (PopupOpenChest* p = handle.get()) p->onRewardListAction(action);
    });
}

void PopupOpenChest::onRewardListAction(PopupAction action) {
    if (action == PopupAction::PreClose) Close();
}

}  // namespace Quorin
