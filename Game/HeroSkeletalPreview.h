#pragma once

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Object.h"
#include "Engine/SkeletonAnimation.h"

namespace Quorin {

// The component on the root of each hero model template, in battle and in the lobby: plays the
// idle animation, and on a tap one of the attack animations before going back to idle.
class HeroSkeletalPreview : public engine::Component, public engine::PointerClickHandler {
public:
    std::string animIdle;
    std::vector<std::string> listAnimAttack;
    std::vector<engine::Handle<engine::SkeletonAnimation>> listSkeleton;

    // One attack drawn uniformly, not looping, on track 0 of every skeleton, with the idle loop
    // queued after it.
    void showAnimAttack();
    // The idle loop on track 0 of every skeleton.
    void showAnimIdle();

    void onPointerClick(const engine::PointerEvent&) override { showAnimAttack(); }
};

}  // namespace Quorin
