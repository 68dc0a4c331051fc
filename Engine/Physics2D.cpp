#include "Engine/Physics2D.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

namespace engine {

namespace {

constexpr float kCellScale = 1.5f;           // a grid's cell side over its colliders' mean size
constexpr std::size_t kMaxClasses = 8;       // distinct layer settings sorted apart
constexpr std::size_t kMaxGroups = 2 * kMaxClasses;
constexpr float kCellLimit = 1073741824.0f;  // cell coordinates are clamped into ±2^30

struct Slot {
    Collider2D* collider = nullptr;
    std::uint64_t serial = 0;  // the collider's switch-on number
};

// A switched-on collider of the step; its shape is kept apart, for the shape tests alone.
struct Body {
    std::uint32_t slot;
    std::uint64_t serial;
    SceneObject* receiver;  // as the step began; see step()
};

// What the grids read of a body, packed apart from the shapes.
struct Box {
    float minX, minY, maxX, maxY;
    const SceneObject* owner;
    std::uint32_t layers, meets;
    int x, y;           // the cell of the lower left corner in its group's grid
    std::uint8_t group;  // the step's class, then its size
    std::uint32_t bucket;  // of all the step's grids
};

struct LayerClass {
    std::uint32_t layers, meets;
};

// What a step leaves the next for filing its colliders (findPairs()).
struct CarriedCells {
    std::size_t classes = 0;  // none: the next step measures afresh
    bool testLayers = false;
    LayerClass cls[kMaxClasses];
    float split[kMaxClasses];
    float inv[kMaxGroups];
};

// The colliders of one layer class and one size (up to a bit over the class's mean size, or
// larger), filed in a grid of their own by the cell of their lower left corner: a query widened
// down and left by the group's widest and tallest member finds every one it may overlap.
struct Group {
    std::uint32_t cls = 0, count = 0;
    double extentSum = 0;
    float spanX = 0, spanY = 0, inv = 1, mean = 0;
    int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max();
    int x1 = std::numeric_limits<int>::min(), y1 = std::numeric_limits<int>::min();
    std::int64_t gw = 0;
    bool dense = true;
    std::uint32_t buckets = 0, mask = 0;
    std::size_t bucketBase = 0;
};

// One collider in its group's grid, with its bounds, owner and circle inline: a cell's entries are
// walked in order and visit the colliders' boxes only in hashed grids or when all share one class,
// their shapes only when a box is involved. 40 bytes.
struct CellEntry {
    float minX, minY, maxX, maxY;
    float cx, cy, radius;  // the circle; radius < 0 for boxes
    std::uint32_t body;
    const SceneObject* owner;
};
static_assert(offsetof(CellEntry, maxY) == 3 * sizeof(float), "the bounds are read as one vector");

// Two overlapping bodies of this step, first < second (bodies are listed in switch-on order).
struct Pair {
    std::uint32_t first, second;
};

// A pair of a step by its bodies, the first in the high half: keys sort as their pairs do.
std::uint64_t keyOf(std::uint32_t first, std::uint32_t second) { return std::uint64_t{first} << 32 | second; }
constexpr std::uint32_t kGone = 0xffffffffu;

// A collider in switch-on order; stale once its slot holds another number.
struct Switched {
    std::uint32_t slot;
    std::uint64_t serial;
};

struct TriggerWorld {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t active = 0;
    std::size_t existing = 0, room = 0;  // colliders alive, switched on or not; what the lists have room for
    std::uint64_t nextSerial = 1;
    std::uint64_t receiverChanges = 0;  // setReportTo() calls so far
    std::vector<Switched> order;  // every switch-on, oldest first
    // The last step's pairs by key, sorted, over the last step's bodies, whose switch-on numbers
    // these are.
    std::vector<std::uint64_t> previous;
    std::vector<std::uint64_t> previousSerials;
    // Scratch of the step, kept for its capacity.
    std::vector<Body> bodies;
    std::vector<WorldShape2D> shapes;
    std::vector<Box> boxes;
    std::vector<LayerClass> classes;
    CarriedCells carried;
    std::vector<std::uint32_t> bucketStart, bucketFill;
    std::vector<CellEntry> entries;
    std::vector<std::uint32_t> candidates;  // a query's entries that meet it in bounds
    std::vector<Pair> current, sorted;
    std::vector<std::uint64_t> serials, keys, fresh;
    std::vector<std::uint32_t> renumber;  // a last step's body's number in this step, or kGone
    std::vector<std::uint32_t> byFirst, bySecond;  // pairs per body, counted as they are found
};

// A list that must grow gets half again as much room: body and pair counts wander from step to step, and
// the pair lists trade places with the last step's at every step.
template <typename T>
void makeRoom(std::vector<T>& v, std::size_t n) {
    if (v.capacity() < n) v.reserve(n + n / 2);
}

// Never destroyed: colliders may still end during static destruction.
TriggerWorld& world() {
    static auto* w = new TriggerWorld();
    return *w;
}

// Pairs the lists keep room for, per collider in existence.
constexpr std::size_t kPairRoomPerCollider = 4;

// floor(), clamped; by hand, as the library's floor is a call on the machines we build for, and
// without a branch, as the sign of a coordinate is anyone's guess.
int cellOf(float v) {
    const float c = std::clamp(v, -kCellLimit, kCellLimit);
    const int i = static_cast<int>(c);
    return i - static_cast<int>(c < static_cast<float>(i));
}

std::uint32_t cellHash(int x, int y) {
    return static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
}

float extentOf(const Box& b) { return std::max(b.maxX - b.minX, b.maxY - b.minY); }

// One over the side of a grid's cells for members of a mean size.
float cellInverse(float mean) {
    const float cell = kCellScale * mean;
    return cell > 1e-6f && std::isfinite(cell) ? 1 / cell : 1;
}

std::uint32_t bucketOf(const Group& g, int x, int y) {
    if (g.dense) return static_cast<std::uint32_t>((std::int64_t{y} - g.y0) * g.gw + (std::int64_t{x} - g.x0));
    return cellHash(x, y) & g.mask;
}

// The collider of entry `q` against the members of group `g`; with `after`, only those listed
// after it (a group queried with its own members).
template <bool after>
void query(TriggerWorld& w, const Group& g, const CellEntry& q, bool testLayers) {
    // Widened a little further than the widest member: its width and the subtraction are rounded.
    const float lx = q.minX - g.spanX - (std::fabs(q.minX) + g.spanX) * 1e-6f;
    const float ly = q.minY - g.spanY - (std::fabs(q.minY) + g.spanY) * 1e-6f;
    const int x0 = std::max(cellOf(lx * g.inv), g.x0), x1 = std::min(cellOf(q.maxX * g.inv), g.x1);
    const int y0 = std::max(cellOf(ly * g.inv), g.y0), y1 = std::min(cellOf(q.maxY * g.inv), g.y1);
    if (x0 > x1 || y0 > y1) return;
    const CellEntry* entries = w.entries.data();
    const std::uint32_t* start = w.bucketStart.data() + g.bucketBase;
    const std::uint32_t qi = q.body;
    // First the bounds, without a branch: most entries miss, on any side, and which ones is anyone's
    // guess. Every entry is written, the count only moves on a hit.
    std::uint32_t* found = w.candidates.data();
    std::size_t n = 0;
#if defined(__SSE2__)
    // The four sides in one comparison, the upper bounds negated: e.max >= q.min as -e.max <= -q.min.
    const __m128 reach = _mm_setr_ps(q.maxX, q.maxY, -q.minX, -q.minY);
    const __m128 negateMax = _mm_castsi128_ps(_mm_setr_epi32(0, 0, INT32_MIN, INT32_MIN));
#endif
    auto bounds = [&](std::uint32_t k) {
        const CellEntry& e = entries[k];
#if defined(__SSE2__)
        const bool meets = _mm_movemask_ps(_mm_cmple_ps(_mm_xor_ps(_mm_loadu_ps(&e.minX), negateMax), reach)) == 0xf;
#else
        const bool meets = (e.minX <= q.maxX) & (q.minX <= e.maxX) & (e.minY <= q.maxY) & (q.minY <= e.maxY);
#endif
        found[n] = k;
        n += meets & (!after | (e.body > qi));
    };
    // A query covering more cells than the group has members walks the members.
    if ((std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1) > static_cast<std::int64_t>(g.count)) {
        for (std::uint32_t k = start[0]; k < start[g.buckets]; ++k) bounds(k);
    } else {
        for (int y = y0; y <= y1; ++y) {
            if (g.dense) {  // a row's cells are neighbouring buckets
                for (std::uint32_t k = start[bucketOf(g, x0, y)]; k < start[bucketOf(g, x1, y) + 1]; ++k) bounds(k);
                continue;
            }
            for (int x = x0; x <= x1; ++x) {
                const std::uint32_t b = bucketOf(g, x, y);
                for (std::uint32_t k = start[b]; k < start[b + 1]; ++k) {
                    const Box& o = w.boxes[entries[k].body];
                    if (o.x == x && o.y == y) bounds(k);  // a hashed bucket may mix cells
                }
            }
        }
    }
    // Then the shapes of those that met, again without a branch where both are circles, as most
    // are: every pair is written, the count only moves on an overlap.
    const std::size_t had = w.current.size();
    makeRoom(w.current, had + n);
    w.current.resize(had + n);
    Pair* out = w.current.data() + had;
    std::uint32_t* byFirst = w.byFirst.data();
    std::uint32_t* bySecond = w.bySecond.data();
    std::size_t m = 0;
    std::uint32_t firsts = 0, seconds = 0;
    for (std::size_t c = 0; c < n; ++c) {
        const CellEntry& e = entries[found[c]];
        const std::uint32_t j = e.body;
        bool hit = e.owner != q.owner;
        if (testLayers) {
            const Box &a = w.boxes[qi], &b = w.boxes[j];
            hit = hit && (a.layers & b.meets) != 0 && (b.layers & a.meets) != 0;
        }
        if ((q.radius >= 0) & (e.radius >= 0)) {  // as Collider2D::shapesOverlap() on the same floats
            const float r = q.radius + e.radius;
            hit &= (Vector2{q.cx, q.cy} - Vector2{e.cx, e.cy}).sqrLength() <= r * r;
        } else if (hit) {
            hit = Collider2D::boxShapesOverlap(w.shapes[qi], w.shapes[j]);
        }
        // The asker's own counts stay in registers: adding to its counter in memory at every pair
        // would chain the pairs one after the other.
        const bool asFirst = qi < j;
        out[m] = asFirst ? Pair{qi, j} : Pair{j, qi};
        m += hit;
        firsts += hit & asFirst;
        seconds += hit & !asFirst;
        (asFirst ? bySecond : byFirst)[j + 1] += hit;
    }
    byFirst[qi + 1] += firsts;
    bySecond[qi + 1] += seconds;
    w.current.resize(had + m);
}

// What a query of group `q`'s members in group `g`'s grid costs, roughly: cells visited and
// members met per query.
double queryCost(const Group& g, const Group& q) {
    const double side = (q.mean + std::max(g.spanX, g.spanY)) * g.inv + 1;
    const double perCell = g.dense ? static_cast<double>(g.count) / static_cast<double>(g.buckets) : 1;
    return static_cast<double>(q.count) * std::min(side * side * (1 + perCell), static_cast<double>(g.count) + 1);
}

void findPairs(TriggerWorld& w) {
    w.current.clear();
    const std::size_t n = w.boxes.size();
    makeRoom(w.byFirst, n + 1);
    makeRoom(w.bySecond, n + 1);
    w.byFirst.assign(n + 1, 0);
    w.bySecond.assign(n + 1, 0);
    if (n < 2) return;

    // Colliders fall into classes by their layers, so that classes that do not meet are never
    // compared (enemies among enemies). Past a few distinct classes all share one, and the layers
    // are tested pair by pair instead. Each class then splits at one and a half times its mean
    // size, so that a few large triggers neither widen every query of the small colliders nor fill
    // their cells.
    w.classes.clear();
    std::size_t cls = 0;  // the last box's: neighbours mostly share one
    auto is = [&w, &cls](const Box& b) { return w.classes[cls].layers == b.layers && w.classes[cls].meets == b.meets; };
    auto classOf = [&](const Box& b) {
        if (cls >= w.classes.size() || !is(b)) {
            cls = 0;
            while (cls < w.classes.size() && !is(b)) ++cls;
            if (cls == w.classes.size()) w.classes.push_back({b.layers, b.meets});
        }
        return cls;
    };
    Group groups[kMaxGroups];
    auto file = [&groups](Box& b, std::size_t c, float split) -> Group& {
        const float e = extentOf(b);
        b.group = static_cast<std::uint8_t>(2 * c + (e > split ? 1 : 0));
        Group& g = groups[b.group];
        g.cls = static_cast<std::uint32_t>(c);
        ++g.count;
        g.extentSum += e;
        g.spanX = std::max(g.spanX, b.maxX - b.minX);
        g.spanY = std::max(g.spanY, b.maxY - b.minY);
        return g;
    };
    auto place = [](Box& b, Group& g) {
        b.x = cellOf(b.minX * g.inv);
        b.y = cellOf(b.minY * g.inv);
        g.x0 = std::min(g.x0, b.x);
        g.y0 = std::min(g.y0, b.y);
        g.x1 = std::max(g.x1, b.x);
        g.y1 = std::max(g.y1, b.y);
    };

    // The grids only leave out what cannot overlap, so the last step's splits and cell sizes find
    // the same pairs: a step with the same classes as the last files every collider in one pass.
    const CarriedCells& last = w.carried;
    bool carried = last.classes > 0;
    if (carried) {
        for (std::size_t gi = 0; gi < kMaxGroups; ++gi) groups[gi].inv = last.inv[gi];
        for (Box& b : w.boxes) {
            const std::size_t k = classOf(b);
            const bool known = k < last.classes && last.cls[k].layers == b.layers && last.cls[k].meets == b.meets;
            if (!last.testLayers && !known) {
                carried = false;
                break;
            }
            const std::size_t c = last.testLayers ? 0 : k;
            place(b, file(b, c, last.split[c]));
        }
        carried = carried && (w.classes.size() > kMaxClasses) == last.testLayers;
    }
    if (!carried) {
        w.classes.clear();
        for (Group& g : groups) g = Group{};
        double classSum[kMaxClasses + 1] = {};
        std::uint32_t classN[kMaxClasses + 1] = {};
        for (Box& b : w.boxes) {
            const std::size_t k = std::min(classOf(b), kMaxClasses);
            b.group = static_cast<std::uint8_t>(k);
            classSum[k] += extentOf(b);
            ++classN[k];
        }
        if (w.classes.size() > kMaxClasses) {
            for (Box& b : w.boxes) b.group = 0;
            for (std::size_t k = 1; k <= kMaxClasses; ++k) {
                classSum[0] += classSum[k];
                classN[0] += classN[k];
            }
        }
        float split[kMaxClasses + 1];
        for (std::size_t c = 0; c <= kMaxClasses; ++c)
            split[c] = classN[c] ? kCellScale * static_cast<float>(classSum[c] / classN[c]) : 0;
        for (Box& b : w.boxes) file(b, b.group, split[b.group]);
        for (Group& g : groups)
            if (g.count) g.inv = cellInverse(static_cast<float>(g.extentSum / g.count));
        for (Box& b : w.boxes) place(b, groups[b.group]);
    }
    const bool testLayers = w.classes.size() > kMaxClasses;
    const std::size_t classCount = testLayers ? 1 : w.classes.size();
    for (Group& g : groups)
        if (g.count) g.mean = static_cast<float>(g.extentSum / g.count);
    bool meet[kMaxClasses][kMaxClasses] = {};
    for (std::size_t c = 0; c < classCount; ++c)
        for (std::size_t d = 0; d < classCount; ++d)
            meet[c][d] = testLayers || ((w.classes[c].layers & w.classes[d].meets) != 0 &&
                                        (w.classes[d].layers & w.classes[c].meets) != 0);

    // For the next step: this step's splits and cells; a size part without members takes its class's.
    CarriedCells& next = w.carried;
    next.classes = classCount;
    next.testLayers = testLayers;
    for (std::size_t c = 0; c < classCount; ++c) {
        const Group &small = groups[2 * c], &large = groups[2 * c + 1];
        const double count = small.count + large.count;
        const float mean = count > 0 ? static_cast<float>((small.extentSum + large.extentSum) / count) : 0;
        next.cls[c] = testLayers ? LayerClass{} : w.classes[c];
        next.split[c] = kCellScale * mean;
        next.inv[2 * c] = small.count ? cellInverse(small.mean) : cellInverse(mean);
        next.inv[2 * c + 1] = large.count ? cellInverse(large.mean) : cellInverse(mean);
    }

    // Counting sort of the colliders into buckets, group after group. A bucket is a cell of a dense
    // grid over the group's corners when that grid is small next to the group, else a hash of the
    // cell (far-flung colliders); a hashed bucket may mix cells.
    std::size_t keys = 0;
    for (Group& g : groups) {
        if (!g.count) continue;
        g.gw = std::int64_t{g.x1} - g.x0 + 1;
        const std::int64_t cells = g.gw * (std::int64_t{g.y1} - g.y0 + 1);
        g.dense = cells <= std::max<std::int64_t>(64, 4 * static_cast<std::int64_t>(g.count));
        g.buckets = 16;
        if (g.dense) g.buckets = static_cast<std::uint32_t>(cells);
        else
            while (g.buckets < g.count) g.buckets *= 2;
        g.mask = g.buckets - 1;
        g.bucketBase = keys;
        keys += g.buckets;
    }
    makeRoom(w.bucketStart, keys + 1);
    makeRoom(w.bucketFill, keys);
    makeRoom(w.entries, n);
    makeRoom(w.candidates, n);
    w.candidates.resize(n);
    w.bucketStart.assign(keys + 1, 0);
    w.entries.resize(n);
    for (Box& b : w.boxes) {
        const Group& g = groups[b.group];
        b.bucket = static_cast<std::uint32_t>(g.bucketBase + bucketOf(g, b.x, b.y));
        ++w.bucketStart[b.bucket + 1];
    }
    for (std::size_t k = 1; k <= keys; ++k) w.bucketStart[k] += w.bucketStart[k - 1];
    w.bucketFill.assign(w.bucketStart.begin(), w.bucketStart.end() - 1);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Box& b = w.boxes[i];
        const WorldShape2D& s = w.shapes[i];
        const bool round = s.shape == ColliderShape2D::Circle;
        w.entries[w.bucketFill[b.bucket]++] = {
            b.minX, b.minY, b.maxX, b.maxY, s.center.x, s.center.y, round ? s.radius : -1.0f, i, b.owner};
    }

