#include "Engine/Physics2D.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <thread>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "Engine/JobThreads.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

namespace engine {

namespace {

constexpr float kCellScale = 1.5f;           // a grid's cell side over its colliders' mean size
constexpr std::size_t kMaxClasses = 8;       // distinct layer settings sorted apart
constexpr std::size_t kMaxGroups = 2 * kMaxClasses;
constexpr float kCellLimit = 1073741824.0f;  // cell coordinates are clamped into ±2^30
constexpr int kMaxLanes = 8;                 // threads a step shares out among
constexpr int kDefaultThreads = 4;
constexpr int kLinger = 150;  // µs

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
    std::uint32_t group;  // the step's class, then its size (not a byte: stores of those may alias anything)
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
// walked in order and visit the colliders' boxes only when all share one class,
// their shapes only when a box is involved. 40 bytes.
struct CellEntry {
    float minX, minY, maxX, maxY;
    float cx, cy, radius;  // the circle; radius < 0 for boxes
    std::uint32_t body;
    const SceneObject* owner;
};
static_assert(offsetof(CellEntry, maxY) == 3 * sizeof(float), "the bounds are read as one vector");

// A hashed grid's cells: each cell its own bucket, found by probing from its hash, so that a
// bucket's members need no check of their cell. The table has at least twice as many buckets as
// members, so a probe always meets a free one.
struct CellKey {
    int x, y;
};
constexpr int kNoCell = std::numeric_limits<int>::min();  // cells are clamped well inside
constexpr std::uint32_t kNoBucket = 0xffffffffu;

// Two overlapping bodies of this step, first < second (bodies are listed in switch-on order).
struct Pair {
    std::uint32_t first, second;
};

// An asker's partners in its lane's list: the lane in the top bits of `begin`.
struct Run {
    std::uint32_t begin = 0, count = 0;
};
constexpr unsigned kLaneShift = 28;
constexpr std::uint32_t kInLane = (1u << kLaneShift) - 1;
constexpr std::uint32_t kNew = 0xffffffffu;

// A pair of a step by its bodies, the first in the high half: keys sort as their pairs do.
std::uint64_t keyOf(std::uint32_t first, std::uint32_t second) { return std::uint64_t{first} << 32 | second; }

// A collider in switch-on order; stale once its slot holds another number.
struct Switched {
    std::uint32_t slot;
    std::uint64_t serial;
};

// What one thread of a step finds, and what it found at the last step (`previous`). Each list only
// grows; its count says how much of it the step holds, so that a query writes into room already made.
// A line of its own: each query moves the counts.
struct alignas(64) Lane {
    std::vector<std::uint32_t> partners, previous;
    std::size_t partnerCount = 0;
    std::vector<std::uint64_t> fresh;  // new pairs as found, before settleFresh()
    std::size_t freshCount = 0;
    std::vector<std::uint32_t> candidates;  // a query's entries that meet it in bounds
    // Per body of the step (and one past them, for bodies gone): the asker whose last step's
    // partners were last marked (findPairs()).
    std::vector<std::uint32_t> marks;
    std::uint32_t mark = 0;
};

struct TriggerWorld {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t active = 0;
    std::size_t existing = 0, room = 0;  // colliders alive, switched on or not; what the lists have room for
    std::uint64_t nextSerial = 1;
    std::uint64_t receiverChanges = 0;  // setReportTo() calls so far
    std::vector<Switched> order;  // every switch-on, oldest first
    // The last step's pairs, over the last step's bodies (whose switch-on numbers these are): each
    // body's run of the partners it found as the asker, by their numbers of that step (in the
    // lanes' `previous` lists); each body's group, and the grids each group asked.
    std::size_t previousPartnerCount = 0;
    std::vector<Run> previousRuns;
    std::vector<std::uint8_t> previousGroups;
    std::uint16_t previousAsks[kMaxGroups] = {};
    std::vector<std::uint64_t> previousSerials;
    // Scratch of the step, kept for its capacity.
    std::vector<Body> bodies;
    std::vector<WorldShape2D> shapes;
    std::vector<Box> boxes;
    std::vector<LayerClass> classes;
    CarriedCells carried;
    bool sameGroups = false;  // the step's groups are numbered as the last step's
    std::uint16_t asks[kMaxGroups] = {};
    std::vector<std::uint32_t> bucketStart, bucketFill;
    std::vector<CellKey> cells;  // the hashed grids' cells, at their buckets
    std::vector<CellEntry> entries;
    Lane lanes[kMaxLanes];
    int laneCount = 1;  // those the step uses
    std::vector<Run> runs;
    std::vector<std::uint64_t> serials, keys;
    // A body of this step in the last step's numbers (kNew when it was none), and a last step's
    // body in this step's (the step's body count when gone).
    std::vector<std::uint32_t> oldOf, kept;
    std::vector<std::uint32_t> byFirst;  // the new pairs per first body
};

// A list that must grow gets half again as much room: body and pair counts wander from step to step, and
// the pair lists trade places with the last step's at every step.
template <typename T>
void makeRoom(std::vector<T>& v, std::size_t n) {
    if (v.capacity() < n) v.reserve(n + n / 2);
}

// Room to write `n` more after the first `used` of a list that only grows.
template <typename T>
T* writeRoom(std::vector<T>& v, std::size_t used, std::size_t n) {
    if (v.size() < used + n) v.resize(used + n + (used + n) / 2);
    return v.data() + used;
}

// Never destroyed: colliders may still end during static destruction.
TriggerWorld& world() {
    static auto* w = new TriggerWorld();
    return *w;
}

struct Threads {
    int count = 0;  // 0: the machine's cores, up to kDefaultThreads
    std::size_t from = Physics2D::kShareFrom;  // pairs: below, waking the threads costs more than it saves
    std::unique_ptr<JobThreads> team;  // started at the first step that shares out
};

Threads& threads() {
    static Threads t;
    return t;
}

int threadCount() {
    Threads& t = threads();
    if (t.count <= 0) t.count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kDefaultThreads);
    return t.count;
}

// The lanes of a step after one that found `pairs`; the team is started when first needed.
int lanesFor(std::size_t pairs) {
    Threads& t = threads();
    if (pairs < t.from || threadCount() == 1) return 1;
    // The threads wake as the grids are filed, and linger past the asking that follows.
    if (!t.team) t.team = std::make_unique<JobThreads>(t.count, std::chrono::microseconds(kLinger));
    return t.team->threads();
}

// Pairs the lists keep room for, per collider in existence.
constexpr std::size_t kPairRoomPerCollider = 4;
// A grid is dense while it has no more cells than this many a member (or the least): a row of a
// query is then one range, not a probe per cell. A hashed grid has at most four buckets a member.
constexpr std::int64_t kDenseCellsPerMember = 16, kDenseMinCells = 64;

// Once a step finds half as many pairs as share out, the threads start and their lanes get the room
// the first lane has: the first shared step then allocates nothing.
void prepareLanes(TriggerWorld& w) {
    Threads& t = threads();
    if (w.previousPartnerCount < t.from / 2) return;
    const int lanes = lanesFor(t.from);
    const Lane& first = w.lanes[0];
    for (int l = 1; l < lanes; ++l) {
        Lane& lane = w.lanes[l];
        for (auto* v : {&lane.marks, &lane.candidates}) v->reserve(first.marks.capacity());
        lane.fresh.reserve(first.fresh.capacity());
        for (auto* v : {&lane.partners, &lane.previous}) v->reserve(first.partners.capacity());
    }
}

// Shares out `count` jobs among the step's threads.
void share(int count, JobThreads::Job job, void* context) {
    if (count <= 1 || !threads().team) {
        for (int i = 0; i < count; ++i) job(context, i, 0);
        return;
    }
    threads().team->run(count, job, context);
}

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

std::uint32_t denseBucket(const Group& g, int x, int y) {
    return static_cast<std::uint32_t>((std::int64_t{y} - g.y0) * g.gw + (std::int64_t{x} - g.x0));
}

std::uint32_t claimCell(CellKey* cells, const Group& g, int x, int y) {
    for (std::uint32_t b = cellHash(x, y) & g.mask;; b = (b + 1) & g.mask) {
        CellKey& c = cells[b];
        if (c.x == kNoCell) c = {x, y};
        if (c.x == x && c.y == y) return b;
    }
}

std::uint32_t findCell(const CellKey* cells, const Group& g, int x, int y) {
    for (std::uint32_t b = cellHash(x, y) & g.mask;; b = (b + 1) & g.mask) {
        const CellKey c = cells[b];
        if (c.x == x && c.y == y) return b;
        if (c.x == kNoCell) return kNoBucket;
    }
}

// The collider of entry `q` against the members of group `g`; with `after`, only those listed
// after it (a group queried with its own members).
template <bool after>
void query(TriggerWorld& w, Lane& lane, const Group& grid, const CellEntry& asker, bool testLayers, std::uint32_t mark) {
    // Copies, which the lists written below cannot alias: the loops' bounds stay in registers.
    const Group g = grid;
    const CellEntry q = asker;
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
    std::uint32_t* found = lane.candidates.data();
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
                for (std::uint32_t k = start[denseBucket(g, x0, y)]; k < start[denseBucket(g, x1, y) + 1]; ++k) bounds(k);
                continue;
            }
            for (int x = x0; x <= x1; ++x) {
                const std::uint32_t b = findCell(w.cells.data() + g.bucketBase, g, x, y);
                if (b == kNoBucket) continue;
                for (std::uint32_t k = start[b]; k < start[b + 1]; ++k) bounds(k);
            }
        }
    }
    // Then the shapes of those that met, again without a branch where both are circles, as most
    // are: every partner is written, the count only moves on an overlap; so is every pair, as new,
    // its count moving only on an overlap that the asker's partners of the last step lack.
    std::uint32_t* out = writeRoom(lane.partners, lane.partnerCount, n);
    std::uint64_t* fresh = writeRoom(lane.fresh, lane.freshCount, n);
    const std::uint32_t* marks = lane.marks.data();
    std::size_t m = 0, f = 0;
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
        out[m] = j;
        m += hit;
        fresh[f] = qi < j ? keyOf(qi, j) : keyOf(j, qi);
        f += hit & (marks[j] != mark);
    }
    lane.partnerCount += m;
    lane.freshCount += f;
}

