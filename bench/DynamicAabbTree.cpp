#include "bench/DynamicAabbTree.h"

#include <algorithm>

namespace bench {

namespace {

Aabb merged(const Aabb& a, const Aabb& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

// In 2D the surface-area heuristic weighs a box by its perimeter (half of it, the same order).
float perimeter(const Aabb& a) { return (a.maxX - a.minX) + (a.maxY - a.minY); }

bool contains(const Aabb& outer, const Aabb& inner) {
    return outer.minX <= inner.minX && outer.minY <= inner.minY && inner.maxX <= outer.maxX && inner.maxY <= outer.maxY;
}

}  // namespace

DynamicAabbTree::DynamicAabbTree(float margin, float predict) : margin_(margin), predict_(predict) {}

std::int32_t DynamicAabbTree::allocate() {
    if (free_ == kNull) {
        nodes_.emplace_back();
        return static_cast<std::int32_t>(nodes_.size() - 1);
    }
    const std::int32_t i = free_;
    free_ = at(i).parent;
    at(i) = Node{};
    return i;
}

void DynamicAabbTree::release(std::int32_t i) {
    at(i).parent = free_;
    at(i).height = -1;
    free_ = i;
}

std::int32_t DynamicAabbTree::createProxy(const Aabb& tight, std::uint32_t user) {
    const std::int32_t i = allocate();
    at(i).box = {tight.minX - margin_, tight.minY - margin_, tight.maxX + margin_, tight.maxY + margin_};
    at(i).user = user;
    insertLeaf(i);
    return i;
}

bool DynamicAabbTree::moveProxy(std::int32_t proxy, const Aabb& tight, float dx, float dy) {
    if (contains(at(proxy).box, tight)) return false;
    removeLeaf(proxy);
    Aabb fat{tight.minX - margin_, tight.minY - margin_, tight.maxX + margin_, tight.maxY + margin_};
    (dx < 0 ? fat.minX : fat.maxX) += dx * predict_;
    (dy < 0 ? fat.minY : fat.maxY) += dy * predict_;
    at(proxy).box = fat;
    insertLeaf(proxy);
    return true;
}

void DynamicAabbTree::replaceChild(std::int32_t parent, std::int32_t from, std::int32_t to) {
    if (parent == kNull) {
        root_ = to;
        return;
    }
    Node& p = at(parent);
    (p.left == from ? p.left : p.right) = to;
}

void DynamicAabbTree::refit(std::int32_t i) {
    Node& n = at(i);
    n.box = merged(at(n.left).box, at(n.right).box);
    n.height = 1 + std::max(at(n.left).height, at(n.right).height);
}

void DynamicAabbTree::insertLeaf(std::int32_t leaf) {
    at(leaf).parent = kNull;
    if (root_ == kNull) {
        root_ = leaf;
        return;
    }
    // Walk down to the cheapest sibling: pairing with a node costs the new parent's perimeter, and
    // every ancestor passed on the way grows by the leaf's box.
    const Aabb box = at(leaf).box;
    std::int32_t i = root_;
    while (at(i).left != kNull) {
        const Node& n = at(i);
        const float combined = perimeter(merged(n.box, box));
        const float here = 2 * combined;
        const float inherited = 2 * (combined - perimeter(n.box));
        auto descend = [&](std::int32_t c) {
            const Node& child = at(c);
            const float grown = perimeter(merged(child.box, box));
            return inherited + (child.left == kNull ? grown : grown - perimeter(child.box));
        };
        const float left = descend(n.left), right = descend(n.right);
        if (here < left && here < right) break;
        i = left < right ? n.left : n.right;
    }
    const std::int32_t sibling = i;
    const std::int32_t oldParent = at(sibling).parent;
    const std::int32_t parent = allocate();  // may move the pool: no references held across it
    at(parent).parent = oldParent;
    at(parent).left = sibling;
    at(parent).right = leaf;
    at(sibling).parent = parent;
    at(leaf).parent = parent;
    replaceChild(oldParent, sibling, parent);
    fixUpwards(parent);
}

void DynamicAabbTree::removeLeaf(std::int32_t leaf) {
    if (leaf == root_) {
        root_ = kNull;
        return;
    }
    const std::int32_t parent = at(leaf).parent;
    const std::int32_t grand = at(parent).parent;
    const std::int32_t sibling = at(parent).left == leaf ? at(parent).right : at(parent).left;
    replaceChild(grand, parent, sibling);
    at(sibling).parent = grand;
    release(parent);
    if (grand != kNull) fixUpwards(grand);
}

void DynamicAabbTree::fixUpwards(std::int32_t i) {
    while (i != kNull) {
        i = balance(i);
        refit(i);
        i = at(i).parent;
    }
}

// When one child of `i` stands more than one level taller than the other, the taller child takes
// i's place; i keeps its shorter child and takes the lower of the riser's two, the riser keeps its
// taller one. Returns the node now in i's place.
std::int32_t DynamicAabbTree::balance(std::int32_t i) {
    Node& a = at(i);
    if (a.left == kNull) return i;  // its own height may be stale: the children's are read
    const int skew = at(a.right).height - at(a.left).height;
    if (skew >= -1 && skew <= 1) return i;
    const std::int32_t up = skew > 0 ? a.right : a.left;
    const std::int32_t kept = skew > 0 ? a.left : a.right;
    Node& u = at(up);
    const bool leftTaller = at(u.left).height > at(u.right).height;
    const std::int32_t tall = leftTaller ? u.left : u.right;
    const std::int32_t low = leftTaller ? u.right : u.left;

    u.parent = a.parent;
    replaceChild(a.parent, i, up);
    u.left = i;
    u.right = tall;
    a.parent = up;
    a.left = kept;
    a.right = low;
    at(low).parent = i;
    refit(i);
    refit(up);
    return up;
}

bool DynamicAabbTree::validNode(std::int32_t i) const {
    const Node& n = at(i);
    if (n.left == kNull) return n.height == 0;
    const Node &l = at(n.left), &r = at(n.right);
    if (l.parent != i || r.parent != i) return false;
    if (n.height != 1 + std::max(l.height, r.height)) return false;
    if (!contains(n.box, l.box) || !contains(n.box, r.box)) return false;
    return validNode(n.left) && validNode(n.right);
}

bool DynamicAabbTree::valid() const {
    if (root_ == kNull) return true;
    return at(root_).parent == kNull && validNode(root_);
}

}  // namespace bench
