#pragma once

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

// The lobby's rating prompt: 0.5 s (engine time) after the lobby starts, when the last battle was
// won and rating may be asked, the rating popup joins the popup queue and finishes when it closes.
// Otherwise nothing happens. Once per lobby start.
class ShowingRatingMeta : public engine::Component {
public:
    static constexpr double kDelaySeconds = 0.5;

protected:
    void onFirstFrame() override { startRoutine(coroutineQueingPopups(this)); }

private:
    static engine::Routine coroutineQueingPopups(ShowingRatingMeta* self);
};

}  // namespace Quorin
