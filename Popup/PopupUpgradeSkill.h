#pragma once

#include <memory>
#include <utility>

#include "AssetData/SpellAsset.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/WeightedRandomizer.h"

namespace Quorin {

// The in-battle spell-upgrade choice; the back key is refused. A stand-in that keeps its data until
// its screen is built.
class PopupUpgradeSkill : public Popup {
public:
    WeightedRandomizer<std::shared_ptr<SpellUpgradeAsset>> listRatedAsset;

    void setData(WeightedRandomizer<std::shared_ptr<SpellUpgradeAsset>> offers) { listRatedAsset = std::move(offers); }

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin
