/*
 * Serves four ad formats through one scene component created on first use. After start-up delays,
 * the interstitial and rewarded slots get an adapter chosen by a digit of their priority number; a
 * failed load can move a slot on to the next digit. A show stores the caller's callback, marks the
 * pausing source and calls the adapter. Reports return through handlerFor to the format's event
 * method, which starts routines that run the callback at least a frame later. Rewarded and
 * interstitial shows that stay silent after the app resumes are ended by endSilentAd.
 */
#include "Framework/Ad/AdManager.h"

#include <cstdint>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Framework/Ad/AdAnalytics.h"
#include "Framework/Ad/IngamePausingTracker.h"
#include "Framework/Ad/ZulAdAdapter.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "AdManager";
constexpr const char* kObjectName = "AdManager";

std::string formatText(AdFormat format) { return std::string(toString(format)); }

}  // namespace

// Creates the object and component when none is held, so the static methods use the result without
// a null check.
AdManager* AdManager::instance() {
    if (!instance_) {
        engine::Handle<engine::SceneObject> obj = engine::SceneObject::create(kObjectName);
        obj->markPersistent();
        instance_ = obj->addComponent<AdManager>();
    }
    return instance_.get();
}

// Gathers one format's adapter, network name, priority and divisor, so that set-up and fallback
// are written once for all formats. Both assign through the Slot to change the manager's own
// fields. AppOpen leaves the switch for the final return, which gives every path a result.
AdManager::Slot AdManager::slot(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return {interstitialAdapter, interstitialNetworkName, interstitialPriority, interstitialDivisor};
        case AdFormat::Rewarded: return {rewardedAdapter, rewardedNetworkName, rewardedPriority, rewardedDivisor};
        case AdFormat::Banner: return {bannerAdapter, bannerNetworkName, bannerPriority, bannerDivisor};
        case AdFormat::AppOpen: break;
    }
    return {appOpenAdapter, appOpenNetworkName, appOpenPriority, appOpenDivisor};
}

// ---- Start-up

void AdManager::startupInit() {
    engine::Handle<AdManager> self(this);
    // Captures a handle rather than this, as the manager may be gone when the delay ends; get()
    // then gives null and nothing starts.
    StringUtility::scheduledCallback(kStartupDelay, [self] {
        if (AdManager* manager = self.get()) manager->startDelayedInit();
    });
}

void AdManager::startDelayedInit() {
    // A repeated call stops here, so the adapters are set up by one routine only.
    if (initStarted) return;
    initStarted = true;
    startRoutine(initAdDelayed(this));
}

// Waits kStartupDelay a second time, after the one in startupInit. The priorities must be assigned
// before setUpAdapter, which reads its digit from them. Banner and app-open get a priority here
// but no adapter, and their methods check for that.
engine::Routine AdManager::initAdDelayed(AdManager* self) {
    co_await engine::wait::seconds(kStartupDelay);
    self->interstitialPriority = DEFAULT_INTERSTITIAL_PRIORITY;
    self->rewardedPriority = DEFAULT_REWARDED_PRIORITY;
    self->bannerPriority = DEFAULT_BANNER_PRIORITY;
    self->appOpenPriority = DEFAULT_APP_OPEN_PRIORITY;
    self->setUpAdapter(AdFormat::Interstitial);
    self->setUpAdapter(AdFormat::Rewarded);
    self->startRoutine(loadRewardedAdDelayed(self));
    self->startRoutine(loadInterstitialDelayed(self));
}

engine::Routine AdManager::loadRewardedAdDelayed(AdManager* /*self*/) {
    co_await engine::wait::seconds(kRewardedLoadDelay);
    loadRewarded();
}

engine::Routine AdManager::loadInterstitialDelayed(AdManager* self) {
    co_await engine::wait::seconds(kInterstitialLoadDelay);
    // Checked after the wait, since another caller may have started or finished a load meanwhile.
    // When ads are skipped the ready test is true, so nothing is loaded.
    if (!self->interstitialLoading && !isInterstitialAdReady()) loadInterstitialAd();
}

// ---- Adapters

std::shared_ptr<AdAdapter> AdManager::createAdapter(std::int32_t digit) const {
    // Only the Zul network has an adapter.
    if (digit != static_cast<std::int32_t>(AdNetwork::Zul)) return nullptr;
    // A factory, when set, takes the place of the built-in adapter.
    if (adapterFactory) return adapterFactory(AdNetwork::Zul);
    return std::make_shared<ZulAdAdapter>();
}

