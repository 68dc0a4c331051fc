#pragma once

#include <string>
#include <utility>
#include <vector>

#include "AssetData/PackageItem.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The list of rewards of a package. Granting the rewards and refreshing the counters come with its
// screen. A stand-in that keeps its data until its screen is built.
class PopupListPackageReward : public Popup {
public:
    std::vector<PackageItem> listReward;
    std::string description;
    bool alsoSaveReward = false;

    void setData(std::vector<PackageItem> rewards, const std::string& text, bool saveReward) {
        listReward = std::move(rewards);
        if (!text.empty()) description = text;
        alsoSaveReward = saveReward;
    }
};

}  // namespace Quorin
