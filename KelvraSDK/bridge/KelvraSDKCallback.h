#pragma once

#include <cstddef>
#include <string>

#include "Engine/Component.h"
#include "Engine/NativeMessages.h"
#include "Engine/Object.h"

namespace KelvraSDKNS {

// The receiver of the native SDK's callback messages, on the object named kCallbackObjectName
// under the SDK facade. Each of its 76 entry points (the message names, matched exactly) reads the
// record from the message's text and hands it to what a facade stored:
// - the 31 ad events and the remote-configuration result are handled at once, within the delivery;
//   an empty text there is dropped without calling a listener;
// - the other 44 go through the main-thread queue first and keep their order among themselves; an
//   empty text there calls the stored callback with no record.
// A text the reader rejects (bad JSON, a field of the wrong type) ends that message with an error
// on standard error and calls nothing; no stored callback or listener means nothing happens (after
// the at-once path's log line). Logged texts have their secrets masked; a text that is not a JSON
// record shows only its length. A text above kMaxMessageBytes, or a record holding a list (or an
// app-jump map) above kMaxListItems, is refused whole, reported on standard error: no legitimate
// message comes near either limit. Holds no state of its own.
class KelvraSDKCallback final : public engine::Component, public engine::MessageReceiver {
public:
    static constexpr std::size_t kMaxMessageBytes = 256 * 1024;
    static constexpr std::size_t kMaxListItems = 1000;

    // The receiver made last, or null; nothing reads it.
    static KelvraSDKCallback* instance() { return instance_.get(); }

    bool receiveMessage(const std::string& operation, const std::string& text) override;
    // How many entry points there are (for tests).
    static std::size_t entryPointCount();

protected:
    void onCreate() override { instance_ = engine::Handle<KelvraSDKCallback>(this); }

private:
    static inline engine::Handle<KelvraSDKCallback> instance_;
};

}  // namespace KelvraSDKNS
