/*
 * Empties the four stored callbacks, after which report() finds nothing to call.
 */
#include "Framework/Ad/AdAdapter.h"

namespace Quorin {

void AdAdapter::destroy() {
    interstitialCallback = nullptr;
    rewardedCallback = nullptr;
    bannerCallback = nullptr;
    appOpenCallback = nullptr;
}

}  // namespace Quorin
