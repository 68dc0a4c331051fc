#include "Engine/LayoutGroup.h"

#include "tests/Engine/UiFixture.h"

namespace engine::test {

class LayoutGroupTest : public EngineTest {
protected:
    // A 300 × 200 group centred on the origin with padding 10 left, 20 top.
    template <typename T>
    T* makeGroup() {
        group = SceneObject::create("group").get();
        group->rect().size = {300, 200};
        T* g = group->addComponent<T>();
        g->padding = {10, 0, 20, 0};
        return g;
    }
    SceneObject* child(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        SceneObject* c = SceneObject::create("c", group).get();
        c->rect().size = size;
        c->rect().pivot = pivot;
        return c;
    }
    SceneObject* group = nullptr;
};

TEST_F(LayoutGroupTest, Horizontal) {
    auto* g = makeGroup<HorizontalLayoutGroup>();
    g->spacing = 5;
    SceneObject* a = child({40, 30});
    SceneObject* hidden = child({1000, 10});
    hidden->setActive(false);
    SceneObject* b = child({60, 10}, {0, 1});
    g->layout();
    // Top-left inside the padding is (-140, 80).
    EXPECT_EQ(a->anchoredPosition(), (Vector2{-120, 65}));
    EXPECT_EQ(b->anchoredPosition(), (Vector2{-95, 80}));
    EXPECT_EQ(g->preferredSize(), (Vector2{115, 50}));
}

TEST_F(LayoutGroupTest, VerticalWithOffCentrePivotAndLateFrame) {
    auto* g = makeGroup<VerticalLayoutGroup>();
    g->spacing = 10;
    group->rect().pivot = {0, 1};  // local origin at the top-left corner
    SceneObject* a = child({40, 30});
    SceneObject* b = child({20, 20});
    step();  // laid out in the late frame
    EXPECT_EQ(a->anchoredPosition(), (Vector2{30, -35}));
    EXPECT_EQ(b->anchoredPosition(), (Vector2{20, -70}));
    EXPECT_EQ(g->preferredSize(), (Vector2{50, 80}));
}

TEST_F(LayoutGroupTest, GridFillsRowsAndSizesCells) {
    auto* g = makeGroup<GridLayoutGroup>();
    g->cellSize = {80, 50};
    g->spacing = {10, 5};
    // Inner width 290: 3 cells of 80 with 2 gaps of 10 take 260; a fourth does not fit.
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(child({1, 1}));
    cells[1]->rect().stretch = true;
    g->layout();
    EXPECT_EQ(g->columns(), 3);
    EXPECT_EQ(cells[0]->anchoredPosition(), (Vector2{-100, 55}));
    EXPECT_EQ(cells[1]->anchoredPosition(), (Vector2{-10, 55}));
    EXPECT_EQ(cells[1]->rectSize(), (Vector2{80, 50}));
    EXPECT_EQ(cells[2]->anchoredPosition(), (Vector2{80, 55}));
    EXPECT_EQ(cells[3]->anchoredPosition(), (Vector2{-100, 0}));
    EXPECT_EQ(g->preferredSize(), (Vector2{270, 125}));

    group->rect().size = {20, 100};  // narrower than one cell: still one column
    EXPECT_EQ(g->columns(), 1);
    g->cellSize = {0, 0};
    g->spacing = {0, 0};
    EXPECT_EQ(g->columns(), 1);
}

}  // namespace engine::test
