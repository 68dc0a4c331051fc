#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/Popup.h"
#include "Popup/ILvFreeAdTicket.h"

namespace Quorin {

// Free-ad tickets for diamonds (the ticket store's packs), and three free ways each day: 2 after
// three rewarded ads, 2 after 30 minutes of play, 3 after a diamond purchase. A claim is asked of
// its counter again when tapped, and the count and the tickets are one commit. The rows are drawn
// when the popup is created and each time it opens.
class PopupFreeAdTicket : public Popup {
public:
    static constexpr int kOnlineSeconds = 1800;
    static constexpr std::string_view kAmountFormat = "x{0}";
    static constexpr std::string_view kPackPrefix = "x";
    static constexpr std::string_view kAdConditionFormat = "Ads watched {0}/3";
    static constexpr std::string_view k30MinsConditionFormat = "Played {0}/30 min";
    static constexpr std::string_view kBuyGemConditionFormat = "Diamond purchases {0}/1";

    engine::Handle<engine::Text> textAmount;  // the ticket balance
    engine::Handle<engine::Text> textRewardAmountAd;
    engine::Handle<engine::Text> textRewardAmount30Mins;
    engine::Handle<engine::Text> textRewardAmountBuyGem;
    engine::Handle<ILvFreeAdTicket> itemAd;
    engine::Handle<ILvFreeAdTicket> item30Mins;
    engine::Handle<ILvFreeAdTicket> itemBuyGem;
    std::vector<engine::Handle<ILvFreeAdTicket>> listItemPack;  // in the store's pack order

    void Open() override;
    void refreshTicketCount();
    void refreshRows();

    void onClickButtonBuyWithDiamond(int index);
    void onClickButtonClaimAd();
    void onClickButtonClaim30Mins();
    void onClickButtonClaimBuyGem();

    static bool canClaimAd();
    static bool canClaim30Mins();
    static bool canClaimBuyGem();

protected:
    void onCreate() override;

private:
    void claim(TimedRewardId id, std::int32_t tickets);
};

}  // namespace Quorin
