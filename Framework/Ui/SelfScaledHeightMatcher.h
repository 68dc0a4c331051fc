#pragma once

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

// One frame after it starts, stretches its height so that, at its own Y scale, it keeps the same
// margins to the top and bottom of the design canvas on this screen as it has on the design size.
class SelfScaledHeightMatcher : public engine::Component {
public:
    void match();

protected:
    void onFirstFrame() override;

private:
    static engine::Routine matchNextFrame(SelfScaledHeightMatcher* self);
};

}  // namespace Quorin
