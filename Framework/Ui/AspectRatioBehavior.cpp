/*
 * Polls for changes on enable and on each frame: refresh asks changed, which compares against
 * saved copies, and on a difference SetByRatio applies the row that rowAt computes from currRatio.
 * changed must run first, since it measures currRatio.
 */
#include "Framework/Ui/AspectRatioBehavior.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Sprites.h"

namespace Quorin {

std::optional<RatioToImage> AspectRatioBehavior::interpolate(const RatioToImage* a, const RatioToImage* b,
                                                            float ratio) {
    if (!a && !b) return std::nullopt;
    if (!a) return *b;
    if (!b) return *a;
    // Equal ratios would divide by zero below. The first row passed wins, and the stable sort in
    // rowAt keeps duplicates in table order.
    if (a->ratio == b->ratio) return *a;
    const RatioToImage& low = a->ratio < b->ratio ? *a : *b;
    const RatioToImage& high = a->ratio < b->ratio ? *b : *a;
    // Not clamped: the end pairs extrapolate beyond the table.
    const float t = (ratio - low.ratio) / (high.ratio - low.ratio);
    RatioToImage out;
    out.ratio = ratio;
    out.lScale = low.lScale + (high.lScale - low.lScale) * t;
    out.lPosition = low.lPosition + (high.lPosition - low.lPosition) * t;
    // A picture cannot be blended, so the nearer row supplies it.
    out.sprite = t >= 0.5f ? high.sprite : low.sprite;
    return out;
}

std::optional<RatioToImage> AspectRatioBehavior::rowAt(const std::vector<RatioToImage>& table, float r) {
    if (table.empty()) return std::nullopt;
    std::vector<RatioToImage> sorted = table;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) { return x.ratio < y.ratio; });
    if (sorted.size() == 1) return sorted.front();
    if (r <= sorted.front().ratio) return interpolate(&sorted[0], &sorted[1], r);
    // With rows at 0.5 (scale 1) and 1.0 (scale 2), r = 1.25 takes this pair: t = 0.75 / 0.5 =
    // 1.5, so the scale becomes 2.5.
    if (r >= sorted.back().ratio) return interpolate(&sorted[sorted.size() - 2], &sorted.back(), r);
    std::optional<RatioToImage> out;
    // Here r lies strictly between the end rows, so one half-open interval holds it; the interval
    // between duplicate ratios is empty.
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
        if (sorted[i].ratio <= r && r < sorted[i + 1].ratio) out = interpolate(&sorted[i], &sorted[i + 1], r);
    return out;
}

// Updates its saved copies while comparing, so a second call with nothing new returns false. The
// checks all run, without an early return, to keep every copy current.
bool AspectRatioBehavior::changed() {
    bool dirty = false;
    if (updateSprites != updateSpritesOld_) {
        updateSpritesOld_ = updateSprites;
        dirty = true;
    }
    // A removed row changes the table as much as an edited one.
    if (ratiosOld_.size() != ratios.size()) dirty = true;
    ratiosOld_.resize(ratios.size());
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        if (!ratios[i].IsEqual(&ratiosOld_[i])) {
            ratiosOld_[i] = ratios[i];
            dirty = true;
        }
    }
    // Measured whatever else changed, so a table is never applied at a stale aspect.
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w != lastWidth_ || h != lastHeight_) {
        lastWidth_ = w;
        lastHeight_ = h;
        currRatio = h != 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.f;
        dirty = true;
    }
    return dirty;
}

void AspectRatioBehavior::refresh() {
    dirty_ = changed();
    if (dirty_) SetByRatio();
}

void AspectRatioBehavior::SetByRatio() {
    std::optional<RatioToImage> row = rowAt(ratios, currRatio);
    // An empty table leaves the element as it stands.
    if (!row) return;
    interpolated_ = row;
    engine::SceneObject& o = *owner();
    if (updateSprites) {
        if (auto* image = o.getComponent<engine::Image>()) {
            image->sprite = row->sprite;
            if (auto size = engine::Sprites::nativeSize(row->sprite)) o.rect().size = *size;
        } else if (auto* renderer = o.getComponent<engine::SpriteRenderer>()) {
            renderer->sprite = row->sprite;
        }
    }
    o.setLocalPosition(row->lPosition);
    o.setLocalScale({row->lScale, row->lScale, row->lScale});
    dirty_ = false;
}

}  // namespace Quorin
