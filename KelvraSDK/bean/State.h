#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KelvraSDKNS {

// The failure record of nearly every account, shop and payment operation; also the transaction
// status push, the privacy-form result and a share failure.
struct State {
    std::int32_t code = 0;
    std::string msg;

    State() = default;
    State(std::int32_t code, std::string msg) : code(code), msg(std::move(msg)) {}
    template <class V>
    void fields(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

// Success of sign-out.
struct SignOutResult {
    std::int32_t code = 0;
    std::string msg;

    SignOutResult() = default;
    SignOutResult(std::int32_t code, std::string msg) : code(code), msg(std::move(msg)) {}
    template <class V>
    void fields(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

// The native SDK's report that it finished initializing.
struct InitSuccessResult {
    bool isSuccess = false;
    std::string msg;

    // None for an empty text or one the reader rejects (the reason in `error` when given).
    static std::optional<InitSuccessResult> FromJson(std::string_view text, std::string* error = nullptr);
    std::string ToJson() const;
    template <class V>
    void fields(V& v) {
        v("isSuccess", isSuccess);
        v("msg", msg);
    }
};

}  // namespace KelvraSDKNS