// Builds the callback an adapter keeps for one format. The format is captured with it, so an
// adapter shared by several formats still reaches the right event method. The handle turns a
// report that arrives after the manager is gone into a no-op.
AdEventCallback AdManager::handlerFor(AdFormat format) {
    engine::Handle<AdManager> self(this);
    return [self, format](AdEvent event, const std::string& text) {
        AdManager* m = self.get();
        if (!m) return;
        switch (format) {
            case AdFormat::Interstitial: m->onInterstitialAdEvent(event, text); break;
            case AdFormat::Rewarded: m->onRewardedAdEvent(event, text); break;
            case AdFormat::Banner: m->onBannerAdEvent(event, text); break;
            case AdFormat::AppOpen: m->onAppOpenAdEvent(event, text); break;
        }
    };
}

void AdManager::setUpAdapter(AdFormat format) {
    Slot s = slot(format);
    // Digits are read from the lowest up. With priority 25, divisor 1 gives 5 and divisor 10 gives
    // 2; divisor 100 gives 0, which clears the adapter and ends the choice.
    const std::int32_t digit = (s.priority / s.divisor) % 10;
    if (digit <= 0) {
        s.adapter = nullptr;
        return;
    }
    std::shared_ptr<AdAdapter> adapter = createAdapter(digit);
    if (!adapter) return;
    s.networkName = std::string(toString(static_cast<AdNetwork>(digit)));

    // Formats on one network share one adapter object; the first match in this order wins.
    static constexpr AdFormat kShareOrder[4][3] = {
        {AdFormat::Rewarded, AdFormat::Banner, AdFormat::Banner},             // interstitial
        {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Banner},         // rewarded
        {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Rewarded},     // banner
        {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner},       // app-open
    };
    // The row is picked by the format's enum value, and repeated entries only fill the row to
    // three. The adapter test is needed besides the name, because a slot keeps its network name
    // after its adapter is cleared. On a match the adapter created above is released unused.
    for (AdFormat other : kShareOrder[static_cast<int>(format)]) {
        Slot o = slot(other);
        if (o.adapter && o.networkName == s.networkName) {
            adapter = o.adapter;
            break;
        }
    }
    s.adapter = adapter;
    // Registers this format's own handler, also on a shared adapter, which holds a separate
    // callback per format.
    switch (format) {
        case AdFormat::Interstitial: adapter->initInterstitial(handlerFor(format)); break;
        case AdFormat::Rewarded: adapter->initRewarded(handlerFor(format)); break;
        case AdFormat::Banner: adapter->initBanner(handlerFor(format)); break;
        case AdFormat::AppOpen: adapter->initAppOpen(handlerFor(format)); break;
    }
    engine::Log::info(kLogTopic, formatText(format) + " adapter: " + s.networkName);
}

void AdManager::destroyAdapter(const std::shared_ptr<AdAdapter>& adapter) {
    if (!adapter) return;
    int holders = 0;
    // Counts the slots that hold this adapter, the caller's own included, so it must run before
    // the caller clears its slot. If interstitial and rewarded share it, the count is 2 and the
    // adapter lives on for the other.
    for (const auto* field : {&interstitialAdapter, &rewardedAdapter, &bannerAdapter, &appOpenAdapter})
        if (*field == adapter) ++holders;
    // A format that shares it keeps using it.
    if (holders <= 1) adapter->destroy();
}

