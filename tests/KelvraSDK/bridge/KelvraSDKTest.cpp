#include "KelvraSDK/bridge/KelvraSDK.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/ContentFiles.h"
#include "Engine/MainThreadQueue.h"
#include "Engine/PrefStore.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "KelvraSDK/bridge/KelvraSDKCallback.h"
#include "KelvraSDK/bridge/KelvraSDKConfig.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"
#include "tests/Engine/LogCapture.h"

namespace KelvraSDKNS {

using engine::SceneObject;

namespace {

constexpr double kFrame = 1.0 / 60;

struct SdkFacadeTest : ::testing::Test {
    void SetUp() override {
        engine::MainThreadQueue::clear();
        native = KelvraSDKNativeStandIn::install();
        // The test's name is part of the folder, so different tests never share files.
        dir = std::filesystem::temp_directory_path() /
              ("kelvrasdk-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since a stale file would change which
        // configuration is found.
        std::filesystem::remove_all(dir);
        // An output stream does not create folders, so this one must exist before a file is
        // written into it.
        std::filesystem::create_directories(dir / "kelvrasdk");
        previousRoot = engine::ContentFiles::root();
        engine::ContentFiles::setRoot(dir.string());
    }
    void TearDown() override {
        KelvraSDKNativeStandIn::uninstall();
        // The root goes back to its old value before the folder is deleted, so it never points at
        // a missing folder.
        engine::ContentFiles::setRoot(previousRoot);
        std::filesystem::remove_all(dir);
        engine::MainThreadQueue::clear();
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    KelvraSDK* makeSdk(std::optional<std::string> configText = std::nullopt) {
        Handle holder = SceneObject::create("SDK");
        // While the holder is inactive the new component does not wake up, so the text is in place
        // before the component can look at it. Without a text the configuration files are searched
        // instead.
        holder->setActive(false);
        auto* sdk = holder->addComponent<KelvraSDK>();
        sdk->configText = std::move(configText);
        holder->setActive(true);
        return sdk;
    }
    // The configuration texts sent to the native side, in call order. An empty result means that
    // initialization was never attempted.
    std::vector<std::string> initTexts() const {
        std::vector<std::string> out;
        for (const auto& c : native->callsOf("initWithConfig")) out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }
    using Handle = engine::Handle<SceneObject>;
    std::shared_ptr<KelvraSDKNativeStandIn> native;
    std::filesystem::path dir;
    std::string previousRoot;
    engine::test::LogCapture log;
};

// Counts callback components on children of the expected name, not the children themselves. A
// child without the component adds 0, and one with two adds 2.
std::size_t callbackObjects(const SceneObject& sdk) {
    std::size_t n = 0;
    for (SceneObject* c : sdk.children())
        if (c->name() == kCallbackObjectName) n += c->getComponents<KelvraSDKCallback>().size();
    return n;
}

}  // namespace

TEST_F(SdkFacadeTest, ASecondFacadeRemovesItselfAndInitRunsOnce) {
    KelvraSDK* first = makeSdk(std::string("cfg"));
    engine::Runtime::step(kFrame);
    Handle second = SceneObject::create("SDK2");
    second->addComponent<KelvraSDK>()->configText = std::string("other");
    // The duplicate is switched off at once, but its object is destroyed only in a later frame, so
    // setting its text above is still allowed.
    EXPECT_FALSE(second->activeSelf());
    engine::Runtime::stepFrames(3, kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(KelvraSDK::instance(), first);
    EXPECT_TRUE(first->owner()->isPersistent());
    EXPECT_EQ(initTexts(), std::vector<std::string>{"cfg"});  // the text goes unchanged
    EXPECT_EQ(callbackObjects(*first->owner()), 1u);
}

TEST_F(SdkFacadeTest, AnExistingCallbackObjectIsReused) {
    Handle holder = SceneObject::create("SDK");
    holder->setActive(false);
    // Made without the callback component and before the SDK component. The facade has to find the
    // child by its name and add what is missing, rather than create a second child.
    SceneObject::create(kCallbackObjectName, holder.get());
    holder->addComponent<KelvraSDK>()->configText = std::string("cfg");
    holder->setActive(true);
    engine::Runtime::step(kFrame);
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_EQ(callbackObjects(*holder), 1u);
}

TEST_F(SdkFacadeTest, ConfigurationFilesAreTriedInOrder) {
    struct Case {
        std::vector<std::pair<int, std::string>> files;  // index into configFileNames, text
        std::vector<std::string> expected;
    };
    // The first case shows surrounding whitespace being trimmed. In the third, the HTML page at
    // index 0 is passed over, index 1 does not exist, and index 2 is used with its byte order mark
    // removed. The last has no file at all.
    const Case cases[] = {
        {{{1, "  \n{\"second\":1}\t "}}, {"{\"second\":1}"}},
        {{{0, ""}, {1, "{\"second\":1}"}}, {}},  // the first present but empty stops the search
        {{{0, "<html>error</html>"}, {2, "\xEF\xBB\xBF{\"third\":1}"}}, {"{\"third\":1}"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        for (const char* name : KelvraSDKConfig::configFileNames) std::filesystem::remove(dir / name);
        for (const auto& [i, text] : c.files) write(KelvraSDKConfig::configFileNames[i], text);
        // Removes the SDK object of the previous case. Otherwise the new one would count as a
        // second facade and remove itself.
        engine::Runtime::reset();
        native->clearCalls();
        log.lines.clear();
        makeSdk();
        engine::Runtime::stepFrames(3, kFrame);
        EXPECT_EQ(initTexts(), c.expected);
        // One message when no configuration was found and none otherwise, so passing over the HTML
        // page is not reported.
        EXPECT_EQ(log.lines.size(), c.expected.empty() ? 1u : 0u);
    }
}

TEST_F(SdkFacadeTest, InitDelegateRunsWhenTheReportComesOrAtOnceAfterIt) {
    KelvraSDK* sdk = makeSdk(std::string("cfg"));
    std::vector<std::string> got;
    // Registered before any report, so it has to wait; the frame stepped next does not trigger it.
    sdk->setInitSuccessDelegate([&](const InitSuccessResult* r) { got.push_back(r ? r->msg : "none"); });
    engine::Runtime::step(kFrame);
    EXPECT_TRUE(got.empty());
    engine::Runtime::broadcastPause(true);  // before initialization: nothing reaches the native side
    EXPECT_TRUE(native->callsOf("onPause").empty());
    InitSuccessResult r;
    r.isSuccess = true;
    r.msg = "ready";
    sdk->initSuccess(&r);
    // The result has been kept, so this delegate is called during registration. The first one is
    // not called again, which leaves exactly two entries.
    sdk->setInitSuccessDelegate([&](const InitSuccessResult* res) { got.push_back("late " + res->msg); });
    EXPECT_EQ(got, (std::vector<std::string>{"ready", "late ready"}));
    // The same broadcast that was swallowed earlier now goes through, once for the pause and once
    // for the resume.
    engine::Runtime::broadcastPause(true);
    engine::Runtime::broadcastPause(false);
    EXPECT_EQ(native->callsOf("onPause").size(), 1u);
    EXPECT_EQ(native->callsOf("onResume").size(), 1u);
}

TEST_F(SdkFacadeTest, RemoteConfigurationWaitersAndCache) {
    KelvraSDK* sdk = makeSdk(std::string("cfg"));
    std::vector<std::string> got;
    // Registered before any fetch has finished, so this waiter and the next are kept. The digit
    // recorded after the letter is the success flag.
    sdk->getRemoteConfigAsync([&](const OnlineConfigResult& r) { got.push_back("a" + std::to_string(r.isSuccess)); });
    sdk->getRemoteConfigAsync([&](const OnlineConfigResult& r) { got.push_back("b" + std::to_string(r.isSuccess)); });
    EXPECT_TRUE(got.empty());
    OnlineConfigResult failed;
    sdk->fetchComplete(failed);
    EXPECT_EQ(sdk->getRemoteConfigSync(), nullptr);
    // A fetch has already finished, so "c" is answered at once with the stored failure and is not
    // kept as a waiter.
    sdk->getRemoteConfigAsync([&](const OnlineConfigResult& r) { got.push_back("c" + std::to_string(r.isSuccess)); });
    OnlineConfigResult ok;
    ok.isSuccess = true;
    ok.data = std::vector<OnlineParamPair>{{"k", "v"}};
    sdk->fetchComplete(ok);
    // The failed fetch gives a0 and b0, and the late request gives c0. The successful fetch then
    // calls only the two kept waiters again, giving a1 and b1.
    EXPECT_EQ(got, (std::vector<std::string>{"a0", "b0", "c0", "a1", "b1"}));
    ASSERT_NE(sdk->getRemoteConfigSync(), nullptr);
    EXPECT_EQ(sdk->getRemoteConfigSync()->at(0).value, "v");
}

TEST_F(SdkFacadeTest, AttributionListenerIsCalledOncePerProcessFromTheCacheOnly) {
    AttributionStore& store = AttributionStore::GetInstance();
    // The store is a singleton that remembers having called its listener, so an earlier test could
    // otherwise suppress the call counted here.
    store.resetForTest();
    engine::PrefStore::setString(AttributionStore::kPrefKey, R"({"network":"organic"})");
    int calls = 0;
    std::string network;
    store.SetAttributionInfoListener([&](const AttributionInfo* a) {
        ++calls;
        network = a ? a->network : "none";
    });
    EXPECT_EQ(calls, 0);  // only in the preference store
    // Reading loads the stored text into memory but does not notify. The listener runs only with
    // the CallOnce below.
    ASSERT_NE(store.GetAttributionInfo(), nullptr);
    EXPECT_EQ(calls, 0);
    store.CallOnce();
    store.CallOnce();
    AttributionInfo later;
    later.network = "paid";
    // The one call has been spent, so neither new data nor a new listener triggers another: the
    // count stays 1 and the network "organic".
    store.SetAttributionInfo(&later);
    store.SetAttributionInfoListener([&](const AttributionInfo*) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(network, "organic");

    store.resetForTest();
    engine::PrefStore::setString(AttributionStore::kPrefKey, "{not json");
    EXPECT_EQ(store.GetAttributionInfo(), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);  // reported, nothing cached
    // The preference store is not part of the fixture's cleanup, so the broken text must be
    // removed here.
    engine::PrefStore::deleteKey(AttributionStore::kPrefKey);
    store.resetForTest();
}

TEST_F(SdkFacadeTest, PaySuccessSendsSevenParametersInOrder) {
    KelvraSDK* sdk = makeSdk(std::string("cfg"));
    // The date is fixed at the epoch to keep the input constant. No frame is stepped, since the
    // event goes to the native side within the call.
    sdk->LogPaySuccess("store", "tx", "pid", std::chrono::system_clock::from_time_t(0), 0.99, "$0.99", "USD");
    const std::string sent = std::get<std::string>(native->callsOf("Log").at(0).args.at(0));
    // The ordered variant keeps the keys as they were sent. The default JSON type sorts them,
    // which would hide a wrong order.
    auto json = nlohmann::ordered_json::parse(sent);
    EXPECT_EQ(json["eventName"], KelvraSDK::kPaySuccessEvent);
    std::vector<std::string> keys;
    for (auto it = json["params"].begin(); it != json["params"].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"store", "transaction_id", "product_id", "purchase_date", "currency",
                                              "price_string", "price"}));
    // The price is sent as text, not as a JSON number.
    EXPECT_EQ(json["params"]["price"], "0.99");
}

}  // namespace KelvraSDKNS
