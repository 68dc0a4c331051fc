#pragma once

#include "AssetData/Vocabulary.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The levels of one soul ritual. A stand-in that keeps its data until its screen is built.
class PopupSoulRitual : public Popup {
public:
    RitualType ritualType = RitualType::Mage;

    void setData(RitualType type) { ritualType = type; }
};

}  // namespace Quorin
