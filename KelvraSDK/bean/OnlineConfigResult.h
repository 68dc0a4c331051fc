#pragma once

#include <optional>
#include <string>
#include <vector>

// The remote-configuration records stand outside the bridge's namespace.

// One remote parameter; the value is always a text.
struct OnlineParamPair {
    std::string key;
    std::string value;

    template <class V>
    void fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

// The result of fetching the remote parameters; `data` has no list unless the text gives one.
struct OnlineConfigResult {
    bool isSuccess = false;
    std::optional<std::vector<OnlineParamPair>> data;

    template <class V>
    void fields(V& v) {
        v("isSuccess", isSuccess);
        v("data", data);
    }
};