// Moves a format to its next network after a failed load. It goes on only while a higher digit
// remains: for priority 25, divisor 1 leaves 25 / 10 = 2 and continues, divisor 10 leaves 25 / 100
// = 0 and stops with the adapter kept. The error is taken by value because a reference could
// dangle once the routine is suspended.
engine::Routine AdManager::onAdLoadFailed(AdManager* self, AdFormat format, std::string error) {
    // Lets the adapter's report return first; destroyAdapter below may clear the very callback
    // that is being run.
    co_await engine::wait::nextFrame();
    Slot s = self->slot(format);
    AdAnalytics::logEventLoadAdFailed(s.networkName, formatText(format), error);
    // 64-bit: the divisor of a ten-digit priority would leave 32 bits here.
    if (static_cast<std::int64_t>(s.priority) / (static_cast<std::int64_t>(s.divisor) * 10) == 0) co_return;

    self->destroyAdapter(s.adapter);
    // loadInterstitialAd refuses while this flag is set, so the next network would not be asked if
    // it stayed on.
    if (format == AdFormat::Interstitial) self->interstitialLoading = false;
    if (format == AdFormat::Banner) self->bannerLoading = self->bannerLoaded = false;
    s.adapter = nullptr;
    // Steps to the next digit, which setUpAdapter reads right after.
    s.divisor *= 10;
    self->setUpAdapter(format);
    // Interstitial and rewarded load from the new adapter after their usual delay. Banner and
    // app-open start no load here and drop the stored callback without running it.
    switch (format) {
        case AdFormat::Interstitial: self->startRoutine(loadInterstitialDelayed(self)); break;
        case AdFormat::Rewarded: self->startRoutine(loadRewardedAdDelayed(self)); break;
        case AdFormat::Banner: self->bannerShowCallback = nullptr; break;
        case AdFormat::AppOpen: self->appOpenFinishCallback = nullptr; break;
    }
}

// Without an InitScript, ads are not skipped.
bool AdManager::skipAllAds() {
    const InitScript* initScript = InitScript::instance();
    return initScript && initScript->skipAllAds;
}

engine::Routine AdManager::coroutineResetPausingSource(float delay) {
    co_await engine::wait::nextFrame();
    // Looked up after the wait, so the tracker need not exist when the routine starts.
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance()) tracker->resetPausingSourceDelayed(delay);
}

namespace {
void setAdPausingSource() {
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance())
        tracker->setPausingSource(IngamePausingSource::Ad, 0);
}
}  // namespace

// ---- Rewarded

bool AdManager::isRewardedAdReady() {
    // Ready even without an adapter, because showRewardedVideo then simulates the reward instead
    // of calling one.
    if (skipAllAds()) return true;
    const AdManager* m = instance();
    return m->rewardedAdapter && m->rewardedAdapter->isRewardedReady();
}

void AdManager::loadRewarded() {
    if (AdManager* m = instance(); m->rewardedAdapter) m->rewardedAdapter->loadRewarded();
}

// Shows a rewarded ad, or plays out a simulated event through the same handler a real report uses.
// An option passed by the caller wins over the skip-all switch. The simulated path leaves the
// adapter, the show count and the pausing source alone.
void AdManager::showRewardedVideo(std::function<void(bool)> callback, std::optional<AdShowOption> option) {
    AdManager* m = instance();
    if (!option && skipAllAds()) option = AdShowOption{AdEvent::Rewarded};
    if (option) {
        m->rewardedCallback = std::move(callback);
        AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
        m->onRewardedAdEvent(option->simulatedEvent, {});
        return;
    }
    // Returns without answering the callback, so callers must test readiness first, as AdHelper
    // does before it freezes time.
    if (!isRewardedAdReady()) return;
    // Cleared for this show; a value left from the last one would make checkIsGivenReward believe
    // this ad had paid.
    m->rewardGiven = false;
    // A new number also makes any endSilentAd still waiting for an earlier show give up.
    ++m->showCount_;
    // Stored before the adapter is called, so a report made during showRewarded finds it in place.
    m->rewardedCallback = std::move(callback);
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    setAdPausingSource();
    m->rewardedAdapter->showRewarded();
    AdAnalytics::logEventShowAd(m->rewardedNetworkName, formatText(AdFormat::Rewarded));
}

void AdManager::onRewardedAdEvent(AdEvent event, const std::string& text) {
    switch (event) {
        case AdEvent::LoadFailed: startRoutine(onAdLoadFailed(this, AdFormat::Rewarded, text)); break;
        case AdEvent::LoadSucceeded: break;
        case AdEvent::ShowFailed:
            startRoutine(rewardedAdCallbackAsync(this, false));
            startRoutine(coroutineResetPausingSource(0));
            break;
        // Closing gives no answer by itself, since the reward may be reported after it. The next
        // ad starts loading at once, and checkIsGivenReward decides later.
        case AdEvent::Closed:
            loadRewarded();
            startRoutine(coroutineResetPausingSource(kPausingResetAfterClose));
            startRoutine(checkIsGivenReward(this));
            break;
        case AdEvent::Rewarded:
            // Set now rather than with the answer a frame later, so the check after closing sees
            // it as early as possible.
            rewardGiven = true;
            startRoutine(rewardedAdCallbackAsync(this, true));
            break;
        case AdEvent::ShowSucceeded: break;
    }
}

