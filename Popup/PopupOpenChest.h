#pragma once

#include "AssetData/Vocabulary.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The opening of chests; the back key is refused. A stand-in that keeps its data until its screen
// is built.
class PopupOpenChest : public Popup {
public:
    PackageType packageType{};
    int count = 0;

    void setData(PackageType type, int chestCount) {
        packageType = type;
        count = chestCount;
    }

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
