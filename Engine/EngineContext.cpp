#include "Engine/EngineContext.h"

#include "Engine/SceneObject.h"

namespace engine {

EngineContext::EngineContext() = default;

EngineContext::~EngineContext() {
    EngineContext* previous = current_;
    makeCurrent(this);
    Runtime::reset();
    makeCurrent(previous == this ? nullptr : previous);
}

EngineContext& EngineContext::fallback() {
    // Never destroyed: objects it holds at exit are ended by the host's own reset, and static
    // destructors may still read the clock or time.
    static auto* context = new EngineContext();
    current_ = context;
    Time::state_ = &context->time;
    return *context;
}

TimeState& Time::installed() { return EngineContext::current().time; }

void EngineContext::makeCurrent(EngineContext* context) {
    if (!context) context = &fallback();
    current_ = context;
    Time::state_ = &context->time;
}

}  // namespace engine
