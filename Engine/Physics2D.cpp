#include "Engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

namespace engine {

namespace {

constexpr std::int64_t kMaxCellsPerCollider = 64;  // beyond: tested against every collider
constexpr float kCellScale = 1.5f;                  // cell side over the colliders' mean size
constexpr std::size_t kMaxClasses = 8;            // distinct layer settings sorted apart
constexpr float kCellLimit = 1073741824.0f;         // cell coordinates are clamped into ±2^30

struct Slot {
    Collider2D* collider = nullptr;
    std::uint64_t serial = 0;  // the collider's switch-on number
};

struct Body {
    std::uint32_t slot;
    std::uint64_t serial;
    WorldShape2D shape;
};

// What the grid's inner loop reads of a body, packed apart from the shapes.
struct Box {
    float minX, minY, maxX, maxY;
    int x0, y0, x1, y1;  // cells covered
    const SceneObject* owner;
    std::uint32_t layers, meets;
    bool oversized;
    std::uint8_t cls;  // index into the step's classes
};

struct LayerClass {
    std::uint32_t layers, meets;
};

// One cell of one collider, with the collider's bounds inline: a bucket's pairs are walked in
// order without visiting the colliders.
struct CellEntry {
    std::uint32_t body;
    int x, y;    // the cell
    int x0, y0;  // the collider's lowest cell
    float minX, minY, maxX, maxY;
    const SceneObject* owner;
};

// a < b: switch-on numbers of the two colliders; slotA holds the one numbered a.
struct Pair {
    std::uint64_t a, b;
    std::uint32_t slotA, slotB;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
};

// The last step's pairs, listed under the slot of each pair's first collider (counting sort by
// slot): finding whether a pair is old scans the few partners of one slot.
class PairSet {
public:
    void rebuild(const std::vector<Pair>& pairs, std::size_t slotCount) {
        start_.assign(slotCount + 1, 0);
        for (const Pair& p : pairs) ++start_[p.slotA + 1];
        for (std::size_t k = 1; k <= slotCount; ++k) start_[k] += start_[k - 1];
        fill_.assign(start_.begin(), start_.end() - 1);
        items_.resize(pairs.size());
        for (const Pair& p : pairs) items_[fill_[p.slotA]++] = p;
    }
    bool contains(const Pair& p) const {
        if (p.slotA + 1 >= start_.size()) return false;
        for (std::uint32_t k = start_[p.slotA]; k < start_[p.slotA + 1]; ++k)
            if (items_[k].b == p.b && items_[k].a == p.a) return true;
        return false;
    }
    void clear() {
        start_.clear();
        items_.clear();
    }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<std::uint32_t> start_, fill_;
    std::vector<Pair> items_;
};

struct TriggerWorld {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t active = 0;
    std::uint64_t nextSerial = 1;
    PairSet previous;
    // Scratch of the step, kept for its capacity.
    std::vector<Body> bodies;
    std::vector<Box> boxes;
    std::vector<std::uint32_t> gridded, oversized;
    std::vector<LayerClass> classes;
    std::vector<std::uint32_t> bucketStart, bucketFill;
    std::vector<CellEntry> entries;
    std::vector<Pair> current, fresh;
};

TriggerWorld& world() {
    static TriggerWorld w;
    return w;
}

// floor(), clamped; by hand, as the library's floor is a call on the machines we build for.
int cellOf(float v) {
    const float c = std::clamp(v, -kCellLimit, kCellLimit);
    const int i = static_cast<int>(c);
    return c < static_cast<float>(i) ? i - 1 : i;
}

std::uint32_t cellHash(int x, int y) {
    return static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
}

// Owners, layers and bounds first: they turn most candidates away without reading a shape.
bool candidates(const Box& p, const Box& q) {
    return p.owner != q.owner && (p.layers & q.meets) != 0 && (q.layers & p.meets) != 0 && p.minX <= q.maxX &&
           q.minX <= p.maxX && p.minY <= q.maxY && q.minY <= p.maxY;
}

void consider(TriggerWorld& w, std::uint32_t i, std::uint32_t j) {
    const Body& p = w.bodies[i];
    const Body& q = w.bodies[j];
    if (!Collider2D::shapesOverlap(p.shape, q.shape)) return;
    if (p.serial < q.serial) w.current.push_back({p.serial, q.serial, p.slot, q.slot});
    else w.current.push_back({q.serial, p.serial, q.slot, p.slot});
}

void findPairs(TriggerWorld& w) {
    w.current.clear();
    w.gridded.clear();
    w.oversized.clear();
    if (w.bodies.size() < 2) return;

    double sum = 0;
    for (const Box& b : w.boxes) sum += std::max(b.maxX - b.minX, b.maxY - b.minY);
    float cell = kCellScale * static_cast<float>(sum / static_cast<double>(w.boxes.size()));
    if (!(cell > 1e-6f) || !std::isfinite(cell)) cell = 1;
    const float inv = 1 / cell;

    std::size_t entryCount = 0;
    for (std::uint32_t i = 0; i < w.boxes.size(); ++i) {
        Box& b = w.boxes[i];
        b.x0 = cellOf(b.minX * inv);
        b.y0 = cellOf(b.minY * inv);
        b.x1 = cellOf(b.maxX * inv);
        b.y1 = cellOf(b.maxY * inv);
        const std::int64_t cells = (std::int64_t{b.x1} - b.x0 + 1) * (std::int64_t{b.y1} - b.y0 + 1);
        b.oversized = cells > kMaxCellsPerCollider;
        if (b.oversized) {
            w.oversized.push_back(i);
        } else {
            w.gridded.push_back(i);
            entryCount += static_cast<std::size_t>(cells);
        }
    }

    // Colliders fall into classes by their layers, so that a cell's entries of classes that do not
    // meet are never walked pair by pair (enemies among enemies). Past a few distinct classes all
    // share one, and the layers are tested pair by pair instead.
    w.classes.clear();
    for (std::uint32_t i : w.gridded) {
        Box& b = w.boxes[i];
        std::size_t c = 0;
        while (c < w.classes.size() && !(w.classes[c].layers == b.layers && w.classes[c].meets == b.meets)) ++c;
        if (c == w.classes.size()) w.classes.push_back({b.layers, b.meets});
        b.cls = static_cast<std::uint8_t>(c);
    }
    std::size_t classCount = w.classes.size();
    if (classCount > kMaxClasses) {
        for (std::uint32_t i : w.gridded) w.boxes[i].cls = 0;
        classCount = 1;
    }
    bool meet[kMaxClasses][kMaxClasses] = {};
    for (std::size_t c = 0; c < classCount; ++c)
        for (std::size_t d = 0; d < classCount; ++d)
            meet[c][d] = classCount == 1 || ((w.classes[c].layers & w.classes[d].meets) != 0 &&
                                             (w.classes[d].layers & w.classes[c].meets) != 0);

    // Counting sort of the cell entries into buckets, by class within a bucket. A bucket is a cell
    // of a dense grid over the colliders' bounds when that grid is small next to the entries, else
    // a hash of the cell (far-flung colliders); a hashed bucket may mix cells.
    int gx0 = std::numeric_limits<int>::max(), gy0 = gx0, gx1 = std::numeric_limits<int>::min(), gy1 = gx1;
    for (std::uint32_t i : w.gridded) {
        const Box& b = w.boxes[i];
        gx0 = std::min(gx0, b.x0);
        gy0 = std::min(gy0, b.y0);
        gx1 = std::max(gx1, b.x1);
        gy1 = std::max(gy1, b.y1);
    }
    const std::int64_t gw = w.gridded.empty() ? 0 : std::int64_t{gx1} - gx0 + 1;
    const std::int64_t gh = w.gridded.empty() ? 0 : std::int64_t{gy1} - gy0 + 1;
    const bool dense = gw * gh <= std::max<std::int64_t>(64, 4 * static_cast<std::int64_t>(entryCount));
    std::size_t buckets = 16;
    if (dense) buckets = static_cast<std::size_t>(std::max<std::int64_t>(1, gw * gh));
    else
        while (buckets < entryCount) buckets *= 2;
    const std::uint32_t mask = static_cast<std::uint32_t>(buckets - 1);
    auto bucketOf = [&](int x, int y) -> std::uint32_t {
        if (dense) return static_cast<std::uint32_t>((std::int64_t{y} - gy0) * gw + (std::int64_t{x} - gx0));
        return cellHash(x, y) & mask;
    };
    const std::size_t keys = buckets * classCount;
    w.bucketStart.assign(keys + 1, 0);
    for (std::uint32_t i : w.gridded) {
        const Box& b = w.boxes[i];
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) {
                ++w.bucketStart[bucketOf(x, y) * classCount + b.cls + 1];
            }
    }
    for (std::size_t k = 1; k <= keys; ++k) w.bucketStart[k] += w.bucketStart[k - 1];
    w.bucketFill.assign(w.bucketStart.begin(), w.bucketStart.end() - 1);
    w.entries.resize(entryCount);
    for (std::uint32_t i : w.gridded) {
        const Box& b = w.boxes[i];
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                w.entries[w.bucketFill[bucketOf(x, y) * classCount + b.cls]++] = {i, x, y, b.x0, b.y0, b.minX, b.minY, b.maxX, b.maxY, b.owner};
    }