// The first of a last step's run of partners.
const std::uint32_t* previousOf(const TriggerWorld& w, Run run) {
    return w.lanes[run.begin >> kLaneShift].previous.data() + (run.begin & kInLane);
}

// Marks the partners that body `b` found as the asker at the last step; returns the mark.
std::uint32_t markPrevious(const TriggerWorld& w, Lane& lane, std::uint32_t b) {
    const std::uint32_t mark = ++lane.mark;
    const std::uint32_t old = w.oldOf[b];
    if (old == kNew) return mark;
    const Run run = w.previousRuns[old];
    const std::uint32_t* partner = previousOf(w, run);
    for (std::uint32_t k = 0; k < run.count; ++k) lane.marks[w.kept[partner[k]]] = mark;
    return mark;
}

// The step's askers: each asking group's members, in its grid's order (neighbours ask for
// neighbouring cells), numbered one after the other across the groups.
struct Askers {
    TriggerWorld* w;
    const Group* groups;
    bool testLayers;
    std::uint32_t group[kMaxGroups], first[kMaxGroups], count[kMaxGroups];  // entries of each asking group
    std::size_t groupCount = 0, total = 0;
    int jobs = 1;
};

// Asker `k` of group `gi` asks every grid of its group at once, so that its partners are one run,
// after marking those of the last step.
void ask(TriggerWorld& w, Lane& lane, std::uint32_t laneTag, const Group* groups, std::size_t gi, std::uint32_t k,
         bool testLayers) {
    const CellEntry& q = w.entries[k];
    const std::uint32_t mark = markPrevious(w, lane, q.body);
    const auto begin = static_cast<std::uint32_t>(lane.partnerCount);
    const std::uint16_t asks = w.asks[gi];
    for (std::size_t hi = 0; hi < kMaxGroups; ++hi) {
        if (!(asks >> hi & 1)) continue;
        if (hi == gi) query<true>(w, lane, groups[gi], q, testLayers, mark);
        else query<false>(w, lane, groups[hi], q, testLayers, mark);
    }
    w.runs[q.body] = {laneTag | begin, static_cast<std::uint32_t>(lane.partnerCount) - begin};
}

