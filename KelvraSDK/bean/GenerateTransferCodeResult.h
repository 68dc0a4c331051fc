#pragma once

#include <cstdint>
#include <string>

namespace KelvraSDKNS {

// A newly made transfer code: a secret that moves the account, never logged in the clear.
struct GenerateTransferCodeResult {
    std::string transferCode;

    GenerateTransferCodeResult() = default;
    explicit GenerateTransferCodeResult(std::string transferCode) : transferCode(std::move(transferCode)) {}
    template <class V>
    void fields(V& v) {
        v("transferCode", transferCode);
    }
};

// The account a bound transfer code belongs to.
struct GetBindTransferCodeResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;

    GetBindTransferCodeResult() = default;
    GetBindTransferCodeResult(std::string gameId, std::int64_t gameAccountId)
        : gameId(std::move(gameId)), gameAccountId(gameAccountId) {}
    template <class V>
    void fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
    }
};

// Success of binding a transfer code.
struct BindTransferCodeResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;

    BindTransferCodeResult() = default;
    BindTransferCodeResult(std::string gameId, std::int64_t gameAccountId)
        : gameId(std::move(gameId)), gameAccountId(gameAccountId) {}
    template <class V>
    void fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
    }
};

}  // namespace KelvraSDKNS
