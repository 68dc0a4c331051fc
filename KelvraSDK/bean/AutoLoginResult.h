#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KelvraSDKNS {

// The account records. `loginType` is the native side's own text, not the LoginType enumeration.

// Success of the automatic login.
struct AutoLoginResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;
    bool isNew = false;

    AutoLoginResult() = default;
    AutoLoginResult(std::string gameId, std::int64_t gameAccountId, std::string saveGameId, std::int64_t saveId,
                    std::string loginType, bool isNew)
        : gameId(std::move(gameId)), gameAccountId(gameAccountId), saveGameId(std::move(saveGameId)), saveId(saveId),
          loginType(std::move(loginType)), isNew(isNew) {}
    template <class V>
    void fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
        v("isNew", isNew);
    }
};

// Success of the login check.
struct CheckLoginResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;

    CheckLoginResult() = default;
    CheckLoginResult(std::string gameId, std::int64_t gameAccountId, std::string saveGameId, std::int64_t saveId,
                     std::string loginType)
        : gameId(std::move(gameId)), gameAccountId(gameAccountId), saveGameId(std::move(saveGameId)), saveId(saveId),
          loginType(std::move(loginType)) {}
    template <class V>
    void fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
    }
};

// Success of a login by type and of binding a transfer code with re-login. Holds the session
// token: never log it in the clear.
struct LoginResult {
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;
    std::string sessionToken;
    bool isNew = false;

    template <class V>
    void fields(V& v) {
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
        v("sessionToken", sessionToken);
        v("isNew", isNew);
    }
};

// One linked platform account.
struct PlatformAccountInfo {
    std::string platform;
    bool hasLinked = false;
    std::string uniqeId;
    std::string iconUrl;
    std::string nickName;

    template <class V>
    void fields(V& v) {
        v("platform", platform);
        v("hasLinked", hasLinked);
        v("uniqeId", uniqeId);
        v("iconUrl", iconUrl);
        v("nickName", nickName);
    }
};

// Success of user-information queries and of binding or unbinding a login type.
struct UserInfoResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::vector<PlatformAccountInfo> loginInfo;

    template <class V>
    void fields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginInfo", loginInfo);
    }
};

}  // namespace KelvraSDKNS
