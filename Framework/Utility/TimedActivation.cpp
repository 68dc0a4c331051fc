#include "Framework/Utility/TimedActivation.h"

#include <algorithm>
#include <utility>

namespace Quorin {

TimedActivation::TimedActivation(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter)
    : timeGetter_(std::move(timeGetter)), deltaTimeGetter_(std::move(deltaTimeGetter)) {}

TimedActivation& TimedActivation::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    if (!isEnabled) {
        cooldown_ = 0;
        value = 0;
        endTime = 0;
        turnedOff();
    }
    return *this;
}

TimedActivation& TimedActivation::setOnActivateCallback(Action action) {
    onActivateCallback_ = std::move(action);
    return *this;
}

TimedActivation& TimedActivation::setOnDeactivateCallback(Action action) {
    onDeactivateCallback_ = std::move(action);
    return *this;
}

TimedActivation& TimedActivation::setId(int id) {
    id_ = id;
    return *this;
}

void TimedActivation::turnedOn(float valueBefore) {
    if (valueBefore == 0 && onActivateCallback_) onActivateCallback_();
}

void TimedActivation::turnedOff() {
    if (onDeactivateCallback_) onDeactivateCallback_();
    layerStacked_ = std::max(0, layerStacked_ - 1);
}

TimedActivation& TimedActivation::activateSkillStackedValue(float percent, float newEndTime) {
    if (!accepts(percent)) return *this;
    const float before = value;
    value += percent;
    endTime = newEndTime;
    ++layerStacked_;
    turnedOn(before);
    return *this;
}

TimedActivation& TimedActivation::activateSkillValidatedLonger(float percent, float newEndTime) {
    if (!accepts(percent) || !(newEndTime > endTime)) return *this;
    const float before = value;
    value = percent;
    endTime = newEndTime;
    layerStacked_ = 1;
    turnedOn(before);
    return *this;
}

TimedActivation& TimedActivation::activateSkillStackedTime(float percent, float duration) {
    if (!accepts(percent) || !timeGetter_) return *this;
    const float before = value;
    value = std::max(value, percent);
    endTime = std::max(endTime, now()) + duration;
    layerStacked_ = 1;
    turnedOn(before);
    return *this;
}

TimedActivation& TimedActivation::updateEndTime(float newEndTime) {
    if (isEnabled_ && isActivating()) endTime = newEndTime;
    return *this;
}

TimedActivation& TimedActivation::setCooldown(float newCooldown) {
    if (isEnabled_) cooldown_ = newCooldown;
    return *this;
}

TimedActivation& TimedActivation::updateCooldown(float amount) {
    cooldown_ += amount;
    return *this;
}

void TimedActivation::onFrame() {
    if (!timeGetter_ || !deltaTimeGetter_) return;
    if (value > 0 && endTime > 0 && now() > endTime) {
        value = 0;
        endTime = 0;
        turnedOff();
    }
    if (cooldown_ > 0) cooldown_ -= deltaTimeGetter_();
}

void TimedActivation::reset() {
    value = 0;
    endTime = 0;
    cooldown_ = 0;
    layerStacked_ = 0;
}

}  // namespace Quorin
