#pragma once

#include <cstdint>

namespace Quorin {

// The fixed prices and amounts of the lobby's resource offers (content/resourceOffers.json). A
// registry that has not read a pack holds zeros: nothing is charged and nothing is granted.
struct ResourceOfferAsset {
    std::int32_t staminaDiamondPrice = 0;   // diamonds for one stamina pack
    std::int32_t staminaForDiamonds = 0;    // stamina in that pack
    std::int32_t staminaForAd = 0;          // stamina for a rewarded ad
    std::int32_t adFreeBonusDiamonds = 0;   // come with the ad-free purchase
    std::int32_t adFreeBonusFreeAdTickets = 0;
    std::int32_t freeDiamondAmount = 0;     // per free-diamond ad
    std::int32_t freeDiamondsPerDay = 0;    // free-diamond ads a day
    std::int32_t freeAdTicketsForAds = 0;   // the free-ad-ticket screen's three claims
    std::int32_t freeAdTicketsForPlaying = 0;
    std::int32_t freeAdTicketsForPurchase = 0;
    std::int32_t dailyDealDiamonds = 0;     // what the daily deal shows
    std::int32_t dailyDealHearts = 0;
    std::int32_t dailyDealFreeAdTickets = 0;
};

}  // namespace Quorin
