/*
 * Exercises the path from a class name to a typed native result: a NativeClass is registered under
 * a name, looked up as a handle, and called through it, with Echo standing in for the native side.
 * Failed lookups, unknown members and results of the wrong kind all surface as NativeCallError.
 * The reverse direction, native code calling back, goes through a NativeProxy.
 */
#include "Engine/NativeBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace {

class Echo final : public NativeClass {
public:
    std::vector<std::string> calls;
    NativeValue callStatic(const std::string& method, const std::vector<NativeValue>& args) override {
        calls.push_back(method);
        if (method == "truth") return true;
        if (method == "text") return std::string("t");
        if (method == "none") return {};
        if (method == "first") return args.empty() ? NativeValue() : args[0];
        throw NativeCallError("no method " + method);
    }
    NativeValue getStatic(const std::string& field) override {
        if (field == "activity") return NativeObject{"Activity", std::make_shared<int>(1)};
        if (field == "nothing") return {};
        throw NativeCallError("no field " + field);
    }
};

struct BridgeTest : ::testing::Test {
    // Registrations are static and outlive a test, so the name is freed here; the missing-class
    // test relies on finding it unregistered.
    void TearDown() override { NativeBridge::unregisterClass("test.Echo"); }
};

}  // namespace

TEST_F(BridgeTest, MissingClassThrowsToTheCaller) {
    EXPECT_THROW(NativeBridge::findClass("test.Echo"), NativeCallError);
}

TEST_F(BridgeTest, CallsByNameCheckTheResultKind) {
    auto echo = std::make_shared<Echo>();
    NativeBridge::registerClass("test.Echo", echo);
    NativeClassHandle h = NativeBridge::findClass("test.Echo");
    EXPECT_TRUE(h.callStaticBool("truth"));
    EXPECT_EQ(h.callStaticString("text"), "t");
    // An empty result is a valid answer for a string call and becomes nullopt, while a bool result
    // throws, as checked below.
    EXPECT_EQ(h.callStaticString("none"), std::nullopt);
    EXPECT_EQ(h.callStaticString("first", {std::string("arg")}), "arg");
    EXPECT_THROW(h.callStaticBool("text"), NativeCallError);
    EXPECT_THROW(h.callStaticString("truth"), NativeCallError);
    EXPECT_THROW(h.callStatic("missing"), NativeCallError);
    // ASSERT rather than EXPECT, because the next line dereferences the optional result.
    ASSERT_TRUE(h.getStaticObject("activity"));
    EXPECT_EQ(h.getStaticObject("activity")->className, "Activity");
    EXPECT_FALSE(h.getStaticObject("nothing"));
    EXPECT_THROW(h.getStaticObject("truth"), NativeCallError);

    // A held handle keeps its class through unregistration; a new lookup fails.
    NativeBridge::unregisterClass("test.Echo");
    EXPECT_TRUE(h.callStaticBool("truth"));
    EXPECT_THROW(NativeBridge::findClass("test.Echo"), NativeCallError);
}

TEST_F(BridgeTest, ProxyDeliversMethodAndArguments) {
    std::string got;
    auto proxy = std::make_shared<NativeProxy>("Listener", [&](const std::string& m, const std::vector<NativeValue>& a) {
        // Both accesses are checked: at() throws on an empty list and std::get on another type, so
        // the argument must be passed as exactly std::int32_t.
        got = m + ":" + std::to_string(std::get<std::int32_t>(a.at(0)));
    });
    NativeValue boxed = proxy;
    std::get<std::shared_ptr<NativeProxy>>(boxed)->invoke("onFailed", {std::int32_t{2}});
    EXPECT_EQ(got, "onFailed:2");
}

}  // namespace engine
