#pragma once

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's free-ad tickets, with a red dot that the lobby switches.
class UiResourceFreeAdTicket : public UiResource<UiResourceFreeAdTicket> {
public:
    engine::Handle<engine::SceneObject> redNotice;

    int getValue() const override;
    // Opens the free-ad-ticket popup.
    void onClick() override;
    void setRedNoticeActive(bool isActive);

protected:
    // The store redraws this kind from now on.
    void onCreate() override;
};

}  // namespace Quorin