engine::Routine AdManager::rewardedAdCallbackAsync(AdManager* self, bool isSuccess) {
    co_await engine::wait::nextFrame();
    self->endRewarded(isSuccess);
}

// One answer and one Hide per show, whatever the network reports after it.
void AdManager::endRewarded(bool isSuccess) {
    // Emptied before the call: a callback that starts another show can store its own without
    // losing it, and a second report finds nothing and returns.
    auto callback = std::exchange(rewardedCallback, nullptr);
    if (!callback) return;
    callback(isSuccess);
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded, isSuccess);
}

engine::Routine AdManager::checkIsGivenReward(AdManager* self) {
    // Real time: the ad helper froze game time for the ad, and only this check's false ends it
    // when the ad closes without a reward.
    co_await engine::wait::realSeconds(kRewardCheckDelay);
    // With the reward given, the Rewarded event has already started the routine that answers true.
    if (self->rewardGiven) co_return;
    self->endRewarded(false);
}

// On return to the app, starts the timeout only while a rewarded or interstitial callback is still
// waiting. It passes the current show number along, which ties the timeout to that show.
void AdManager::onApplicationPause(bool paused) {
    if (!paused && (rewardedCallback || interstitialFinishCallback)) startRoutine(endSilentAd(this, showCount_));
}

engine::Routine AdManager::endSilentAd(AdManager* self, std::uint64_t show) {
    // Back from the ad with no report: a network that never answers must not freeze the game.
    co_await engine::wait::realSeconds(kReportAfterResumeTimeout);
    // If the app resumed during show 4 and show 5 has begun since, the numbers differ and show 5
    // is left to run.
    if (show != self->showCount_) co_return;
    if (self->rewardedCallback || self->interstitialFinishCallback)
        engine::Log::report(engine::Log::Level::Warning, "AdManager", "no report from the ad after the app came back: ended as closed");
    // A show reported in the meantime has emptied its callback, so it is not ended twice. A
    // rewarded ad ended here counts as unrewarded.
    if (self->rewardedCallback) {
        self->endRewarded(false);
        self->startRoutine(coroutineResetPausingSource(0));
    }
    if (self->interstitialFinishCallback) {
        self->endInterstitial();
        self->startRoutine(coroutineResetPausingSource(0));
    }
}

// ---- Interstitial

bool AdManager::isInterstitialAdReady() {
    if (skipAllAds()) return true;
    const AdManager* m = instance();
    return m->interstitialAdapter && m->interstitialAdapter->isInterstitialReady();
}

void AdManager::loadInterstitialAd() {
    AdManager* m = instance();
    // One load at a time: the flag is cleared by LoadSucceeded or by a move to the next network.
    if (!m->interstitialAdapter || m->interstitialLoading) return;
    m->interstitialLoading = true;
    m->interstitialAdapter->loadInterstitial();
}

void AdManager::showInterstitialAd(std::function<void()> finishCallback, std::optional<AdShowOption> option) {
    AdManager* m = instance();
    if (!option && skipAllAds()) option = AdShowOption{AdEvent::Closed};
    if (option) {
        lastTimeShowInterstitial_ = engine::Time::time();
        m->interstitialFinishCallback = std::move(finishCallback);
        AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
        m->onInterstitialAdEvent(option->simulatedEvent, {});
        return;
    }
    // Unlike a rewarded request, this one still answers: nothing was promised, so the caller
    // simply goes on.
    if (!isInterstitialAdReady()) {
        if (finishCallback) finishCallback();
        return;
    }
    ++m->showCount_;
    m->interstitialFinishCallback = std::move(finishCallback);
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
    setAdPausingSource();
    m->interstitialAdapter->showInterstitial();
    lastTimeShowInterstitial_ = engine::Time::time();
    AdAnalytics::logEventShowAd(m->interstitialNetworkName, formatText(AdFormat::Interstitial));
}

// ShowFailed and Closed both let the caller continue. Closed also asks for the next ad after a
// delay and resets the pausing source later, by kPausingResetAfterClose instead of 0.
void AdManager::onInterstitialAdEvent(AdEvent event, const std::string& text) {
    switch (event) {
        case AdEvent::LoadFailed: startRoutine(onAdLoadFailed(this, AdFormat::Interstitial, text)); break;
        case AdEvent::LoadSucceeded: interstitialLoading = false; break;
        case AdEvent::ShowFailed:
            startRoutine(interstitialAdFinishCallbackAsync(this));
            startRoutine(coroutineResetPausingSource(0));
            break;
        case AdEvent::Closed:
            startRoutine(interstitialAdFinishCallbackAsync(this));
            startRoutine(loadInterstitialDelayed(this));
            startRoutine(coroutineResetPausingSource(kPausingResetAfterClose));
            break;
        default: break;
    }
}

