#pragma once

#include <string_view>

#include "AssetData/SpellAsset.h"
#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/Text.h"

namespace Quorin {

// A row showing one spell upgrade and how many times it was taken.
class ILvUpgradedSkillPreview : public engine::Component {
public:
    static constexpr std::string_view kCountFormat = "x{0}";

    engine::Handle<engine::Text> textCount;
    engine::Handle<engine::Image> icon;

    const SpellUpgradeAsset* upgradeAsset() const { return upgradeAsset_; }
    // The icon is the upgraded spell's, when the upgrade names one.
    void setUpgradeAsset(const SpellUpgradeAsset* upgradeAsset);
    void setCount(int count);

private:
    const SpellUpgradeAsset* upgradeAsset_ = nullptr;
};

}  // namespace Quorin
