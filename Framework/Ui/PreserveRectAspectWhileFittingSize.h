#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

enum class FitDimension : std::int32_t { Width = 0, Height = 1 };

// When it starts (one frame later with fitDelayed), keeps its rectangle's aspect while its height
// (or width) takes that of its parent, or of the design canvas matched to the screen's height. A
// rectangle without an aspect (a side of 0) is left alone.
class PreserveRectAspectWhileFittingSize : public engine::Component {
public:
    FitDimension sizeToFit = FitDimension::Width;
    bool fitDelayed = true;
    bool matchFromParent = true;

    void fit();

protected:
    void onFirstFrame() override;

private:
    static engine::Routine fitNextFrame(PreserveRectAspectWhileFittingSize* self);
};

}  // namespace Quorin