engine::Routine AdManager::interstitialAdFinishCallbackAsync(AdManager* self) {
    co_await engine::wait::nextFrame();
    self->endInterstitial();
}

void AdManager::endInterstitial() {
    // Taken out of the field first, so a callback that shows another interstitial does not have
    // its new callback wiped.
    if (auto callback = std::exchange(interstitialFinishCallback, nullptr)) callback();
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial);
}

// ---- Banner

bool AdManager::isBannerAdLoaded() { return instance()->bannerLoaded; }

// While a load is under way a further call is ignored, and its onShow is neither stored nor run.
// The flag falls when the banner shows or a fallback begins.
void AdManager::loadAndShowBannerAd(std::function<void()> onShow) {
    AdManager* m = instance();
    if (!m->bannerAdapter || m->bannerLoading) return;
    m->bannerShowCallback = std::move(onShow);
    m->bannerLoading = true;
    m->bannerAdapter->loadAndShowBanner();
}

void AdManager::displayBanner() {
    // The loaded flag, not the adapter, decides: a fallback clears both together.
    if (AdManager* m = instance(); m->bannerLoaded && m->bannerAdapter) m->bannerAdapter->displayBanner();
}

void AdManager::hideBanner() {
    if (AdManager* m = instance(); m->bannerAdapter) m->bannerAdapter->hideBanner();
}

// Only these two reports matter for a banner; the others are ignored.
void AdManager::onBannerAdEvent(AdEvent event, const std::string& text) {
    if (event == AdEvent::ShowSucceeded) startRoutine(onBannerAdShowSucceeded(this));
    if (event == AdEvent::LoadFailed) startRoutine(onAdLoadFailed(this, AdFormat::Banner, text));
}

engine::Routine AdManager::onBannerAdShowSucceeded(AdManager* self) {
    co_await engine::wait::nextFrame();
    // Both flags change before the callback runs, so displayBanner called from it already finds
    // the banner loaded.
    self->bannerLoading = false;
    self->bannerLoaded = true;
    if (auto callback = std::exchange(self->bannerShowCallback, nullptr)) callback();
    AdAnalytics::logEventShowAd(self->bannerNetworkName, formatText(AdFormat::Banner));
}

// ---- App-open

bool AdManager::isAppOpenAdReady() {
    const AdManager* m = instance();
    return m->appOpenAdapter && m->appOpenAdapter->isAppOpenReady();
}

void AdManager::showAppOpenAd(float timeout, std::function<void()> finishCallback) {
    AdManager* m = instance();
    // Without a ready ad the caller continues at once, and the pausing source stays untouched.
    if (!isAppOpenAdReady()) {
        if (finishCallback) finishCallback();
        return;
    }
    setAdPausingSource();
    m->appOpenFinishCallback = std::move(finishCallback);
    m->appOpenAdapter->showAppOpen(timeout);
    AdAnalytics::logEventShowAd(m->appOpenNetworkName, formatText(AdFormat::AppOpen));
}

// Failure and closing both run the finish callback; they differ in how long the pausing source is
// held.
void AdManager::onAppOpenAdEvent(AdEvent event, const std::string& text) {
    switch (event) {
        case AdEvent::LoadFailed: startRoutine(onAdLoadFailed(this, AdFormat::AppOpen, text)); break;
        case AdEvent::ShowFailed:
            startRoutine(appOpenAdFinishCallbackAsync(this));
            startRoutine(coroutineResetPausingSource(0));
            break;
        case AdEvent::Closed:
            startRoutine(appOpenAdFinishCallbackAsync(this));
            startRoutine(coroutineResetPausingSource(kPausingResetAfterClose));
            break;
        default: break;
    }
}

engine::Routine AdManager::appOpenAdFinishCallbackAsync(AdManager* self) {
    co_await engine::wait::nextFrame();
    // The caller continues first, and listeners hear of the Hide afterwards.
    if (auto callback = std::exchange(self->appOpenFinishCallback, nullptr)) callback();
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::AppOpen);
}

}  // namespace Quorin
