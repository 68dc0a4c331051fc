#pragma once

#include <cstdint>
#include <vector>

namespace bench {

struct Aabb {
    float minX, minY, maxX, maxY;
};

inline bool aabbsOverlap(const Aabb& a, const Aabb& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// An incremental bounding-volume tree, the usual broad phase of a physics engine, kept here only to
// measure the trigger step's grids against. Each proxy is a leaf holding a fat box: its tight box
// grown by a margin and stretched along its last displacement, so that a body moving a little
// stays in its leaf. A body that leaves its fat box is taken out and put back in, next to the
// sibling that grows the tree's total perimeter least; the path back to the root is rebalanced by
// AVL-style rotations. Nodes live in one pool with a free list: a steady tree allocates
// nothing.
class DynamicAabbTree {
public:
    static constexpr std::int32_t kNull = -1;

    // `margin` in world units on every side; `predict` times the displacement added in its direction.
    explicit DynamicAabbTree(float margin, float predict);

    std::int32_t createProxy(const Aabb& tight, std::uint32_t user);
    // True when the tight box left the fat one and the proxy was put back with a new fat box.
    bool moveProxy(std::int32_t proxy, const Aabb& tight, float dx, float dy);

    const Aabb& fatBox(std::int32_t proxy) const { return nodes_[static_cast<std::size_t>(proxy)].box; }
    std::uint32_t user(std::int32_t proxy) const { return nodes_[static_cast<std::size_t>(proxy)].user; }
    int height() const { return root_ == kNull ? 0 : nodes_[static_cast<std::size_t>(root_)].height; }
    // Parent links, heights and enclosing boxes all hold. Balance is not checked: one rotation a level
    // keeps the tree shallow, not strictly AVL (a leaf paired high up may skew its new parent by more).
    bool valid() const;

    // visit(proxy) for every leaf whose fat box overlaps `box`.
    template <typename Visit>
    void query(const Aabb& box, Visit&& visit) {
        if (root_ == kNull) return;
        stack_.clear();
        stack_.push_back(root_);
        while (!stack_.empty()) {
            const std::int32_t i = stack_.back();
            stack_.pop_back();
            const Node& n = nodes_[static_cast<std::size_t>(i)];
            if (!aabbsOverlap(n.box, box)) continue;
            if (n.left == kNull) {
                visit(i);
                continue;
            }
            stack_.push_back(n.left);
            stack_.push_back(n.right);
        }
    }

private:
    struct Node {
        Aabb box{};
        std::int32_t parent = kNull;  // on the free list: the next free node
        std::int32_t left = kNull, right = kNull;  // kNull for a leaf
        std::int32_t height = 0;  // a leaf's is 0; a free node's -1
        std::uint32_t user = 0;
    };

    Node& at(std::int32_t i) { return nodes_[static_cast<std::size_t>(i)]; }
    const Node& at(std::int32_t i) const { return nodes_[static_cast<std::size_t>(i)]; }
    std::int32_t allocate();
    void release(std::int32_t i);
    void insertLeaf(std::int32_t leaf);
    void removeLeaf(std::int32_t leaf);
    void replaceChild(std::int32_t parent, std::int32_t from, std::int32_t to);
    void refit(std::int32_t i);
    void fixUpwards(std::int32_t i);
    std::int32_t balance(std::int32_t i);
    bool validNode(std::int32_t i) const;

    float margin_, predict_;
    std::vector<Node> nodes_;
    std::int32_t root_ = kNull, free_ = kNull;
    std::vector<std::int32_t> stack_;
};

}  // namespace bench
