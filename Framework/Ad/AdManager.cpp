#include "Framework/Ad/AdManager.h"

#include "Engine/SceneObject.h"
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

}  // namespace Quorin