    // Classes that meet need no layer test of their own, unless all share one class.
    const bool testLayers = classCount == 1;
    auto test = [&w, testLayers](const CellEntry& p, const CellEntry& q) {
        if (p.minX > q.maxX || q.minX > p.maxX || p.minY > q.maxY || q.minY > p.maxY) return;
        if (p.x != q.x || p.y != q.y) return;  // another cell of the same bucket
        // A pair sharing several cells is tested in the lowest one only.
        if (std::max(p.x0, q.x0) != p.x || std::max(p.y0, q.y0) != p.y) return;
        if (p.owner == q.owner) return;
        if (testLayers && !candidates(w.boxes[p.body], w.boxes[q.body])) return;
        consider(w, p.body, q.body);
    };
    const CellEntry* entries = w.entries.data();  // held apart from what consider() appends to
    for (std::size_t h = 0; h < buckets; ++h) {
        const std::uint32_t* at = &w.bucketStart[h * classCount];
        for (std::size_t c = 0; c < classCount; ++c) {
            for (std::size_t d = c; d < classCount; ++d) {
                if (!meet[c][d]) continue;
                for (std::uint32_t e = at[c]; e < at[c + 1]; ++e)
                    for (std::uint32_t f = c == d ? e + 1 : at[d]; f < at[d + 1]; ++f) test(entries[e], entries[f]);
            }
        }
    }