    // Every two groups that meet, once: the members of one query the grid of the other, whichever
    // costs less (large triggers query a grid of small colliders); a group meeting itself queries
    // its own grid for the members listed after each.
    for (std::size_t gi = 0; gi < kMaxGroups; ++gi) {
        const Group& g = groups[gi];
        if (!g.count) continue;
        for (std::size_t hi = gi; hi < kMaxGroups; ++hi) {
            const Group& h = groups[hi];
            if (!h.count || !meet[g.cls][h.cls]) continue;
            const CellEntry* entries = w.entries.data();
            if (gi == hi) {
                for (std::uint32_t k = w.bucketStart[g.bucketBase]; k < w.bucketStart[g.bucketBase + g.buckets]; ++k)
                    query<true>(w, g, entries[k], testLayers);
                continue;
            }
            const bool inG = queryCost(g, h) <= queryCost(h, g);
            const Group& grid = inG ? g : h;
            const Group& asking = inG ? h : g;
            // The askers in their own grid's order: neighbours ask for neighbouring cells.
            for (std::uint32_t k = w.bucketStart[asking.bucketBase]; k < w.bucketStart[asking.bucketBase + asking.buckets]; ++k)
                query<false>(w, grid, entries[k], testLayers);
        }
    }
}

bool stillOn(const TriggerWorld& w, std::uint32_t slot, std::uint64_t serial) {
    return slot < w.slots.size() && w.slots[slot].collider && w.slots[slot].serial == serial;
}

bool pairOn(const TriggerWorld& w, const Pair& p) {
    const Body& a = w.bodies[p.first];
    const Body& b = w.bodies[p.second];
    return stillOn(w, a.slot, a.serial) && stillOn(w, b.slot, b.serial);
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

void Physics2D::countCollider(bool made) {
    TriggerWorld& w = world();
    if (!made) {
        --w.existing;
        return;
    }
    if (++w.existing <= w.room) return;
    // A pool fills at once: room for half again as many.
    w.room = w.existing + w.existing / 2;
    for (auto* v : {&w.freeSlots, &w.renumber, &w.byFirst, &w.bySecond, &w.candidates}) v->reserve(w.room + 1);
    w.slots.reserve(w.room);
    w.order.reserve(2 * w.room);  // switch-ons since the last step, those switched off again included
    w.bodies.reserve(w.room);
    w.shapes.reserve(w.room);
    w.boxes.reserve(w.room);
    w.entries.reserve(w.room);
    w.serials.reserve(w.room);
    w.previousSerials.reserve(w.room);
    for (auto* v : {&w.keys, &w.fresh, &w.previous}) makeRoom(*v, kPairRoomPerCollider * w.room);
    makeRoom(w.current, kPairRoomPerCollider * w.room);
    makeRoom(w.sorted, kPairRoomPerCollider * w.room);
}

void Physics2D::receiverChanged() { ++world().receiverChanges; }

std::size_t Physics2D::colliderCount() { return world().active; }

std::size_t Physics2D::overlapCount() { return world().previous.size(); }

namespace {

// The step's pairs in (first, second) order without comparing them: two counting sorts, by the
// second body and then (stably) by the first, into `keys`.
void sortCurrent(TriggerWorld& w) {
    const std::size_t n = w.bodies.size();
    makeRoom(w.sorted, w.current.size());
    makeRoom(w.keys, w.current.size());
    w.sorted.resize(w.current.size());
    w.keys.resize(w.current.size());
    auto count = [n](std::vector<std::uint32_t>& at) {
        for (std::size_t k = 1; k <= n; ++k) at[k] += at[k - 1];
    };
    count(w.bySecond);
    for (const Pair& p : w.current) w.sorted[w.bySecond[p.second]++] = p;
    count(w.byFirst);
    for (const Pair& p : w.sorted) w.keys[w.byFirst[p.first]++] = keyOf(p.first, p.second);
}

// The last step's pairs in this step's body numbers. Bodies of either step are in switch-on order,
// so the renumbering keeps the list sorted; the pairs of bodies now gone drop out. In a step with the
// same bodies as the last, nothing changes.
void renumberPrevious(TriggerWorld& w) {
    const std::vector<std::uint64_t>& was = w.previousSerials;
    if (w.previous.empty() || was == w.serials) return;
    makeRoom(w.renumber, was.size());
    w.renumber.resize(was.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < was.size(); ++i) {
        while (k < w.serials.size() && w.serials[k] < was[i]) ++k;
        w.renumber[i] = k < w.serials.size() && w.serials[k] == was[i] ? static_cast<std::uint32_t>(k) : kGone;
    }
    std::size_t kept = 0;
    for (const std::uint64_t key : w.previous) {
        const std::uint32_t a = w.renumber[key >> 32], b = w.renumber[key & 0xffffffffu];
        if (a != kGone && b != kGone) w.previous[kept++] = keyOf(a, b);
    }
    w.previous.resize(kept);
}

// The sorted pairs the sorted previous list lacks, in order; the sorted pairs become the next
// step's previous list. A merge without a branch: which of the two lists moves on is anyone's guess.
void diffFresh(TriggerWorld& w) {
    renumberPrevious(w);
    const std::size_t n = w.keys.size(), was = w.previous.size();
    makeRoom(w.fresh, n);
    w.fresh.resize(n);
    const std::uint64_t* now = w.keys.data();
    const std::uint64_t* before = w.previous.data();
    std::uint64_t* fresh = w.fresh.data();
    std::size_t i = 0, k = 0, f = 0;
    while (i < n && k < was) {
        const std::uint64_t a = now[i], b = before[k];
        fresh[f] = a;
        f += a < b;
        i += a <= b;
        k += b <= a;
    }
    while (i < n) fresh[f++] = now[i++];
    w.fresh.resize(f);
    std::swap(w.previous, w.keys);
    std::swap(w.previousSerials, w.serials);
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
    w.serials.clear();
    w.shapes.clear();
    w.boxes.clear();
    makeRoom(w.bodies, w.order.size());
    makeRoom(w.serials, w.order.size());
    makeRoom(w.shapes, w.order.size());
    makeRoom(w.boxes, w.order.size());
    std::size_t kept = 0;
    for (const Switched& on : w.order) {
        const Slot& s = w.slots[on.slot];
        if (!s.collider || s.serial != on.serial) continue;
        w.order[kept++] = on;
        const WorldShape2D shape = s.collider->worldShape();
        if (!shape.finite()) continue;
        SceneObject* receiver = s.collider->reportTo();
        w.bodies.push_back({on.slot, s.serial, receiver ? receiver : s.collider->owner()});
        w.serials.push_back(s.serial);
        w.shapes.push_back(shape);
        w.boxes.push_back({shape.min.x, shape.min.y, shape.max.x, shape.max.y, s.collider->owner(), s.collider->layers,
                           s.collider->meetsLayers, 0, 0, 0, 0});
    }
    w.order.resize(kept);
    findPairs(w);

    // New pairs: those now overlapping that the last step did not have.
    sortCurrent(w);
    diffFresh(w);

    // Slots are read afresh at each call: handlers may switch colliders on and off. The receivers
    // gathered with the bodies hold while no object has gone and no collider was given another.
    const SlotTable<Object>& objects = objectSlots();
    const std::uint64_t removals = objects.removals(), changes = w.receiverChanges;
    auto tell = [&w, &objects, removals, changes](const Pair& p, bool firstSide) {
        const Body& hears = w.bodies[firstSide ? p.first : p.second];
        Collider2D& other = *w.slots[w.bodies[firstSide ? p.second : p.first].slot].collider;
        SceneObject* receiver = hears.receiver;
        if (objects.removals() != removals || w.receiverChanges != changes) {
            const Collider2D& hearer = *w.slots[hears.slot].collider;
            receiver = hearer.reportTo() ? hearer.reportTo() : hearer.owner();
        }
        if (!receiver) return;
        // Only a handler can switch the pair off: the pair is checked again after each one. Handlers
        // may add or take components: the mask and the list's length are read afresh.
        for (std::size_t i = receiver->nextHearer(0); i < receiver->componentCount(); i = receiver->nextHearer(i + 1)) {
            Component* c = receiver->components_[i].get();
            if (c->noTrigger_ || !c->isActiveAndEnabled()) continue;
            try {
                c->onTriggerEnter2D(other);
            } catch (const std::exception& e) {
                Runtime::handlerFailed(e.what());
            } catch (...) {
                Runtime::handlerFailed("unknown exception");
            }
            if (!pairOn(w, p)) return;
        }
    };
    for (const std::uint64_t key : w.fresh) {
        const Pair p{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
        if (pairOn(w, p)) tell(p, true);
        if (pairOn(w, p)) tell(p, false);
    }
}

}  // namespace engine
