#pragma once

#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Framework/Ui/ItemResource.h"

namespace Quorin {

// The reward icon of hero cards: the hero's picture in its grade's frame. A line whose id names no
// hero keeps the template's pictures.
class ItemResourceHeroCard : public ItemResource {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> frame;

    void setData(const PackageItem& item) override;
};

}  // namespace Quorin
