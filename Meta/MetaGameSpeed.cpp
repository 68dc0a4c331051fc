/*
 * A click changes only the session's time scale; the label follows through the time-scale event,
 * apart from one draw on the first frame.
 */
#include "Meta/MetaGameSpeed.h"

#include <cmath>

#include "Engine/Log.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/GameSession.h"

namespace Quorin {

void MetaGameSpeed::onFirstFrame() {
    if (GameSession::isClaimedSpeedBoostPermanently()) {
        maxGameSpeed_ = kBoostCap;
        speedStep_ = kBoostStep;
    } else {
        maxGameSpeed_ = kBaseCap;
        speedStep_ = kBaseStep;
    }
    drawLabel();
}

void MetaGameSpeed::onClick() {
    // With cap 2 and step 0.5, a press at 1.5 gives 2, and the next would give 2.5, so it wraps to
    // 1.
    const float next = GameSession::timeScale() + speedStep_;
    GameSession::setTimeScale(next > maxGameSpeed_ ? 1.0f : next);
}

void MetaGameSpeed::setMaxGameSpeed(float speed) {
    // The negated test also refuses NaN, for which speed > 0 is false; isfinite refuses infinity.
    if (!(speed > 0) || !std::isfinite(speed)) {
        engine::Log::error("MetaGameSpeed", "speed cap " + std::to_string(speed) + " refused");
        return;
    }
    // The running speed stays as it is until the next click, even if it is above the new cap.
    maxGameSpeed_ = speed;
    speedStep_ = speed == kBaseCap ? kBaseStep : kBoostStep;
}

void MetaGameSpeed::drawLabel() {
    engine::Text* label = textSpeed.get();
    if (!label) return;
    const float scale = GameSession::timeScale();
    label->text = StringUtility::FormatString(kSpeedFormat, scale);
    label->enableVertexGradient = true;
    // Exact comparison works because 1, 1.5 and 2 have exact float values; any other scale falls
    // through to the x3 gradient.
    if (scale == 0 || scale == 1)
        label->colorGradient = x1TextColor;
    else if (scale == 1.5f)
        label->colorGradient = x1_5TextColor;
    else if (scale == 2)
        label->colorGradient = x2TextColor;
    else
        label->colorGradient = x3TextColor;
}

}  // namespace Quorin
