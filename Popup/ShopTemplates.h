#pragma once

namespace Quorin {

// Registers the templates of the shop's and offers' popups (stamina, free-ad tickets, the black
// market, the daily deal, the ad-free offer and the starter pack), laid out on the design canvas.
class ShopTemplates {
public:
    static void registerAll();
};

}  // namespace Quorin
