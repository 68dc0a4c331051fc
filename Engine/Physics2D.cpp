#include "Engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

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
// order, and visit the colliders' boxes only for the few whose bounds meet. 32 bytes.
struct CellEntry {
    float minX, minY, maxX, maxY;
    std::uint32_t body;
    int x, y;  // the cell
    std::uint32_t pad;
};

// a < b: switch-on numbers of the two colliders; `first` and `second` their bodies in this step
// (bodies are listed in switch-on order, so first < second).
struct Pair {
    std::uint64_t a, b;
    std::uint32_t first, second;
};

// A collider in switch-on order; stale once its slot holds another number.
struct Switched {
    std::uint32_t slot;
    std::uint64_t serial;
};

struct TriggerWorld {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t active = 0;
    std::uint64_t nextSerial = 1;
    std::vector<Switched> order;  // every switch-on, oldest first
    std::vector<Pair> previous;   // the last step's pairs, by (a, b)
    // Scratch of the step, kept for its capacity.
    std::vector<Body> bodies;
    std::vector<Box> boxes;
    std::vector<std::uint32_t> gridded, oversized;
    std::vector<LayerClass> classes;
    std::vector<std::uint32_t> bucketStart, bucketFill;
    std::vector<CellEntry> entries;
    std::vector<Pair> current, sorted, fresh;
    std::vector<std::uint32_t> groupStart;
};

// A list that must grow gets half again as much room: body and pair counts wander from step to step, and
// the sorted list trades places with the last step's at every step.
template <typename T>
void makeRoom(std::vector<T>& v, std::size_t n) {
    if (v.capacity() < n) v.reserve(n + n / 2);
}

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
    if (i < j) w.current.push_back({p.serial, q.serial, i, j});
    else w.current.push_back({q.serial, p.serial, j, i});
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
    makeRoom(w.bucketStart, keys + 1);
    makeRoom(w.bucketFill, keys);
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
    makeRoom(w.entries, entryCount);
    w.entries.resize(entryCount);
    for (std::uint32_t i : w.gridded) {
        const Box& b = w.boxes[i];
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                w.entries[w.bucketFill[bucketOf(x, y) * classCount + b.cls]++] = {b.minX, b.minY, b.maxX, b.maxY, i, x, y, 0};
    }

    // Classes that meet need no layer test of their own, unless all share one class.
    const bool testLayers = classCount == 1;
    auto test = [&w, testLayers](const CellEntry& p, const CellEntry& q) {
        if (p.minX > q.maxX || q.minX > p.maxX || p.minY > q.maxY || q.minY > p.maxY) return;
        if (p.x != q.x || p.y != q.y) return;  // another cell of the same bucket
        const Box& a = w.boxes[p.body];
        const Box& b = w.boxes[q.body];
        // A pair sharing several cells is tested in the lowest one only.
        if (std::max(a.x0, b.x0) != p.x || std::max(a.y0, b.y0) != p.y) return;
        if (a.owner == b.owner) return;
        if (testLayers && !candidates(a, b)) return;
        consider(w, p.body, q.body);
    };
    const CellEntry* entries = w.entries.data();  // held apart from what consider() appends to
    std::pair<std::uint8_t, std::uint8_t> meeting[kMaxClasses * (kMaxClasses + 1) / 2];
    std::size_t meetingCount = 0;
    for (std::size_t c = 0; c < classCount; ++c)
        for (std::size_t d = c; d < classCount; ++d)
            if (meet[c][d]) meeting[meetingCount++] = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)};
    for (std::size_t h = 0; h < buckets; ++h) {
        const std::uint32_t* at = &w.bucketStart[h * classCount];
        if (at[classCount] - at[0] < 2) continue;  // most cells hold one collider or none
        for (std::size_t m = 0; m < meetingCount; ++m) {
            const auto [c, d] = meeting[m];
            for (std::uint32_t e = at[c]; e < at[c + 1]; ++e)
                for (std::uint32_t f = c == d ? e + 1 : at[d]; f < at[d + 1]; ++f) test(entries[e], entries[f]);
        }
    }

    // A large collider walks the cells it covers, in the classes its layers meet: each gridded
    // partner is met in the lowest cell the two share. Where those cells outnumber the entries (a
    // far-flung hashed grid), it is tested against every gridded collider instead.
    for (std::uint32_t i : w.oversized) {
        const Box& big = w.boxes[i];
        const int x0 = std::max(big.x0, gx0), x1 = std::min(big.x1, gx1);
        const int y0 = std::max(big.y0, gy0), y1 = std::min(big.y1, gy1);
        const std::int64_t cells =
            x0 > x1 || y0 > y1 ? 0 : (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1);
        if (cells * static_cast<std::int64_t>(classCount) > static_cast<std::int64_t>(entryCount)) {
            for (std::uint32_t j : w.gridded)
                if (candidates(big, w.boxes[j])) consider(w, i, j);
            continue;
        }
        bool bigMeets[kMaxClasses];
        for (std::size_t c = 0; c < classCount; ++c)
            bigMeets[c] = testLayers || ((w.classes[c].layers & big.meets) != 0 && (big.layers & w.classes[c].meets) != 0);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const std::uint32_t* at = &w.bucketStart[bucketOf(x, y) * classCount];
                for (std::size_t c = 0; c < classCount; ++c) {
                    if (!bigMeets[c]) continue;
                    for (std::uint32_t e = at[c]; e < at[c + 1]; ++e) {
                        const CellEntry& q = entries[e];
                        if (q.x != x || q.y != y) continue;
                        const Box& small = w.boxes[q.body];
                        if (std::max(small.x0, big.x0) != x || std::max(small.y0, big.y0) != y) continue;
                        if (candidates(big, small)) consider(w, i, q.body);
                    }
                }
            }
    }
    // Large colliders among themselves.
    for (std::size_t k = 0; k < w.oversized.size(); ++k)
        for (std::size_t l = k + 1; l < w.oversized.size(); ++l)
            if (candidates(w.boxes[w.oversized[k]], w.boxes[w.oversized[l]])) consider(w, w.oversized[k], w.oversized[l]);
}

