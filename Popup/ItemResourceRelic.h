#pragma once

#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Framework/Ui/ItemResource.h"

namespace Quorin {

// The reward icon of relic cards: the relic's icon in its grade's frame, and its effect at level 1
// in the description bubble. A line whose id names no relic keeps the template's pictures and
// bubble (and is logged: reward lines must name real relics).
class ItemResourceRelic : public ItemResource {
public:
    static constexpr int kShownLevel = 1;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> frame;

    void setData(const PackageItem& item) override;
};

}  // namespace Quorin
