#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quorin {

// The gate through which every screen asks for a rewarded ad. A request is paid first with a
// free-ad ticket, then waved through for ad-free players, and only then turned into a rewarded
// video, during which game time is frozen (engine time scale 0, set back to 1 when it ends).
// Counts the ads that paid out in this run; every third one the remove-ads offer is due.
// Main thread only; the ad manager's callbacks arrive on it.
class AdHelper {
public:
    static constexpr float kToastLifeTime = 1.5f;
    // Texts of the game.
    static constexpr std::string_view kTicketUsedText = "Free ad ticket used";
    static constexpr std::string_view kAdNotReadyText = "No ad is available right now. Please try again later.";

    // onSuccess when the reward is granted (a ticket, ad-free, or a watched ad), onFailed when a
    // shown ad ends without a reward; neither when no ad is ready (a toast says so).
    static void showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                           std::function<void()> onFailed = {});
    // An interstitial when one is ready and the player is not ad-free (counted, game time frozen
    // until it ends), then finishCallback. Otherwise finishCallback at once, after the count is
    // set back to 0 when it is a multiple of 3, and a load is asked for unless ad-free.
    static void showInterstitialAdValidated(std::function<void()> finishCallback);
    // Every third counted ad (not ad-free): opens the remove-ads offer and runs finishCallback when
    // it closes; otherwise (or without a hub or its template) runs finishCallback at once.
    static void checkForShowingPopupRemoveAd(std::function<void()> finishCallback);

    // Interstitials shown plus rewarded videos that paid out, in this run; not saved.
    static inline std::int32_t adShowingCount = 0;

    // The player's free-ad tickets, kept by their store above this layer, which binds these
    // (StoreBindings): how many are held, and spending one (saved, counters redrawn). Unbound:
    // none held.
    static inline std::int32_t (*ticketCount)() = nullptr;
    static inline void (*spendTicket)() = nullptr;
};

}  // namespace Quorin
