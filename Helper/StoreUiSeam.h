#pragma once

#include <functional>
#include <string>

namespace Quorin {

// How the stores reach the screen: the popup hub's toast. A hook until the hub is reachable from
// the data layer; unset, a toast is dropped (as with no hub in the scene).
class StoreUiSeam {
public:
    static inline std::function<void(const std::string& message, float lifeTime)> toast;

    static void showToast(const std::string& message, float lifeTime) {
        if (toast) toast(message, lifeTime);
    }
};

}  // namespace Quorin
