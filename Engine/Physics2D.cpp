#include "Engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

namespace engine {

namespace {

constexpr std::int64_t kMaxCellsPerCollider = 64;  // beyond: tested against every collider
constexpr float kCellLimit = 1073741824.0f;         // cell coordinates are clamped into ±2^30

struct Slot {
    Collider2D* collider = nullptr;
    std::uint64_t serial = 0;  // the collider's switch-on number
};

struct Body {
    std::uint32_t slot;
    std::uint64_t serial;
    const SceneObject* owner;
    WorldShape2D shape;
    int x0, y0, x1, y1;  // cells covered
    bool oversized;
};

struct CellEntry {
    std::uint32_t body;
    int x, y;
};

// a < b: switch-on numbers of the two colliders; slotA holds the one numbered a.
struct Pair {
    std::uint64_t a, b;
    std::uint32_t slotA, slotB;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool sameAs(const Pair& o) const { return a == o.a && b == o.b; }
};

struct TriggerWorld {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t active = 0;
    std::uint64_t nextSerial = 1;
    // Scratch of the step, kept for its capacity.
    std::vector<Body> bodies;
    std::vector<std::uint32_t> gridded, oversized;
    std::vector<std::uint32_t> bucketStart, bucketFill;
    std::vector<CellEntry> entries;
    std::vector<Pair> current, previous, fresh;
};

TriggerWorld& world() {
    static TriggerWorld w;
    return w;
}

int cellOf(float v) {
    const float f = std::floor(v);
    return static_cast<int>(std::clamp(f, -kCellLimit, kCellLimit));
}

std::uint32_t cellHash(int x, int y) {
    return static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
}

void consider(TriggerWorld& w, std::uint32_t i, std::uint32_t j) {
    const Body& p = w.bodies[i];
    const Body& q = w.bodies[j];
    if (p.owner == q.owner || !Collider2D::overlaps(p.shape, q.shape)) return;
    if (p.serial < q.serial) w.current.push_back({p.serial, q.serial, p.slot, q.slot});
    else w.current.push_back({q.serial, p.serial, q.slot, p.slot});
}

void findPairs(TriggerWorld& w) {
    w.current.clear();
    w.gridded.clear();
    w.oversized.clear();
    if (w.bodies.size() < 2) return;

    double sum = 0;
    for (const Body& b : w.bodies) sum += std::max(b.shape.max.x - b.shape.min.x, b.shape.max.y - b.shape.min.y);
    float cell = static_cast<float>(sum / static_cast<double>(w.bodies.size()));
    if (!(cell > 1e-6f) || !std::isfinite(cell)) cell = 1;
    const float inv = 1 / cell;

    std::size_t entryCount = 0;
    for (std::uint32_t i = 0; i < w.bodies.size(); ++i) {
        Body& b = w.bodies[i];
        b.x0 = cellOf(b.shape.min.x * inv);
        b.y0 = cellOf(b.shape.min.y * inv);
        b.x1 = cellOf(b.shape.max.x * inv);
        b.y1 = cellOf(b.shape.max.y * inv);
        const std::int64_t cells = (std::int64_t{b.x1} - b.x0 + 1) * (std::int64_t{b.y1} - b.y0 + 1);
        b.oversized = cells > kMaxCellsPerCollider;
        if (b.oversized) {
            w.oversized.push_back(i);
        } else {
            w.gridded.push_back(i);
            entryCount += static_cast<std::size_t>(cells);
        }
    }

    // Counting sort of the cell entries into hashed buckets.
    std::size_t buckets = 16;
    while (buckets < 2 * entryCount) buckets *= 2;
    const std::uint32_t mask = static_cast<std::uint32_t>(buckets - 1);
    w.bucketStart.assign(buckets + 1, 0);
    for (std::uint32_t i : w.gridded) {
        const Body& b = w.bodies[i];
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) ++w.bucketStart[(cellHash(x, y) & mask) + 1];
    }
    for (std::size_t k = 1; k <= buckets; ++k) w.bucketStart[k] += w.bucketStart[k - 1];
    w.bucketFill.assign(w.bucketStart.begin(), w.bucketStart.end() - 1);
    w.entries.resize(entryCount);
    for (std::uint32_t i : w.gridded) {
        const Body& b = w.bodies[i];
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) w.entries[w.bucketFill[cellHash(x, y) & mask]++] = {i, x, y};
    }

    for (std::size_t k = 0; k < buckets; ++k) {
        const std::uint32_t begin = w.bucketStart[k], end = w.bucketStart[k + 1];
        for (std::uint32_t e = begin; e + 1 < end; ++e) {
            const CellEntry& pe = w.entries[e];
            for (std::uint32_t f = e + 1; f < end; ++f) {
                const CellEntry& qe = w.entries[f];
                if (pe.x != qe.x || pe.y != qe.y) continue;  // another cell of the same bucket
                const Body& p = w.bodies[pe.body];
                const Body& q = w.bodies[qe.body];
                // A pair sharing several cells is tested in the lowest one only.
                if (std::max(p.x0, q.x0) != pe.x || std::max(p.y0, q.y0) != pe.y) continue;
                consider(w, pe.body, qe.body);
            }
        }
    }

    for (std::uint32_t i : w.oversized) {
        for (std::uint32_t j = 0; j < w.bodies.size(); ++j) {
            if (j == i) continue;
            if (w.bodies[j].oversized && j < i) continue;
            consider(w, i, j);
        }
    }
    std::sort(w.current.begin(), w.current.end());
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
    for (std::uint32_t i = 0; i < w.slots.size(); ++i) {
        const Slot& s = w.slots[i];
        if (!s.collider) continue;
        Body b{i, s.serial, s.collider->owner(), s.collider->worldShape(), 0, 0, 0, 0, false};
        if (b.shape.finite()) w.bodies.push_back(b);
    }
    findPairs(w);

    // New pairs: those now overlapping that the last step did not have (both lists are sorted).
    w.fresh.clear();
    auto old = w.previous.begin();
    for (const Pair& p : w.current) {
        while (old != w.previous.end() && *old < p) ++old;
        if (old == w.previous.end() || !old->sameAs(p)) w.fresh.push_back(p);
    }
    std::swap(w.previous, w.current);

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
