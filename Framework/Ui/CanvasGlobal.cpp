/*
 * Holds the parts of the popup hub that need no popup type: template loading, cache lookup, the
 * local touch blocker, the one-time tutorial and the dialogs. The cache is the shared state:
 * openPopupInternal fills it, liveCached filters it, and the blocker is worked out from it. Cached
 * objects are held by handle, so each reader checks that the object still exists. The dialogs go
 * through the same open path and then receive their texts and a new listener.
 */
#include "Framework/Ui/CanvasGlobal.h"

#include <utility>

#include "Engine/CanvasGroup.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/CanvasLocal.h"
#include "Framework/Ui/Dialog.h"
#include "Framework/Ui/DialogListener.h"
#include "Framework/Ui/Toast.h"
#include "Framework/Ui/TutorialDirector.h"

namespace Quorin {

namespace {
constexpr std::string_view kLogTopic = "CanvasGlobal";

// Wraps a fixed name as the custom id, which then serves as both cache key and template name.
std::optional<std::string> key(std::string_view id) { return std::string(id); }
}  // namespace

// Leading slashes are dropped so the join has exactly one: "/DialogOneButton" gives
// "Popups/DialogOneButton".
std::string CanvasGlobal::popupPath(std::string_view name) {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    return std::string(kFolderPopup) + "/" + std::string(name);
}

void CanvasGlobal::onCreate() {
    SingletonBehaviour::onCreate();
    // A later copy stops here and leaves the transition's group alone.
    if (instance() != this) return;
    if (engine::CanvasGroup* group = groupSceneTransition.get()) group->owner()->setActive(false);
}

engine::SceneObject& CanvasGlobal::loadPopupTemplate(const std::string& path) {
    engine::Handle<engine::SceneObject> original;
    // An unknown path and a load that yields an empty handle both end in the same exception, so
    // callers always get a valid reference.
    if (engine::TemplateStore::has(path)) original = engine::TemplateStore::load(path);
    if (!original) throw PopupTemplateError("no popup template at '" + path + "'");
    return *original;
}

engine::SceneObject* CanvasGlobal::liveCached(const std::string& key) const {
    auto it = GOCache->find(key);
    if (it == GOCache->end()) return nullptr;
    engine::SceneObject* object = it->second.get();
    // One destroyed in this frame is removed at its end: reusing it would lose the popup.
    return object && !object->isDestroyPending() ? object : nullptr;
}

void CanvasGlobal::clearPopupCache(const std::string& id) {
    if (!id.empty()) GOCache->erase(id);
}

void CanvasGlobal::turnOnLocalRaycastBlocker() {
    if (CanvasLocal* local = CanvasLocal::instance()) local->setRaycastBlockerEnabled(true);
}

// Asks for activity in the hierarchy, so a popup under an inactive parent does not count as shown.
bool CanvasGlobal::hasShownPopup() const {
    for (const auto& [id, handle] : *GOCache)
        if (const engine::SceneObject* object = handle.get(); object && object->activeInHierarchy()) return true;
    return false;
}

// The closing popup may still be active at this point, so it is left out by address. With A and B
// open, closing A finds B and keeps the blocker on; closing B when it is alone turns it off. Null
// leaves nothing out. Popups with preventCaching are not in the cache and do not count.
void CanvasGlobal::checkToTurnOffLocalRaycastBlocker(engine::SceneObject* closingPopup) {
    CanvasLocal* local = CanvasLocal::instance();
    if (!local) return;
    bool anyOpen = false;
    for (const auto& [id, handle] : *GOCache) {
        const engine::SceneObject* object = handle.get();
        if (object && object != closingPopup && object->activeSelf()) {
            anyOpen = true;
            break;
        }
    }
    local->setRaycastBlockerEnabled(anyOpen);
}

void CanvasGlobal::showToast(const std::string& message, float lifeTime) {
    if (Toast* t = toast.get()) t->show(message, lifeTime);
}

engine::SceneObject* CanvasGlobal::instanceTransform() {
    CanvasGlobal* hub = instance();
    return hub ? hub->canvasTransform.get() : nullptr;
}

bool CanvasGlobal::loadOneTimeTutorial(const std::string& resourceName, float delay, engine::SceneObject* parent,
                                       std::function<void(TutorialDirector*)> onStart,
                                       std::function<void()> onEndedOrSkipped) {
    CanvasGlobal* hub = instance();
    if (!hub) {
        engine::Log::error(kLogTopic, "no popup hub to show the tutorial '" + resourceName + "'");
        return false;
    }
    if (engine::PrefStore::getInt(resourceName) > 0) return false;
    // Marked and saved before the delay starts, so a second call during the wait returns false.
    // The mark stays even if the routine later creates nothing.
    engine::PrefStore::setInt(resourceName, 1);
    engine::PrefStore::save();
    // The parent is passed on as a handle because it may be destroyed during the delay. An empty
    // handle alone could not tell that from no parent given, hence the separate flag.
    hub->startRoutine(createTutorialDelayed(resourceName, delay, engine::Handle<engine::SceneObject>(parent),
                                            parent != nullptr, std::move(onStart), std::move(onEndedOrSkipped)));
    return true;
}

// Parameters are taken by value: the coroutine resumes after its caller has returned, when
// references could dangle.
engine::Routine CanvasGlobal::createTutorialDelayed(std::string resourceName, float delay,
                                                    engine::Handle<engine::SceneObject> parent, bool hasParent,
                                                    std::function<void(TutorialDirector*)> onStart,
                                                    std::function<void()> onEndedOrSkipped) {
    co_await engine::wait::realSeconds(delay);
    engine::SceneObject* under = hasParent ? parent.get() : instanceTransform();
    if (hasParent && !under) co_return;  // its parent went with its scene
    engine::Handle<engine::SceneObject> original;
    if (engine::TemplateStore::has(resourceName)) original = engine::TemplateStore::load(resourceName);
    // The component is checked on the template, before anything is instantiated, so a wrong
    // template leaves no stray object.
    if (!original || !original->getComponent<TutorialDirector>()) {
        engine::Log::error(kLogTopic, "no tutorial template at '" + resourceName + "'");
        co_return;
    }
    engine::Handle<engine::SceneObject> copy = engine::SceneObject::instantiate(*original, under);
    TutorialDirector* director = copy->getComponent<TutorialDirector>();
    // Set before onStart runs, so the end callback is in place if onStart ends the tutorial at
    // once.
    director->onTutEndedOrSkipped = std::move(onEndedOrSkipped);
    if (onStart) onStart(director);
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogOneButton(const std::string& title, const std::string& content,
                                                                  const std::string& button) {
    // No null check is needed: a missing or wrong template throws PopupTemplateError. The dialog
    // is already active and its Open() has run when the texts arrive.
    auto* dialog = openPopupInternal<Dialog>(key(kKeyDialogOneButton));
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(title, content, button, listener);
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogTwoButton(const std::string& title, const std::string& content,
                                                                  const std::string& buttonLeft,
                                                                  const std::string& buttonRight) {
    auto* dialog = openPopupInternal<Dialog>(key(kKeyDialogTwoButton));
    // A new listener for each call, as the dialog object itself may be reused from the cache.
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(title, content, buttonLeft, buttonRight, listener);
    return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmAdBooster(const std::string& textContent) {
    auto* dialog = openPopupInternal<Dialog>(key(kKeyDialogConfirmAdBooster));
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(std::string(kAdBoosterTitle), textContent, std::string(kAdBoosterButtonLeft),
                    std::string(kAdBoosterButtonRight), listener);
    return listener;
}

}  // namespace Quorin
