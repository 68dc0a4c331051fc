#pragma once

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Popup/PopupDailyDeal.h"

namespace Quorin {

// The lobby's daily-deal button: opens the deal.
class DailyDealMeta : public MetaPopupEntrance<PopupDailyDeal> {};

}  // namespace Quorin
