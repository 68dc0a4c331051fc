/*
 * Reveals the reward rows over time and lets some of them claim again, each as a routine.
 * expectedRows_ ties the two together: showReward raises it to the count the reveal will reach,
 * and doubleRows waits for the list to get there. showReward therefore has to be called first.
 */
#include "Popup/PanelResultReward.h"

#include <algorithm>
#include <utility>

namespace Quorin {

void PanelResultReward::showReward(std::vector<PackageItem> listReward) {
    // Counts the rows already there: 2 shown and 3 new lines make 5.
    expectedRows_ = listItemReward_.size() + listReward.size();
    startRoutine(revealRows(this, std::move(listReward)));
}

void PanelResultReward::showDoubleReward(std::vector<PackageItem> listAdditionalReward,
                                         std::function<void()> onComplete) {
    startRoutine(doubleRows(this, std::move(listAdditionalReward), std::move(onComplete)));
}

engine::Routine PanelResultReward::revealRows(PanelResultReward* self, std::vector<PackageItem> listReward) {
    for (const PackageItem& line : listReward) {
        co_await engine::wait::seconds(kRowInterval);
        if (!self->rowTemplate) {
            // No more rows will come, so the target drops to what exists; otherwise doubleRows
            // would wait on and never call onComplete.
            self->expectedRows_ = self->listItemReward_.size();
            co_return;
        }
        ILvPackageReward* row = engine::SceneObject::instantiate(
            *self->rowTemplate, self->layoutItemReward ? self->layoutItemReward.get() : self->owner());
        row->owner()->setActive(true);
        row->setData(line);
        self->listItemReward_.emplace_back(row);
    }
}

engine::Routine PanelResultReward::doubleRows(PanelResultReward* self, std::vector<PackageItem> listAdditionalReward,
                                              std::function<void()> onComplete) {
    // Rows still to come would show the single amount after their second claim.
    co_await engine::wait::until([self] { return self->listItemReward_.size() >= self->expectedRows_; });
    // The amount is not compared, so a row matches even when its additional line carries a
    // different one.
    const auto isAdditional = [&listAdditionalReward](const PackageItem& line) {
        return std::any_of(listAdditionalReward.begin(), listAdditionalReward.end(), [&line](const PackageItem& other) {
            return other.rewardType == line.rewardType && other.itemId == line.itemId;
        });
    };
    for (const auto& row : self->listItemReward_) {
        if (!row || !isAdditional(row->packageReward())) continue;
        row->onClaimOnceMore();
        co_await engine::wait::seconds(kDoubleInterval);
    }
    // Also called when no row matched, so the caller can rely on it to continue.
    if (onComplete) onComplete();
}

}  // namespace Quorin
