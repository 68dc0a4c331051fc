#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/NativeBridge.h"

namespace KelvraSDKNS {

// An in-process stand-in for the native SDK, for tests and the developer panel off the device:
// registered in the engine's bridge under the entry class's name (with the player class and its
// activity), it records every call, answers truth and text calls with the replies it was given,
// and answers requests with callback messages to the callback object, as the native side would.
// A method the native SDK does not have throws engine::NativeCallError, as a missing one would.
// Calls are recorded under a lock, so an answer may be sent from another thread.
class KelvraSDKNativeStandIn final : public engine::NativeClass {
public:
    struct Call {
        std::string method;
        std::vector<engine::NativeValue> args;
    };
    using Answer = std::function<void(KelvraSDKNativeStandIn&, const std::vector<engine::NativeValue>&)>;

    // Registers a fresh stand-in (replacing any earlier one) and returns it.
    static std::shared_ptr<KelvraSDKNativeStandIn> install();
    // Unregisters the stand-in: the native side is absent again.
    static void uninstall();

    std::vector<Call> calls() const;
    // The calls of one method, in order.
    std::vector<Call> callsOf(const std::string& method) const;
    void clearCalls();

    // The result of a method (a truth value or a text; null for an absent text).
    void reply(const std::string& method, engine::NativeValue value);
    // Runs when the method is called, after the call is recorded (typically sending messages).
    void answer(const std::string& method, Answer answer);
    // The method throws engine::NativeCallError with the message.
    void fail(const std::string& method, std::string message);
    // Answers the usual requests with success messages: initialization, automatic login, the
    // product list, payments (each started payment is then pushed as a purchase), consumption,
    // queries, the transfer code, sharing, the privacy form and the ads' readiness and events.
    void answerLikeADevice();

    // Sends one callback message to the callback object (delivered on the main thread).
    static void sendMessage(const std::string& name, const std::string& text);

    engine::NativeValue callStatic(const std::string& method, const std::vector<engine::NativeValue>& args) override;
    engine::NativeValue getStatic(const std::string& field) override;

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<std::string, engine::NativeValue> replies_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, std::string> failures_;
};

}  // namespace KelvraSDKNS