// One job's share of the askers, into the lane of the thread that runs it.
void askShare(void* context, int job, int thread) {
    const Askers& a = *static_cast<const Askers*>(context);
    TriggerWorld& w = *a.w;
    Lane& lane = w.lanes[thread];
    const std::uint32_t laneTag = static_cast<std::uint32_t>(thread) << kLaneShift;
    std::size_t from = a.total * static_cast<std::size_t>(job) / static_cast<std::size_t>(a.jobs);
    const std::size_t to = a.total * static_cast<std::size_t>(job + 1) / static_cast<std::size_t>(a.jobs);
    for (std::size_t r = 0, at = 0; r < a.groupCount && from < to; at += a.count[r++]) {
        if (from >= at + a.count[r]) continue;
        const std::size_t end = std::min(to, at + a.count[r]);
        for (; from < end; ++from)
            ask(w, lane, laneTag, a.groups, a.group[r], a.first[r] + static_cast<std::uint32_t>(from - at), a.testLayers);
    }
}

// What a query of group `q`'s members in group `g`'s grid costs, roughly: cells visited and
// members met per query.
double queryCost(const Group& g, const Group& q) {
    const double side = (q.mean + std::max(g.spanX, g.spanY)) * g.inv + 1;
    const double perCell = g.dense ? static_cast<double>(g.count) / static_cast<double>(g.buckets) : 1;
    return static_cast<double>(q.count) * std::min(side * side * (1 + perCell), static_cast<double>(g.count) + 1);
}

