/*
 * Runs a timed loading screen as a coroutine, then hands over to the lobby scene or, on the first
 * run, to a story popup. onFirstFrame starts loadObjects, which ends by calling enterGame; the
 * store event only sets isIapLoaded, which the coroutine polls once a frame. The fade into the
 * story and the fade on destruction share fadeRootCanvas, whose tweens target the canvas group so
 * that the later one can replace the earlier.
 */
#include "Framework/Utility/LoadingScene.h"

#include <string>

#include "Engine/Application.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Slider.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/SceneNames.h"
#include "Framework/Utility/SettingsStore.h"

namespace Quorin {

float LoadingScene::getLoadingTime() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhone ? 10.0f : 5.0f;
}

void LoadingScene::onCreate() {
    // The canvas has to outlive this scene, because onDestroy starts a fade that runs after the
    // loader itself is gone.
    if (engine::CanvasGroup* root = rootCanvas.get()) root->owner()->markPersistent();
}

void LoadingScene::onEnable() { EventListening::StartEventListener<IapItemLoadedEvent>(this); }

void LoadingScene::onDisable() { EventListening::StopEventListener<IapItemLoadedEvent>(this); }

void LoadingScene::onFirstFrame() {
    startRoutine(loadObjects(this));
    if (engine::Slider* bar = loadingBar.get()) bar->setValue(0);
}

engine::Routine LoadingScene::loadObjects(LoadingScene* self) {
    // isIapLoaded is not looked at here, so an early store event cannot skip an activation. The
    // wait follows the last object too: 20 objects take about 2 s before the bar starts to move.
    for (std::size_t i = 0; i < self->objectsToLoad.size(); ++i) {
        if (engine::SceneObject* object = self->objectsToLoad[i].get()) object->setActive(true);
        co_await engine::wait::seconds(kObjectInterval);
    }
    const float loadingTime = getLoadingTime();
    float timeToEnterGame = loadingTime;
    co_await engine::wait::nextFrame();
    for (;;) {
        timeToEnterGame -= engine::Time::deltaTime();
        engine::Slider* bar = self->loadingBar.get();
        // With 5 s in total and 2 s left this gives (5 - 2) / 5 = 0.6. The last step can overshoot
        // 1, so the exit branch sets exactly 1.
        if (bar) bar->setValue((loadingTime - timeToEnterGame) / loadingTime);
        if (timeToEnterGame < 0 || self->isIapLoaded) {
            if (bar) bar->setValue(1);
            self->enterGame();
            co_return;
        }
        co_await engine::wait::nextFrame();
    }
}

void LoadingScene::enterGame() {
    engine::Trace::line("loading: enter game frame " + std::to_string(engine::Time::frameCount()));
    Device::setScreenOrientation(Device::designOrientation);
    // Calling an empty std::function throws, so an unset countLogin is skipped.
    if (countLogin) countLogin();
    if (SettingsStore::hasPresentedTutorial()) {
        // No overlay: the loading screen covers the wait until the main scene replaces this one.
        engine::SceneManager::loadAsync(std::string(SceneNames::lobby));
        return;
    }
    SettingsStore::setPresentedTutorial();
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupStory();
    // The faded canvas object is kept here; onDestroy removes it later.
    fadeRootCanvas(kStoryFadeSeconds, false);
}

void LoadingScene::onDestroy() { fadeRootCanvas(kLeaveFadeSeconds, true); }

void LoadingScene::fadeRootCanvas(float seconds, bool destroyAfter) {
    engine::CanvasGroup* group = rootCanvas.get();
    if (!group) return;
    // The leaving fade takes over from a story fade still under way.
    engine::Tweens::kill(group);
    // The callbacks hold handles and not `this`, since the loader may be destroyed while the tween
    // still runs.
    engine::Handle<engine::CanvasGroup> handle = group;
    engine::Handle<engine::SceneObject> object = group->owner();
    auto tween = engine::Tweens::to([handle] { return handle ? handle->alpha : 0.0f; },
                                    [handle](float a) {
                                        if (handle) handle->alpha = a;
                                    },
                                    0.0f, seconds)
                     .setTarget(group)
                     .setLink(object);
    if (destroyAfter) {
        tween.onComplete([object] {
            if (object) engine::SceneObject::destroy(object.get());
        });
    }
}

void LoadingScene::consentAgreed() {
    engine::PrefStore::setInt(std::string(kConsentKey), 1);
    engine::PrefStore::save();
}

void LoadingScene::consentDenied() {
    engine::PrefStore::setInt(std::string(kConsentKey), 0);
    engine::PrefStore::save();
}

}  // namespace Quorin
