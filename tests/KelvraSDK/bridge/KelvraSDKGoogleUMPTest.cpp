/*
 * Checks the consent component against a fake native wrapper: what it returns when the wrapper is
 * missing, and how native callbacks find their way to the caller's actions. The wrapper keeps the
 * listener proxy it was handed, and the tests invoke that proxy as the native side would. A
 * callback is only queued at that moment and runs in the next engine step, so each test steps a
 * frame before it looks at the results. The class registry and the message queue are shared by the
 * process and are cleaned up after each test.
 */
#include "KelvraSDK/bridge/KelvraSDKGoogleUMP.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/MainThreadQueue.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"
#include "tests/Engine/LogCapture.h"

namespace KelvraSDKNS {

using engine::NativeValue;

namespace {

// The consent wrapper's native side: keeps the listener it is given.
struct Wrapper final : engine::NativeClass {
    // Holds the proxy of the latest call that passed one. A test that needs an earlier proxy has
    // to copy it before the next call.
    std::shared_ptr<engine::NativeProxy> listener;
    std::vector<std::string> methods;
    NativeValue callStatic(const std::string& method, const std::vector<NativeValue>& args) override {
        methods.push_back(method);
        for (const NativeValue& a : args)
            if (auto* p = std::get_if<std::shared_ptr<engine::NativeProxy>>(&a)) listener = *p;
        // The one method with a real answer. The others return an empty value, which is enough for
        // calls whose result comes through the listener.
        if (method == "IsPrivacyOptionsRequired") return true;
        return {};
    }
    NativeValue getStatic(const std::string&) override { return {}; }
};

struct UmpTest : ::testing::Test {
    void SetUp() override { engine::MainThreadQueue::clear(); }
    void TearDown() override {
        // Runs after each test, including the one that registered no wrapper, so that the next
        // test never sees a leftover class.
        engine::NativeBridge::unregisterClass(KelvraSDKGoogleUMP::kWrapperClassName);
        KelvraSDKNativeStandIn::uninstall();
        engine::MainThreadQueue::clear();
    }
    engine::test::LogCapture log;
};

}  // namespace

TEST_F(UmpTest, MissingWrapperGivesDefaultsAndLogsTheError) {
    KelvraSDKGoogleUMP* ump = KelvraSDKGoogleUMP::instance();
    EXPECT_FALSE(ump->isPrivacyOptionsRequired());
    EXPECT_FALSE(ump->GetUMPParameters());
    EXPECT_NO_THROW(ump->DoInit({}, {}, {}));
    // Three calls, three errors: each failure is logged once and then replaced by a default, so
    // the caller sees no exception.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(UmpTest, GatherFailureFromAnotherThreadReachesTheActionOnTheMainThread) {
    KelvraSDKNativeStandIn::install();  // the player class with its activity
    auto wrapper = std::make_shared<Wrapper>();
    engine::NativeBridge::registerClass(KelvraSDKGoogleUMP::kWrapperClassName, wrapper);
    KelvraSDKGoogleUMP* ump = KelvraSDKGoogleUMP::instance();
    std::vector<std::string> got;
    ump->DoInit([&] { got.push_back("init"); }, {},
                [&](std::int32_t code, const std::string& msg) { got.push_back(std::to_string(code) + " " + msg); });
    ASSERT_TRUE(wrapper->listener);
    EXPECT_TRUE(ump->isPrivacyOptionsRequired());
    // Plays a native callback thread. The proxy may only queue here, since the actions write to a
    // vector owned by the main thread.
    std::thread native([&] {
        wrapper->listener->invoke("onInitSDK", {});
        wrapper->listener->invoke("onUMPGatherFailed", {std::int32_t{2}, std::string("no consent")});
    });
    // Joining before the check makes the next line meaningful: both callbacks have been delivered,
    // and still no action has run.
    native.join();
    EXPECT_TRUE(got.empty());
    engine::Runtime::step(1.0 / 60);
    // The actions run in the order the callbacks came in, and the failure's code and message
    // arrive unchanged.
    EXPECT_EQ(got, (std::vector<std::string>{"init", "2 no consent"}));
    EXPECT_TRUE(log.lines.empty());
}

// Each listener answers only its own interface: neither proxy reaches the other one's actions.
TEST_F(UmpTest, EachListenerRunsOnlyItsOwnActions) {
    KelvraSDKNativeStandIn::install();
    auto wrapper = std::make_shared<Wrapper>();
    engine::NativeBridge::registerClass(KelvraSDKGoogleUMP::kWrapperClassName, wrapper);
    KelvraSDKGoogleUMP* ump = KelvraSDKGoogleUMP::instance();
    std::vector<std::string> got;
    // Builds a failure action that records its label and the code, so "gather " with code 2
    // becomes "gather 2".
    auto failed = [&](const char* which) {
        return [&got, which](std::int32_t code, const std::string&) { got.push_back(which + std::to_string(code)); };
    };
    ump->DoInit([&] { got.push_back("init"); }, [&] { got.push_back("gathered"); }, failed("gather "));
    // Copied now because the privacy form call below replaces the wrapper's listener.
    const std::shared_ptr<engine::NativeProxy> init = wrapper->listener;
    ump->ShowPrivacyOptionsForm([&] { got.push_back("privacy"); }, failed("privacy "));
    const std::shared_ptr<engine::NativeProxy> privacy = wrapper->listener;
    ASSERT_TRUE(init && privacy);
    // Two foreign methods for the first proxy and three for the second make the five log lines
    // expected below. None of them may run an action.
    for (const char* method : {"onSuccess", "onFailed"}) init->invoke(method, {std::int32_t{1}, std::string()});
    for (const char* method : {"onInitSDK", "onUMPGatherSuccess", "onUMPGatherFailed"})
        privacy->invoke(method, {std::int32_t{1}, std::string()});
    engine::Runtime::step(1.0 / 60);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(log.lines.size(), 5u);

    // Now each proxy gets methods of its own interface. This shows that the silence above came
    // from the method names and not from proxies that had stopped working.
    init->invoke("onUMPGatherFailed", {std::int32_t{2}, std::string()});
    privacy->invoke("onFailed", {std::int32_t{3}, std::string()});
    privacy->invoke("onSuccess", {});
    engine::Runtime::step(1.0 / 60);
    EXPECT_EQ(got, (std::vector<std::string>{"gather 2", "privacy 3", "privacy"}));
}

TEST_F(UmpTest, CallbackWithoutAnInstanceMakesTheFallbackObjectAndCallsNothing) {
    KelvraSDKNativeStandIn::install();
    auto wrapper = std::make_shared<Wrapper>();
    engine::NativeBridge::registerClass(KelvraSDKGoogleUMP::kWrapperClassName, wrapper);
    // The success action must never run. It belongs to the instance that is destroyed below, and
    // the callback that arrives afterwards finds a new instance without it.
    KelvraSDKGoogleUMP::instance()->ShowPrivacyOptionsForm([] { FAIL(); }, {});
    ASSERT_TRUE(wrapper->listener);
    engine::Runtime::reset();  // the instance is gone with its object
    EXPECT_EQ(engine::SceneObject::findRoot(KelvraSDKGoogleUMP::kFallbackObjectName), nullptr);
    // The proxy outlives the component, so a late callback is possible. Handling it creates a
    // component on the fallback object during the next step.
    wrapper->listener->invoke("onSuccess", {});
    engine::Runtime::step(1.0 / 60);
    EXPECT_NE(engine::SceneObject::findRoot(KelvraSDKGoogleUMP::kFallbackObjectName), nullptr);

    // A second component made later removes its object.
    engine::Handle<engine::SceneObject> extra = engine::SceneObject::create("Extra");
    extra->addComponent<KelvraSDKGoogleUMP>();
    engine::Runtime::step(1.0 / 60);
    // The component on the fallback object is the instance by now, so the newcomer's whole object
    // is destroyed and the handle turns false.
    EXPECT_FALSE(extra);
}

}  // namespace KelvraSDKNS
