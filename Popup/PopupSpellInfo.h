#pragma once

#include <memory>
#include <string_view>

#include "AssetData/SpellAsset.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/IconImageText.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The details of one of the player's spells in battle: its current upgrade, level and class, and
// its sale for coins after a confirmation. The hero's own spell cannot be sold. Filled by setData
// at every opening.
class PopupSpellInfo : public Popup {
public:
    static constexpr std::string_view kLevelFormat = "Lv.{0}";
    static constexpr std::string_view kStatsFormat = "Every {0} s: {1} shots, range {2}";

    // Authored.
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textLevel;
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<IconImageText> markerClass;
    engine::Handle<ButtonText> buttonSell;
    engine::Handle<engine::Text> textSellingPrice;
    engine::Handle<engine::SceneObject> markerCannotSold;

    // State.
    std::shared_ptr<SpellAsset> spellAsset;
    int sellingPrice = 0;

    void setData(std::shared_ptr<SpellAsset> spell);
    void onClickButtonSell();
    // False for the hero's own spell and for a spell the player does not hold.
    bool canSell() const { return canSell_; }

private:
    bool canSell_ = false;
    bool isSaleConfirmed_ = false;
};

}  // namespace Quorin