    for (std::uint32_t i : w.oversized) {
        for (std::uint32_t j = 0; j < w.boxes.size(); ++j) {
            if (j == i || (w.boxes[j].oversized && j < i)) continue;
            if (candidates(w.boxes[i], w.boxes[j])) consider(w, i, j);
        }
    }
}

bool stillOn(const TriggerWorld& w, std::uint32_t slot, std::uint64_t serial) {
    return slot < w.slots.size() && w.slots[slot].collider && w.slots[slot].serial == serial;
}

bool pairOn(const TriggerWorld& w, const Pair& p) { return stillOn(w, p.slotA, p.a) && stillOn(w, p.slotB, p.b); }

}  // namespace

void Physics2D::add(Collider2D& c) {
    TriggerWorld& w = world();
    if (c.slot_ == Collider2D::kNoSlot) {
        if (w.freeSlots.empty()) {
            c.slot_ = static_cast<std::uint32_t>(w.slots.size());
            w.slots.emplace_back();
        } else {
            c.slot_ = w.freeSlots.back();
            w.freeSlots.pop_back();
        }
        ++w.active;
    }
    w.slots[c.slot_] = {&c, w.nextSerial++};
}

void Physics2D::remove(Collider2D& c) {
    if (c.slot_ == Collider2D::kNoSlot) return;
    TriggerWorld& w = world();
    w.slots[c.slot_] = {};
    w.freeSlots.push_back(c.slot_);
    c.slot_ = Collider2D::kNoSlot;
    --w.active;
}

std::size_t Physics2D::colliderCount() { return world().active; }

std::size_t Physics2D::overlapCount() { return world().previous.size(); }

void Physics2D::reset() {
    TriggerWorld& w = world();
    w.previous.clear();
    w.current.clear();
    w.fresh.clear();
}

void Physics2D::step() {
    TriggerWorld& w = world();
    w.bodies.clear();
    w.boxes.clear();
    for (std::uint32_t i = 0; i < w.slots.size(); ++i) {
        const Slot& s = w.slots[i];
        if (!s.collider) continue;
        const Body b{i, s.serial, s.collider->worldShape()};
        if (!b.shape.finite()) continue;
        w.bodies.push_back(b);
        w.boxes.push_back({b.shape.min.x, b.shape.min.y, b.shape.max.x, b.shape.max.y, 0, 0, 0, 0,
                           s.collider->owner(), s.collider->layers, s.collider->meetsLayers, false, 0});
    }
    findPairs(w);

    // New pairs: those now overlapping that the last step did not have.
    w.fresh.clear();
    for (const Pair& p : w.current)
        if (!w.previous.contains(p)) w.fresh.push_back(p);
    std::sort(w.fresh.begin(), w.fresh.end());
    w.previous.rebuild(w.current, w.slots.size());

    // Slots are read afresh at each call: handlers may switch colliders on and off.
    auto tell = [&w](const Pair& p, bool firstSide) {
        Collider2D& hearer = *w.slots[firstSide ? p.slotA : p.slotB].collider;
        Collider2D& other = *w.slots[firstSide ? p.slotB : p.slotA].collider;
        SceneObject* receiver = hearer.reportTo ? hearer.reportTo.get() : hearer.owner();
        if (!receiver) return;
        for (std::size_t i = 0; i < receiver->componentCount() && pairOn(w, p); ++i) {
            Component* c = receiver->componentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            try {
                c->onTriggerEnter2D(other);
            } catch (const std::exception& e) {
                Runtime::handlerFailed(e.what());
            } catch (...) {
                Runtime::handlerFailed("unknown exception");
            }
        }
    };
    for (const Pair& p : w.fresh) {
        if (pairOn(w, p)) tell(p, true);
        if (pairOn(w, p)) tell(p, false);
    }
}

}  // namespace engine