void findPairs(TriggerWorld& w) {
    for (int l = 0; l < w.laneCount; ++l) w.lanes[l].partnerCount = w.lanes[l].freshCount = 0;
    const std::size_t n = w.boxes.size();
    makeRoom(w.runs, n);
    w.runs.assign(n, Run{});
    w.sameGroups = false;
    std::fill(w.asks, w.asks + kMaxGroups, 0);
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
    // The group of a box of class `c` (its class's small or large part), and what a member adds to
    // its group's sums.
    auto sizeOf = [](const Box& b, std::size_t c, float split) {
        return static_cast<std::uint32_t>(2 * c + (extentOf(b) > split ? 1 : 0));
    };
    auto add = [](Group& g, const Box& b, std::size_t c) {
        g.cls = static_cast<std::uint32_t>(c);
        ++g.count;
        g.extentSum += extentOf(b);
        g.spanX = std::max(g.spanX, b.maxX - b.minX);
        g.spanY = std::max(g.spanY, b.maxY - b.minY);
    };
    auto file = [&](Box& b, std::size_t c, float split) {
        b.group = sizeOf(b, c, split);
        add(groups[b.group], b, c);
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
        // The group of the last box is worked on in a copy of its own: neighbours mostly share one,
        // and the copy's sums stay out of memory.
        std::uint32_t at = 0;
        Group g = groups[0];
        for (Box& b : w.boxes) {
            const std::size_t k = classOf(b);
            const bool known = k < last.classes && last.cls[k].layers == b.layers && last.cls[k].meets == b.meets;
            if (!last.testLayers && !known) {
                carried = false;
                break;
            }
            const std::size_t c = last.testLayers ? 0 : k;
            b.group = sizeOf(b, c, last.split[c]);
            if (b.group != at) {
                groups[at] = g;
                at = b.group;
                g = groups[at];
            }
            add(g, b, c);
            place(b, g);
        }
        groups[at] = g;
        carried = carried && (w.classes.size() > kMaxClasses) == last.testLayers;
    }
    if (!carried) {
        w.classes.clear();
        for (Group& g : groups) g = Group{};
        double classSum[kMaxClasses + 1] = {};
        std::uint32_t classN[kMaxClasses + 1] = {};
        for (Box& b : w.boxes) {
            const std::size_t k = std::min(classOf(b), kMaxClasses);
            b.group = static_cast<std::uint32_t>(k);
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
    w.sameGroups = carried;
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
    // grid over the group's corners when that grid is small next to the group, else a cell of its
    // own in a hashed table (far-flung colliders).
    std::size_t keys = 0;
    for (Group& g : groups) {
        if (!g.count) continue;
        g.gw = std::int64_t{g.x1} - g.x0 + 1;
        const std::int64_t cells = g.gw * (std::int64_t{g.y1} - g.y0 + 1);
        g.dense = cells <= std::max<std::int64_t>(kDenseMinCells, kDenseCellsPerMember * static_cast<std::int64_t>(g.count));
        g.buckets = 16;
        if (g.dense) g.buckets = static_cast<std::uint32_t>(cells);
        else
            while (g.buckets < 2 * g.count) g.buckets *= 2;
        g.mask = g.buckets - 1;
        g.bucketBase = keys;
        keys += g.buckets;
    }
    makeRoom(w.bucketStart, keys + 1);
    makeRoom(w.cells, keys);
    w.cells.resize(keys);
    for (const Group& g : groups)  // a dense grid's buckets have no cell keys
        if (g.count && !g.dense)
            std::fill_n(w.cells.begin() + static_cast<std::ptrdiff_t>(g.bucketBase), g.buckets, CellKey{kNoCell, kNoCell});
    makeRoom(w.bucketFill, keys);
    makeRoom(w.entries, n);
    w.bucketStart.assign(keys + 1, 0);
    w.entries.resize(n);
    for (Box& b : w.boxes) {
        const Group& g = groups[b.group];
        const std::uint32_t cell =
            g.dense ? denseBucket(g, b.x, b.y) : claimCell(w.cells.data() + g.bucketBase, g, b.x, b.y);
        b.bucket = static_cast<std::uint32_t>(g.bucketBase + cell);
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
    std::uint16_t* asks = w.asks;
    for (std::size_t gi = 0; gi < kMaxGroups; ++gi) {
        const Group& g = groups[gi];
        if (!g.count) continue;
        for (std::size_t hi = gi; hi < kMaxGroups; ++hi) {
            const Group& h = groups[hi];
            if (!h.count || !meet[g.cls][h.cls]) continue;
            if (gi == hi || queryCost(g, h) > queryCost(h, g)) asks[gi] |= 1u << hi;
            else asks[hi] |= 1u << gi;
        }
    }
    for (int l = 0; l < w.laneCount; ++l) {
        Lane& lane = w.lanes[l];
        makeRoom(lane.candidates, n);
        lane.candidates.resize(n);
        makeRoom(lane.marks, n + 1);
        if (lane.marks.size() < n + 1) lane.marks.resize(n + 1, 0);
        if (lane.mark > 0xffffffffu - n) {  // a mark per asker: start again before the numbers run out
            std::fill(lane.marks.begin(), lane.marks.end(), 0);
            lane.mark = 0;
        }
    }
    Askers a{&w, groups, testLayers, {}, {}, {}};
    for (std::size_t gi = 0; gi < kMaxGroups; ++gi) {
        if (!asks[gi]) continue;
        const Group& g = groups[gi];
        const std::uint32_t first = w.bucketStart[g.bucketBase];
        a.group[a.groupCount] = static_cast<std::uint32_t>(gi);
        a.first[a.groupCount] = first;
        a.count[a.groupCount] = w.bucketStart[g.bucketBase + g.buckets] - first;
        a.total += a.count[a.groupCount++];
    }
    // A few jobs a thread even out the askers' costs, which vary with the crowd around each.
    a.jobs = w.laneCount > 1 ? 4 * w.laneCount : 1;
    share(a.jobs, askShare, &a);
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
    for (auto* v : {&w.freeSlots, &w.oldOf, &w.kept, &w.byFirst}) v->reserve(w.room + 1);
    w.slots.reserve(w.room);
    w.order.reserve(2 * w.room);  // switch-ons since the last step, those switched off again included
    w.bodies.reserve(w.room);
    w.shapes.reserve(w.room);
    w.boxes.reserve(w.room);
    w.entries.reserve(w.room);
    w.serials.reserve(w.room);
    w.previousSerials.reserve(w.room);
    for (auto* v : {&w.runs, &w.previousRuns}) v->reserve(w.room);
    w.previousGroups.reserve(w.room);
    makeRoom(w.keys, kPairRoomPerCollider * w.room);
    // The buckets of every grid at their most.
    const std::size_t buckets = kDenseCellsPerMember * w.room + kDenseMinCells * kMaxGroups + 1;
    for (auto* v : {&w.bucketStart, &w.bucketFill}) v->reserve(buckets);
    w.cells.reserve(buckets);
    Lane& first = w.lanes[0];
    for (auto* v : {&first.marks, &first.candidates}) v->reserve(w.room + 1);
    makeRoom(first.fresh, kPairRoomPerCollider * w.room);
    for (auto* v : {&first.partners, &first.previous}) makeRoom(*v, kPairRoomPerCollider * w.room);
}

void Physics2D::setThreads(int count, std::size_t fromPairs) {
    Threads& t = threads();
    t.team.reset();
    t.count = std::min(count, kMaxLanes);
    t.from = fromPairs;
}

void Physics2D::receiverChanged() { ++world().receiverChanges; }

std::size_t Physics2D::colliderCount() { return world().active; }

std::size_t Physics2D::overlapCount() { return world().previousPartnerCount; }

namespace {

// The last step's bodies in this step's numbers and back (`kept`, `oldOf`). Bodies of either step
// are in switch-on order.
void mapPrevious(TriggerWorld& w) {
    const std::vector<std::uint64_t>& was = w.previousSerials;
    const std::size_t bodies = w.serials.size();
    makeRoom(w.oldOf, bodies);
    makeRoom(w.kept, was.size());
    w.oldOf.assign(bodies, kNew);
    w.kept.resize(was.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < was.size(); ++i) {
        while (k < bodies && w.serials[k] < was[i]) ++k;
        const bool stays = k < bodies && w.serials[k] == was[i];
        w.kept[i] = static_cast<std::uint32_t>(stays ? k : bodies);
        if (stays) w.oldOf[k] = static_cast<std::uint32_t>(i);
    }
}

// Whether the last step's run of body `old` holds body `partner` (both numbered as then).
bool ranWith(const TriggerWorld& w, std::uint32_t old, std::uint32_t partner) {
    const Run run = w.previousRuns[old];
    const std::uint32_t* p = previousOf(w, run);
    return std::find(p, p + run.count, partner) != p + run.count;
}

// A group's new pairs, in order of their second body; most groups have none or one.
void sortGroup(std::uint64_t* from, std::uint64_t* to) {
    if (to - from > 16) {
        std::sort(from, to);
        return;
    }
    for (std::uint64_t* i = from + 1; i < to; ++i)
        for (std::uint64_t* j = i; j > from && *j < j[-1]; --j) std::swap(*j, j[-1]);
}

// The new pairs, in order, into `keys`. A pair the asker's marks missed is new, unless its two
// bodies were both there at the last step and the other may have asked then: one of them moved to
// another group, or the two groups asked the other way; then their runs of the last step tell.
void settleFresh(TriggerWorld& w) {
    const std::size_t bodies = w.bodies.size();
    std::size_t f = 0;
    for (int l = 0; l < w.laneCount; ++l) {
        Lane& lane = w.lanes[l];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < lane.freshCount; ++i) {
            const std::uint64_t key = lane.fresh[i];
            const auto a = static_cast<std::uint32_t>(key >> 32), b = static_cast<std::uint32_t>(key);
            const std::uint32_t oa = w.oldOf[a], ob = w.oldOf[b];
            bool isNew = true;
            if (oa != kNew && ob != kNew) {
                const std::uint32_t ga = w.boxes[a].group, gb = w.boxes[b].group;
                const bool same = w.sameGroups && w.previousGroups[oa] == ga && w.previousGroups[ob] == gb &&
                                  (w.asks[ga] >> gb & 1) == (w.previousAsks[ga] >> gb & 1) &&
                                  (w.asks[gb] >> ga & 1) == (w.previousAsks[gb] >> ga & 1);
                if (!same) isNew = !ranWith(w, oa, ob) && !ranWith(w, ob, oa);
            }
            lane.fresh[kept] = key;
            kept += isNew;
        }
        lane.freshCount = kept;
        f += kept;
    }
    // By the first body, one counting sort; then each first body's by the second. The lanes' order
    // is the threads' chance: the sort gives the one order.
    makeRoom(w.byFirst, bodies + 1);
    w.byFirst.assign(bodies + 1, 0);
    for (int l = 0; l < w.laneCount; ++l)
        for (std::size_t i = 0; i < w.lanes[l].freshCount; ++i) ++w.byFirst[(w.lanes[l].fresh[i] >> 32) + 1];
    for (std::size_t k = 1; k <= bodies; ++k) w.byFirst[k] += w.byFirst[k - 1];
    makeRoom(w.keys, f);
    w.keys.resize(f);
    for (int l = 0; l < w.laneCount; ++l)
        for (std::size_t i = 0; i < w.lanes[l].freshCount; ++i) {
            const std::uint64_t key = w.lanes[l].fresh[i];
            w.keys[w.byFirst[key >> 32]++] = key;
        }
    std::uint64_t* keys = w.keys.data();
    for (std::size_t i = 0; i < f;) {
        std::size_t end = i + 1;
        while (end < f && keys[end] >> 32 == keys[i] >> 32) ++end;
        if (end - i > 1) sortGroup(keys + i, keys + end);
        i = end;
    }
}

// This step's pairs become the next step's last.
void keepForNext(TriggerWorld& w) {
    std::size_t total = 0;
    for (int l = 0; l < kMaxLanes; ++l) {
        Lane& lane = w.lanes[l];
        if (l >= w.laneCount) lane.partnerCount = 0;
        std::swap(lane.previous, lane.partners);
        total += lane.partnerCount;
    }
    w.previousPartnerCount = total;
    // Threads take the askers as they come: each lane keeps room for what all found, so that a step
    // with no more pairs than at an earlier peak writes into room already made, however shared.
    if (w.laneCount > 1) {
        // Within the room kept for the colliders in existence where it suffices (countCollider()).
        const std::size_t room = total + w.bodies.size();
        auto fit = [room](auto& v) {
            if (v.size() >= room) return;
            makeRoom(v, room);
            v.resize(room);
        };
        for (int l = 0; l < w.laneCount; ++l) {
            fit(w.lanes[l].partners);
            fit(w.lanes[l].previous);
            fit(w.lanes[l].fresh);
        }
    }
    std::swap(w.previousRuns, w.runs);
    std::swap(w.previousSerials, w.serials);
    w.previousGroups.clear();
    for (const Box& b : w.boxes) w.previousGroups.push_back(static_cast<std::uint8_t>(b.group));
    std::copy(w.asks, w.asks + kMaxGroups, w.previousAsks);
}

}  // namespace

void Physics2D::reset() {
    TriggerWorld& w = world();
    std::erase_if(w.order, [&w](const Switched& on) { return w.slots[on.slot].serial != on.serial; });
    w.previousPartnerCount = 0;
    w.previousRuns.clear();
    w.previousSerials.clear();
    w.keys.clear();
}

void Physics2D::step() {
    TriggerWorld& w = world();
    prepareLanes(w);
    w.laneCount = lanesFor(w.previousPartnerCount);
    w.bodies.clear();
    w.serials.clear();
    w.shapes.clear();
    w.boxes.clear();
    makeRoom(w.bodies, w.order.size());
    makeRoom(w.serials, w.order.size());
    makeRoom(w.shapes, w.order.size());
    makeRoom(w.boxes, w.order.size());
    std::size_t kept = 0;
    // The slots, colliders and objects lie anywhere in memory: each is asked for ahead of its turn,
    // the slot a few turns before its collider, the collider before its object.
    constexpr std::size_t kSlotAhead = 32, kColliderAhead = 16, kOwnerAhead = 8;
    const std::size_t ordered = w.order.size();
    for (std::size_t k = 0; k < ordered; ++k) {
        if (k + kSlotAhead < ordered) __builtin_prefetch(&w.slots[w.order[k + kSlotAhead].slot]);
        if (k + kColliderAhead < ordered)
            if (const Collider2D* c = w.slots[w.order[k + kColliderAhead].slot].collider) {
                __builtin_prefetch(&c->shape);
                __builtin_prefetch(&c->layers);
            }
        if (k + kOwnerAhead < ordered)
            if (const Collider2D* c = w.slots[w.order[k + kOwnerAhead].slot].collider)
                if (const SceneObject* o = c->owner()) o->prefetchTransform();
        const Switched on = w.order[k];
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
    // New pairs: those now overlapping that the last step did not have. The threads wake as the
    // grids are filed, for the asking after.
    if (w.laneCount > 1) threads().team->wake();
    mapPrevious(w);
    findPairs(w);
    settleFresh(w);
    keepForNext(w);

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
    for (const std::uint64_t key : w.keys) {
        const Pair p{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
        if (pairOn(w, p)) tell(p, true);
        if (pairOn(w, p)) tell(p, false);
    }
}

}  // namespace engine
