#pragma once

#include <string>

namespace engine {

// A component that takes named text messages from native code (the way a native library answers).
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    // Runs the operation of that name (names match exactly, case included) with the text; false
    // when the receiver has no such operation.
    virtual bool receiveMessage(const std::string& operation, const std::string& text) = 0;
};

// Delivery of a named text message to the operation of that name on a named scene object.
// - send may be called from any thread: it only queues the delivery on the main-thread queue
//   (MainThreadQueue), so messages are delivered on the main thread in the order sent.
// - deliver (main thread) finds the first object of that name that is active in the hierarchy,
//   among the scene's roots and then the persistent ones, each tree depth first, and offers the
//   message to each of its enabled components that is a MessageReceiver, in order.
// - No such object, or no component with that operation: an error on standard error
//   (Log::report), nothing else happens.
class NativeMessages {
public:
    static void send(std::string objectName, std::string operation, std::string text);
    // True when at least one component ran the operation.
    static bool deliver(const std::string& objectName, const std::string& operation, const std::string& text);
};

}  // namespace engine
