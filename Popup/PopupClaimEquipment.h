#pragma once

#include <memory>
#include <utility>

#include "AssetData/EquipmentAsset.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The in-battle equipment drop; the back key is refused. A stand-in that keeps its data until its
// screen is built.
class PopupClaimEquipment : public Popup {
public:
    // Offered in place of a random draw when set.
    std::shared_ptr<EquipmentAsset> enforcedEquipment;

    void enforceEquipment(std::shared_ptr<EquipmentAsset> equipment) { enforcedEquipment = std::move(equipment); }

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
