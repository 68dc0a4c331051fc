/*
 * Offers the boost popup through the director, which pauses the battle, and applies the boost from
 * the popup's callback; the pause button simply opens its own popup.
 */
#include "Meta/UiButtonSpeedBoost.h"

#include "Engine/SceneObject.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/GameSession.h"
#include "Meta/MetaGameSpeed.h"
#include "Popup/PopupGameSpeedBoost.h"

namespace Quorin {

void UiButtonSpeedBoost::onFirstFrame() {
    if (GameSession::isClaimedSpeedBoostPermanently() && owner()) engine::SceneObject::destroy(owner());
}

void UiButtonSpeedBoost::onClick() {
    GcBastovar* director = GcBastovar::instance();
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!director || !hub) return;
    // The callback may run after this button is gone, so it holds a handle and then does nothing.
    engine::Handle<UiButtonSpeedBoost> self(this);
    director->showPopupWithPausing(hub->showPopupGameSpeedBoost([self] {
        if (self) self->applyBoost();
    }));
}

void UiButtonSpeedBoost::applyBoost() {
    GameSession::increaseSpeedBoostAppliedCount();
    if (MetaGameSpeed* speed = MetaGameSpeed::instance()) speed->setMaxGameSpeed(MetaGameSpeed::kBoostCap);
    GameSession::setTimeScale(MetaGameSpeed::kBoostCap);
    // Comes last, because destroying the owner takes this component with it.
    if (owner()) engine::SceneObject::destroy(owner());
}

void UiIngamePause::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupGamePaused();
}

}  // namespace Quorin
