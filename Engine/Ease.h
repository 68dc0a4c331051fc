#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves (Penner's equations): they map a tween's progress t in [0, 1] to eased progress.
// Every curve gives exactly 0 for t <= 0 and exactly 1 for t >= 1 (input outside [0, 1] is clamped).
// In curves start slowly, Out curves end slowly, InOut curves do both around t = 0.5.
// Back curves overshoot by the factor 1.70158 (InBack dips below 0, OutBack rises above 1).
// Elastic curves ring with a period of 0.3 (0.45 for InOutElastic); they too leave [0, 1] in between.
// Bounce curves use the 7.5625 / 2.75 bounce: OutBounce(0.5) = 0.765625.
enum class Ease : unsigned char {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased progress of `t` along `kind`.
float ease(Ease kind, float t);

// The curve named in content: "linear", or "in-", "out-" or "in-out-" followed by "sine", "quad",
// "cubic", "quart", "quint", "expo", "circ", "back", "elastic" or "bounce" ("in-quad"). Letter case
// is ignored; anything else is none, for the reader to report.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
