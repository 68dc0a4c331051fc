/*
 * Both ways of listing chest contents go through one file-local draw: the static grant rolls the
 * tables of its type and saves the lines, while the instance's listing uses the tables that
 * setData stored and saves nothing. The opening itself draws nothing; PreOpen starts a timed
 * routine that ends by passing listGranted to the reward list. Since setData empties the
 * additional and the granted lines, their setters have to be called after it.
 */
#include "Popup/PopupOpenChest.h"

#include <utility>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/HeroManager.h"
#include "Helper/PackageRewardService.h"
#include "Helper/RelicManager.h"
#include "Popup/PopupListPackageReward.h"

namespace Quorin {

namespace {

struct ChestKind {
    TriState model;
    WeightedRandomizer<HeroGrade> heroes;
    WeightedRandomizer<HeroGrade> relics;
};

// Keeps the model and both grade tables of a chest together. A type without an entry gives
// nullopt, which the callers turn into null tables.
std::optional<ChestKind> chestKind(PackageType type) {
    switch (type) {
        case PackageType::NormalChest:
            return ChestKind{TriState::State1, HeroManager::normalChestGradeRate(), RelicManager::normalChestGradeRate()};
        case PackageType::PremiumChest:
            return ChestKind{TriState::State2, HeroManager::premiumChestGradeRate(),
                             RelicManager::premiumChestGradeRate()};
        case PackageType::SpecialChest:
            return ChestKind{TriState::State3, HeroManager::specialChestGradeRate(),
                             RelicManager::specialChestGradeRate()};
        default: return std::nullopt;
    }
}

// A null table or list skips its part. For a count of 3 with both tables, the package's lines are
// asked for 3 times, then 3 heroes, then 3 relics; this order is the order on screen.
std::vector<PackageItem> drawRewards(PackageType type, int count, const WeightedRandomizer<HeroGrade>* heroes,
                                     const WeightedRandomizer<HeroGrade>* relics,
                                     const std::vector<PackageItem>* additional) {
    std::vector<PackageItem> list = PackageRewardService::buildListPackageItem(type, count);
    const auto append = [&list](const std::vector<PackageItem>& lines) { list.insert(list.end(), lines.begin(), lines.end()); };
    if (heroes) append(PackageRewardService::buildListPackageItem(*heroes, count, PackageRewardService::getPackageItemHero));
    if (relics) append(PackageRewardService::buildListPackageItem(*relics, count, PackageRewardService::getPackageItemRelic));
    if (additional) append(*additional);
    return list;
}

}  // namespace

void PopupOpenChest::setData(PackageType type, int chestCount) {
    packageType = type;
    count = chestCount;
    listAdditionalItem.reset();
    listGranted.clear();
    // Cleared before the lookup, so that a popup reused for a type that is not a chest does not
    // keep the tables of the chest before it.
    heroGradeRate.reset();
    relicGradeRate.reset();
    if (std::optional<ChestKind> kind = chestKind(type)) {
        heroGradeRate = std::move(kind->heroes);
        relicGradeRate = std::move(kind->relics);
        if (nodeChestModel) nodeChestModel->setState(kind->model);
    }
}

std::vector<PackageItem> PopupOpenChest::buildListReward() const {
    return drawRewards(packageType, count, heroGradeRate ? &*heroGradeRate : nullptr,
                       relicGradeRate ? &*relicGradeRate : nullptr, listAdditionalItem ? &*listAdditionalItem : nullptr);
}

std::vector<PackageItem> PopupOpenChest::grantRewards(PackageType type, int count) {
    std::optional<ChestKind> kind = chestKind(type);
    // The last argument is null because this is a static call with no popup behind it: lines given
    // to setAdditionalItem are not part of a grant.
    std::vector<PackageItem> lines =
        drawRewards(type, count, kind ? &kind->heroes : nullptr, kind ? &kind->relics : nullptr, nullptr);
    PackageRewardService::saveReward(lines);
    return lines;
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
    // The final false keeps the list from saving: grantRewards has already written these lines,
    // and a second save would pay them twice.
    PopupListPackageReward* list =
        hub->showPopupListPackageReward(self->listGranted, std::string(NumberFormatter::kPlainSuffix), false);
    // The listener lives with the list, so it holds a handle instead of the raw pointer and does
    // nothing once this popup is gone.
    engine::Handle<PopupOpenChest> handle(self);
    list->setPopupListener([handle](PopupAction action) {
        if (PopupOpenChest* p = handle.get()) p->onRewardListAction(action);
    });
}

void PopupOpenChest::onRewardListAction(PopupAction action) {
    if (action == PopupAction::PreClose) Close();
}

}  // namespace Quorin
