#pragma once

namespace engine {
class SceneObject;
}

namespace Quorin {

class PageShop;
class ScrollRectBase;

// The Shop page's cells: a list that scrolls up and down inside the pager (sideways drags go to
// the pager), in sections of cells three to a row. Which package each cell sells, and under which
// counter, is set here as a scene's cells would be; contents and prices come from the packages.
class ShopPageLayout {
public:
    static void build(PageShop& page, ScrollRectBase& pager);
};

}  // namespace Quorin
