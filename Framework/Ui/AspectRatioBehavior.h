#pragma once

#include <optional>
#include <vector>

#include "Engine/Component.h"
#include "Framework/Ui/RatioToImage.h"

namespace Quorin {

// Places an element by a table of screen aspects: the two rows around the current aspect are
// interpolated (and the two end pairs extrapolated beyond the table) into a local position, a
// uniform scale and, with updateSprites, a picture. The table is applied when the component is
// enabled and again only when the table, updateSprites or the screen's pixel size changed.
class AspectRatioBehavior : public engine::Component {
public:
    std::vector<RatioToImage> ratios;  // any order
    bool updateSprites = false;
    float currRatio = 0;  // the screen's width / height as last measured

    // The row the table gives for `ratio`; none for an empty table.
    static std::optional<RatioToImage> rowAt(const std::vector<RatioToImage>& table, float ratio);
    static std::optional<RatioToImage> interpolate(const RatioToImage* a, const RatioToImage* b, float ratio);

    // The rows of the last application.
    const std::optional<RatioToImage>& lastApplied() const { return interpolated_; }

protected:
    void onEnable() override { refresh(); }
    void onFrame() override { refresh(); }

private:
    void refresh();
    bool changed();
    void SetByRatio();

    int lastWidth_ = 0;
    int lastHeight_ = 0;
    std::vector<RatioToImage> ratiosOld_;
    bool updateSpritesOld_ = false;
    bool dirty_ = false;
    std::optional<RatioToImage> interpolated_;
};

}  // namespace Quorin
