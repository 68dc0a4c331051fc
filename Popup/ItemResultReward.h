#pragma once

#include "AssetData/Vocabulary/PackageItem.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/ItemResource.h"

namespace Quorin {

// A result reward chip: the reward's icon made under iconHolder with its amount centred, popping
// in from 1.5 times its size. The result list itself uses the package reward rows.
class ItemResultReward : public engine::Component {
public:
    static constexpr float kPopInScale = 1.5f;
    static constexpr float kPopInSeconds = 0.5f;

    engine::Handle<engine::SceneObject> iconHolder;

    const PackageItem& reward() const { return reward_; }
    ItemResource* itemResource() const { return itemResource_.get(); }

    void setData(const PackageItem& reward);

private:
    PackageItem reward_;
    engine::Handle<ItemResource> itemResource_;
};

}  // namespace Quorin
