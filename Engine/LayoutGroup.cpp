#include "Engine/LayoutGroup.h"

#include <cmath>

#include "Engine/SceneObject.h"

namespace engine {

namespace {

// Walks the children in place: a layout runs in every late frame, so it gathers no list.
template <typename F>
void forEachActiveChild(const SceneObject* o, F&& f) {
    if (!o) return;
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (SceneObject* c = o->child(i); c->activeSelf()) f(c);
}

std::size_t activeChildCount(const SceneObject* o) {
    std::size_t n = 0;
    forEachActiveChild(o, [&n](SceneObject*) { ++n; });
    return n;
}

}  // namespace

Vector2 LayoutGroup::topLeft() const {
    const SceneObject* o = owner();
    const Vector2 size = o->rectSize();
    const Vector2 pivot = o->rect().pivot;
    return {-size.x * pivot.x, size.y * (1 - pivot.y)};
}

void LayoutGroup::placeTopLeft(SceneObject& child, Vector2 corner) {
    const Vector2 size = child.rectSize();
    const Vector2 pivot = child.rect().pivot;
    child.setAnchoredPosition({corner.x + size.x * pivot.x, corner.y - size.y * (1 - pivot.y)});
}

void HorizontalLayoutGroup::layout() {
    if (!owner()) return;
    const Vector2 start = topLeft();
    float x = start.x + padding.left;
    forEachActiveChild(owner(), [&](SceneObject* c) {
        placeTopLeft(*c, {x, start.y - padding.top});
        x += c->rectSize().x + spacing;
    });
}

Vector2 HorizontalLayoutGroup::preferredSize() const {
    float w = 0, h = 0;
    std::size_t n = 0;
    forEachActiveChild(owner(), [&](const SceneObject* c) {
        w += c->rectSize().x;
        h = std::fmax(h, c->rectSize().y);
        ++n;
    });
    if (n > 0) w += spacing * static_cast<float>(n - 1);
    return {padding.left + w + padding.right, padding.top + h + padding.bottom};
}

void VerticalLayoutGroup::layout() {
    if (!owner()) return;
    const Vector2 start = topLeft();
    float y = start.y - padding.top;
    forEachActiveChild(owner(), [&](SceneObject* c) {
        placeTopLeft(*c, {start.x + padding.left, y});
        y -= c->rectSize().y + spacing;
    });
}

Vector2 VerticalLayoutGroup::preferredSize() const {
    float w = 0, h = 0;
    std::size_t n = 0;
    forEachActiveChild(owner(), [&](const SceneObject* c) {
        w = std::fmax(w, c->rectSize().x);
        h += c->rectSize().y;
        ++n;
    });
    if (n > 0) h += spacing * static_cast<float>(n - 1);
    return {padding.left + w + padding.right, padding.top + h + padding.bottom};
}

int GridLayoutGroup::columns() const {
    if (!owner()) return 1;
    const float inner = owner()->rectSize().x - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    if (!(step > 0)) return 1;
    // One more cell fits per step; the last cell needs no spacing after it.
    const float fit = std::floor((inner + spacing.x) / step + 1e-4f);
    return fit >= 1 && fit < 1e6f ? static_cast<int>(fit) : 1;
}

void GridLayoutGroup::layout() {
    if (!owner()) return;
    const Vector2 start = topLeft();
    const int cols = columns();
    int i = 0;
    forEachActiveChild(owner(), [&](SceneObject* c) {
        const int col = i % cols, row = i / cols;
        c->rect().stretch = false;
        c->rect().size = cellSize;
        placeTopLeft(*c, {start.x + padding.left + static_cast<float>(col) * (cellSize.x + spacing.x),
                          start.y - padding.top - static_cast<float>(row) * (cellSize.y + spacing.y)});
        ++i;
    });
}

Vector2 GridLayoutGroup::preferredSize() const {
    const int n = static_cast<int>(activeChildCount(owner()));
    const int cols = columns();
    const int usedCols = n < cols ? n : cols;
    const int rows = (n + cols - 1) / cols;
    auto extent = [](int count, float cell, float gap) {
        return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0.0f;
    };
    return {padding.left + extent(usedCols, cellSize.x, spacing.x) + padding.right,
            padding.top + extent(rows, cellSize.y, spacing.y) + padding.bottom};
}

}  // namespace engine
