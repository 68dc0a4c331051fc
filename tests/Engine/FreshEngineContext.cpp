#include <gtest/gtest.h>

#include <memory>

#include "Engine/EngineContext.h"

// Every test runs in an engine context of its own, made before its fixture and ended after it,
// so no object, routine, tween, input or clock setting of one test reaches the next.
namespace {

class FreshEngineContext : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        context_ = std::make_unique<engine::EngineContext>();
        engine::EngineContext::makeCurrent(context_.get());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { context_.reset(); }

    std::unique_ptr<engine::EngineContext> context_;
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineContext);
    return true;
}();

}  // namespace
