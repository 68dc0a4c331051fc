/*
 * Fills the claim screen from a resource kind and an amount, keeping both in reward and value.
 */
#include "Popup/PopupClaimReward.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

void PopupClaimReward::setData(RewardResourceKind kind, int amount) {
    reward = kind;
    value = amount;
    if (textAmount) textAmount->text = StringUtility::FormatString(kAmountFormat, NumberFormatter::formatNumber(amount));
    if (kind == RewardResourceKind::IngameGold) return;
    // Each icon is switched on or off by comparing kinds, so a second call with another kind hides
    // the icon shown before.
    const auto show = [kind](const engine::Handle<engine::SceneObject>& icon, RewardResourceKind of) {
        if (icon) icon->setActive(kind == of);
    };
    show(iconEnergy, RewardResourceKind::Energy);
    show(iconDiamond, RewardResourceKind::Diamond);
    show(iconFreeAdTicket, RewardResourceKind::FreeAdTicket);
}

}  // namespace Quorin
