/*
 * Follows requests for rewarded and interstitial ads through their possible outcomes: paid by
 * ticket, waved through for ad-free players, shown, or not available. Each test sets up the stored
 * currencies, the purchase flag and the ad count, makes the request, and checks callbacks, toasts,
 * ad events and game time. The ad count is shared state that also decides when the offer to remove
 * ads appears. Some tests restart the store to see what was really saved.
 */
#include "Framework/Ad/AdHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Time.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/InitScript.h"
#include "Helper/CurrencyStore.h"
#include "Popup/PopupRemoveAd.h"
#include "Popup/PopupTemplates.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

// Listens for ad events itself, so that tests can check the order of showing and hiding.
class AdHelperTest : public test::StoreTest, public EventListener<AdActionEvent> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        AdHelper::adShowingCount = 0;
        PurchaseManager::init();
        EventBus::AddListener<AdActionEvent>(this);
    }
    // The listener goes first, since the bus was given a pointer to this fixture. The count, the
    // purchase flag and the time scale outlive a test and are put back, as a test may end with any
    // of them changed.
    void TearDown() override {
        EventBus::RemoveListener<AdActionEvent>(this);
        AdHelper::adShowingCount = 0;
        PurchaseManager::isPurchasedNoAds = false;
        engine::Time::setTimeScale(1);
        StoreTest::TearDown();
    }
    void OnEvent(AdActionEvent e) override {
        adEvents.push_back(std::string(e.adAction == AdActionEvent::AdAction::Show ? "Show" : "Hide") +
                           (e.adFormat == AdFormat::Rewarded ? " Rewarded" : " other"));
    }
    // The developer switch that makes every rewarded ad succeed without one being shown.
    static void skipAllAds() {
        auto* init = engine::SceneObject::create("init")->addComponent<InitScript>(InitScript::StartupPlan{});
        init->skipAllAds = true;
    }
    void request() {
        AdHelper::showRewardedVideoValidated(
            "item", [this] { ++successes; }, [this] { ++failures; });
    }

    int successes = 0, failures = 0;
    std::vector<std::string> adEvents;
};

TEST_F(AdHelperTest, ATicketPaysFirstEvenForAdFreePlayersAndWithoutAnAd) {
    FreeAdTicketCurrency::setValue(2, true);
    PurchaseManager::setPurchasedAdFree();
    int redraws = 0;
    FreeAdTicketCurrency::refreshCounters = [&redraws] { ++redraws; };
    // Tickets come before the ad-free check: one of the two is spent, the counter is redrawn once,
    // and no ad is counted.
    request();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{std::string(AdHelper::kTicketUsedText), 1.5f}}));
    EXPECT_EQ(AdHelper::adShowingCount, 0);
    restart();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 1);  // spent in a saved write

    // Without tickets the ad-free player is waved through, silently.
    FreeAdTicketCurrency::setValue(0, true);
    clearToasts();
    request();
    EXPECT_EQ(successes, 2);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(adEvents.empty());
}

// Makes the write of the reward fail and checks that the ticket is not lost with it. This works
// only if the reward callback runs before the ticket is committed, so that both changes stand or
// fall together.
TEST_F(AdHelperTest, ATicketAndWhatItPaysForAreOneCommit) {
    FreeAdTicketCurrency::setValue(1, true);
    const auto before = committed();
    DiamondCurrency::update(5, true, false);
    std::string diamondKey;
    // Finds the stored key of the diamonds by comparing the saved data before and after a change
    // to them, so the test does not depend on how the key is spelled.
    for (const auto& [key, value] : committed())
        if (!before.count(key) || before.at(key) != value) diamondKey = key;
    ASSERT_FALSE(diamondKey.empty());
    {
        // Refuses only the diamond key, and only within this block. The ticket's own key could be
        // written, so a separate commit for it would leave 0 tickets after the restart.
        test::RefusedKey refused(store.file(), diamondKey);
        AdHelper::showRewardedVideoValidated("item", [] { DiamondCurrency::update(10, true, false); }, {});
    }
    restart();  // the commit failed and the app died
    EXPECT_EQ(FreeAdTicketCurrency::value(), 1) << "no ticket spent for a reward that was not kept";
    EXPECT_EQ(DiamondCurrency::value(), 5);
}

TEST_F(AdHelperTest, NoAdReadyShowsAToastAndCallsNothingBack) {
    request();
    step(3);
    // Neither success nor failure is reported, even some frames later; the toast is the only
    // answer, and game time keeps running.
    EXPECT_EQ(successes + failures, 0);
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{std::string(AdHelper::kAdNotReadyText), 1.5f}}));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(AdHelperTest, AWatchedAdFreezesGameTimeUntilItPaysOut) {
    skipAllAds();
    request();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The reward is not paid inside the request. It arrives in the next frame, which runs although
    // game time stands still, and the time scale is back at 1 by then.
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"Show Rewarded"}));
    step();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(AdHelper::adShowingCount, 1);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"Show Rewarded", "Hide Rewarded"}));
}

TEST_F(AdHelperTest, TheRemoveAdsOfferComesEveryThirdAd) {
    PopupTemplates::registerAll();
    int finished = 0;
    const auto check = [&finished] { AdHelper::checkForShowingPopupRemoveAd([&finished] { ++finished; }); };
    // None of these counts brings the offer, not even 0, which is also divisible by three. The
    // follow-up runs at once each time.
    for (int count : {0, 1, 2, 4}) {
        AdHelper::adShowingCount = count;
        check();
        EXPECT_FALSE(hub->isAlreadyShown<PopupRemoveAd>()) << count;
    }
    EXPECT_EQ(finished, 4);

    AdHelper::adShowingCount = 3;
    check();
    ASSERT_TRUE(hub->isAlreadyShown<PopupRemoveAd>());
    EXPECT_EQ(finished, 4);  // waits for the offer to close
    step();
    auto* offer = hub->popupCache().at(CanvasGlobal::cacheKey<PopupRemoveAd>({}))->getComponent<PopupRemoveAd>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isActiveAsking);
    offer->Close();
    // Gives the popup time to close; only then does the waiting follow-up run, as the fifth.
    step(3);
    EXPECT_EQ(finished, 5);
    EXPECT_EQ(AdHelper::adShowingCount, 3);  // the check counts nothing

    PurchaseManager::setPurchasedAdFree();
    // Another count divisible by three, but an ad-free player gets no offer and the follow-up runs
    // directly.
    AdHelper::adShowingCount = 6;
    check();
    EXPECT_EQ(finished, 6);
    AdHelper::checkForShowingPopupRemoveAd({});  // no follow-up is fine
}

// The follow-up runs in all three situations, so the caller can continue whether or not an ad
// appears. Without an ad the count falls from 3 to 0, a shown ad raises it to 1, and the request
// of an ad-free player leaves it alone and sends no events.
TEST_F(AdHelperTest, AnInterstitialNotShownResetsAThirdCountAndAdFreePlayersNeverSeeOne) {
    int finished = 0;
    const auto show = [&finished] { AdHelper::showInterstitialAdValidated([&finished] { ++finished; }); };
    AdHelper::adShowingCount = 3;
    show();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(AdHelper::adShowingCount, 0);

    // The switch lets interstitials show too, not only rewarded ads.
    skipAllAds();
    show();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "frozen while it shows";
    step(2);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(AdHelper::adShowingCount, 1);

    PurchaseManager::setPurchasedAdFree();
    show();
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(AdHelper::adShowingCount, 1);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"Show other", "Hide other"}));
}

}  // namespace
}  // namespace Quorin
