#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Slider;
}  // namespace engine

namespace Quorin {

// The loader of the first scene. From its first frame it activates objectsToLoad one every 0.1 s
// of game time, then fills loadingBar over getLoadingTime() (or until IapItemLoadedEvent is heard)
// and enters the game: the main scene is loaded in the background, except on the very first run,
// when the story is marked as presented and the story popup opens over the loading screen, which
// fades out over 0.5 s.
//
// rootCanvas's object survives scene loads (it must be a root apart from the loader's own): when
// the loader goes with its scene, the loading screen fades out over 0.3 s over the first frames of
// the next scene and is then destroyed.
class LoadingScene : public engine::Component, public EventListener<IapItemLoadedEvent> {
public:
    static constexpr std::string_view kConsentKey = "privacy.consent";
    static constexpr double kObjectInterval = 0.1;  // seconds, kept exact for the frame clock
    static constexpr float kStoryFadeSeconds = 0.5f;
    static constexpr float kLeaveFadeSeconds = 0.3f;

    // Authored.
    engine::Handle<engine::CanvasGroup> rootCanvas;
    engine::Handle<engine::Slider> loadingBar;
    std::vector<engine::Handle<engine::SceneObject>> objectsToLoad;  // inactive in the scene
    // Set by the scene's builder: counts the day's login (a quest step) as the game is entered.
    std::function<void()> countLogin;

    // Set when the store announces its product list: the bar fills at once.
    bool isIapLoaded = false;

    // Seconds: 10 on iOS, 5 elsewhere.
    static float getLoadingTime();
    void enterGame();

    // The privacy-consent controls: store 1 or 0 under kConsentKey and flush. Nothing reads it.
    void consentAgreed();
    void consentDenied();
    void onClickButtonAgreePrivacy() {}

    void OnEvent(IapItemLoadedEvent) override { isIapLoaded = true; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onDestroy() override;

private:
    static engine::Routine loadObjects(LoadingScene* self);
    void fadeRootCanvas(float seconds, bool destroyAfter);
};

}  // namespace Quorin