bool stillOn(const TriggerWorld& w, std::uint32_t slot, std::uint64_t serial) {
    return slot < w.slots.size() && w.slots[slot].collider && w.slots[slot].serial == serial;
}

bool pairOn(const TriggerWorld& w, const Pair& p) {
    return stillOn(w, w.bodies[p.first].slot, p.a) && stillOn(w, w.bodies[p.second].slot, p.b);
}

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
    w.slots[c.slot_] = {&c, w.nextSerial};
    w.order.push_back({c.slot_, w.nextSerial++});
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

namespace {

// The step's pairs in (a, b) order without sorting them whole: bodies are in switch-on order, so a
// counting sort by the first body orders by a, and each first body's few partners are put in order.
void sortCurrent(TriggerWorld& w) {
    makeRoom(w.groupStart, w.bodies.size() + 1);
    w.groupStart.assign(w.bodies.size() + 1, 0);
    for (const Pair& p : w.current) ++w.groupStart[p.first + 1];
    for (std::size_t k = 1; k < w.groupStart.size(); ++k) w.groupStart[k] += w.groupStart[k - 1];
    makeRoom(w.sorted, w.current.size());
    w.sorted.resize(w.current.size());
    for (const Pair& p : w.current) w.sorted[w.groupStart[p.first]++] = p;
    // groupStart[k] now ends group k.
    std::uint32_t begin = 0;
    for (std::size_t k = 0; k < w.bodies.size(); ++k) {
        const std::uint32_t end = w.groupStart[k];
        Pair* g = w.sorted.data();
        if (end - begin > 24) {
            std::sort(g + begin, g + end, [](const Pair& x, const Pair& y) { return x.b < y.b; });
            begin = end;
            continue;
        }
        for (std::uint32_t x = begin + 1; x < end; ++x) {
            const Pair p = g[x];
            std::uint32_t y = x;
            for (; y > begin && g[y - 1].b > p.b; --y) g[y] = g[y - 1];
            g[y] = p;
        }
        begin = end;
    }
}

// The sorted pairs the sorted previous list lacks, in order.
void diffFresh(TriggerWorld& w) {
    w.fresh.clear();
    auto before = [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
    std::size_t k = 0;
    for (const Pair& p : w.sorted) {
        while (k < w.previous.size() && before(w.previous[k], p)) ++k;
        if (k < w.previous.size() && w.previous[k].a == p.a && w.previous[k].b == p.b) continue;
        w.fresh.push_back(p);
    }
}

}  // namespace

void Physics2D::reset() {
    TriggerWorld& w = world();
    std::erase_if(w.order, [&w](const Switched& on) { return w.slots[on.slot].serial != on.serial; });
    w.previous.clear();
    w.current.clear();
    w.fresh.clear();
}

void Physics2D::step() {
    TriggerWorld& w = world();
    w.bodies.clear();
    w.boxes.clear();
    makeRoom(w.bodies, w.order.size());
    makeRoom(w.boxes, w.order.size());
    std::size_t kept = 0;
    for (const Switched& on : w.order) {
        const Slot& s = w.slots[on.slot];
        if (!s.collider || s.serial != on.serial) continue;
        w.order[kept++] = on;
        const Body b{on.slot, s.serial, s.collider->worldShape()};
        if (!b.shape.finite()) continue;
        w.bodies.push_back(b);
        w.boxes.push_back({b.shape.min.x, b.shape.min.y, b.shape.max.x, b.shape.max.y, 0, 0, 0, 0,
                           s.collider->owner(), s.collider->layers, s.collider->meetsLayers, false, 0});
    }
    w.order.resize(kept);
    findPairs(w);

    // New pairs: those now overlapping that the last step did not have.
    sortCurrent(w);
    diffFresh(w);
    std::swap(w.previous, w.sorted);

    // Slots are read afresh at each call: handlers may switch colliders on and off.
    auto tell = [&w](const Pair& p, bool firstSide) {
        const std::uint32_t slotA = w.bodies[p.first].slot, slotB = w.bodies[p.second].slot;
        Collider2D& hearer = *w.slots[firstSide ? slotA : slotB].collider;
        Collider2D& other = *w.slots[firstSide ? slotB : slotA].collider;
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
