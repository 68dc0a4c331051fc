#include "Framework/Ad/AdManager.h"

#include "Engine/SceneObject.h"
#include "Framework/Ad/AdFormat.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {
constexpr float kSetupDelay = 0.1f;  // seconds after startupInit
}

AdManager* AdManager::instance() {
    if (!instance_) {
        engine::Handle<engine::SceneObject> obj = engine::SceneObject::create("AdManager");
        obj->markPersistent();
        instance_ = obj->addComponent<AdManager>();
    }
    return instance_.get();
}

void AdManager::startupInit() {
    StringUtility::scheduledCallback(kSetupDelay, [] {
        if (AdManager* manager = instance_.get()) manager->setupAds();
    });
}

bool AdManager::skipAllAds() {
    const InitScript* initScript = InitScript::instance();
    return initScript && initScript->skipAllAds;
}

bool AdManager::isRewardedAdReady() const { return skipAllAds(); }

void AdManager::showRewardedVideo(std::function<void(bool)> callback) {
    if (!isRewardedAdReady()) return;
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    startRoutine(rewardedAdCallbackAsync(std::move(callback), true));
}

engine::Routine AdManager::rewardedAdCallbackAsync(std::function<void(bool)> callback, bool isSuccess) {
    co_await engine::wait::nextFrame();
    if (callback) callback(isSuccess);
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded);
}

void AdManager::showInterstitialAd(std::function<void()> callback) {
    if (!isInterstitialAdReady()) return;
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
    startRoutine(interstitialAdCallbackAsync(std::move(callback)));
}

engine::Routine AdManager::interstitialAdCallbackAsync(std::function<void()> callback) {
    co_await engine::wait::nextFrame();
    if (callback) callback();
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial);
}

}  // namespace Quorin
