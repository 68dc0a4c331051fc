/*
 * Keeps the listed renderers in draw order without sorting them all each frame. A layer name
 * becomes a lasting id, and a table turns that id into a rank, which define and reset may change.
 * Rank and order, taken from the nearest sorting group if there is one, make the sort key.
 * RenderList holds one array already in order and one of waiting entries; add, remove and rekey
 * reach an entry through the slot stored in its renderer, and drawOrder merges the two arrays when
 * next asked. Whatever moves an entry must therefore update its slot.
 */
#include "Engine/Renderer.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/SceneObject.h"

namespace engine {

namespace {

// An id is an index into both byId and rankById, so the two grow together. Neither shrinks when
// layers are redefined, which keeps the ids held by renderers and groups valid.
struct LayerTable {
    std::vector<std::string> defined{SortingLayers::kDefault};  // in draw order
    std::vector<std::string> byId{SortingLayers::kDefault};
    std::unordered_map<std::string, int> ids{{SortingLayers::kDefault, 0}};
    std::vector<int> rankById{0};
    std::uint32_t generation = 0;

    // Every known id first gets the rank of "Default", then the defined ones get their own. With
    // Back, Default, Front the ranks are 0, 1, 2, and a name dropped from the list falls to 1.
    void rerank() {
        const int fallback = static_cast<int>(std::find(defined.begin(), defined.end(), SortingLayers::kDefault) - defined.begin());
        rankById.assign(byId.size(), fallback);
        for (std::size_t i = 0; i < defined.size(); ++i) rankById[static_cast<std::size_t>(idOf(defined[i]))] = static_cast<int>(i);
        ++generation;
    }
    int idOf(const std::string& name) {
        auto [it, added] = ids.try_emplace(name, static_cast<int>(byId.size()));
        if (added) {
            byId.push_back(name);
            rankById.push_back(rankById[0]);  // an undefined layer draws as "Default"
        }
        return it->second;
    }
};

LayerTable& table() {
    static LayerTable t;
    return t;
}

constexpr std::uint32_t kOffList = static_cast<std::uint32_t>(-1);
// Marks a slot as an index into pending_ rather than sorted_. kOffList has this bit set too, so
// test for kOffList first.
constexpr std::uint32_t kPendingBit = 0x80000000u;

// Flipping the sign bit makes unsigned comparison follow signed order: -1 becomes 0x7FFFFFFF and 0
// becomes 0x80000000. Without it negative orders would sort last.
std::uint64_t pack(int a, int b) {
    const auto biased = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) ^ 0x80000000u); };
    return biased(a) << 32 | biased(b);
}

bool before(const RenderList::Item& a, const RenderList::Item& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    return a.sequence < b.sequence;
}

}  // namespace

void SortingLayers::define(std::vector<std::string> names) {
    std::vector<std::string> out;
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) out.emplace_back(kDefault);
    for (auto& n : names)
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
    table().defined = std::move(out);
    table().rerank();
}

const std::vector<std::string>& SortingLayers::names() { return table().defined; }

bool SortingLayers::exists(const std::string& name) {
    const auto& l = table().defined;
    return std::find(l.begin(), l.end(), name) != l.end();
}

int SortingLayers::indexOf(const std::string& name) { return rankOf(idOf(name)); }

void SortingLayers::reset() {
    table().defined = {kDefault};
    table().rerank();
}

int SortingLayers::idOf(const std::string& name) { return table().idOf(name); }

const std::string& SortingLayers::nameOf(int id) {
    const auto& t = table();
    return id >= 0 && static_cast<std::size_t>(id) < t.byId.size() ? t.byId[static_cast<std::size_t>(id)] : t.byId[0];
}

int SortingLayers::rankOf(int id) {
    const auto& t = table();
    return id >= 0 && static_cast<std::size_t>(id) < t.rankById.size() ? t.rankById[static_cast<std::size_t>(id)] : t.rankById[0];
}

std::uint32_t SortingLayers::generation() { return table().generation; }

void SortingGroup::setSortingLayerName(const std::string& name) {
    const int id = SortingLayers::idOf(name);
    if (id == layerId_) return;
    layerId_ = id;
    // Without an owner there is nothing to refresh yet; onCreate brings the renderers up to date.
    if (owner()) Renderer::refreshKeys(*owner());
}

void SortingGroup::setSortingOrder(int order) {
    if (order == order_) return;
    order_ = order;
    if (owner()) Renderer::refreshKeys(*owner());
}

void SortingGroup::onCreate() { Renderer::refreshKeys(*owner()); }

// The flag is set before the refresh so that computeKey passes over this group even if the owner
// still lists it as a component.
void SortingGroup::onDestroy() {
    *gone_ = true;
    Renderer::refreshKeys(*owner());
}

// The list holds plain pointers, so the entry has to be blanked before the renderer is gone.
Renderer::~Renderer() {
    if (list_->slot != kOffList) RenderList::remove(this);
}

void Renderer::setSortingLayerName(const std::string& name) {
    const int id = SortingLayers::idOf(name);
    if (id == layerId_) return;
    layerId_ = id;
    if (list_->slot != kOffList) RenderList::rekey(this);
}

void Renderer::setSortingOrder(int order) {
    if (order == order_) return;
    order_ = order;
    if (list_->slot != kOffList) RenderList::rekey(this);
}

// Walks upward from the owner and stops at the first group not yet destroyed, so nested groups do
// not add up. A renderer of rank 2, order 5 under a group of rank 1, order 3 gets the key 1, 3, 2,
// 5.
SortKey Renderer::computeKey() const {
    const int layer = SortingLayers::rankOf(layerId_);
    SortKey key{layer, order_, layer, order_};
    for (const SceneObject* o = owner(); o; o = o->parent())
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            if (const Component* c = o->componentAt(i); c->isSortingGroup()) {
                const auto* group = static_cast<const SortingGroup*>(c);
                if (*group->gone_) continue;
                key.layer = SortingLayers::rankOf(group->layerId_);
                key.order = group->order_;
                return key;
            }
    return key;
}

SortKey Renderer::sortKey() const {
    if (list_->slot != kOffList) {
        RenderList::drawOrder();  // brings the cached key up to date with the layer ranks
        return list_->key;
    }
    // Off the list nothing maintains the cached key, so it is worked out afresh.
    return computeKey();
}

void Renderer::refreshKeys(const SceneObject& root) {
    for (std::size_t i = 0; i < root.componentCount(); ++i) {
        Component* c = root.componentAt(i);
        if (!c->isRenderer()) continue;
        auto* r = static_cast<Renderer*>(c);
        // Unlisted renderers can be skipped because add() computes the key when they join.
        if (r->list_->slot != kOffList) RenderList::rekey(r);
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) refreshKeys(*root.child(i));
}

RenderList::Item RenderList::itemOf(const Renderer& r) {
    const SortKey& k = r.list_->key;
    return {pack(k.layer, k.order), pack(k.innerLayer, k.innerOrder), r.list_->sequence, const_cast<Renderer*>(&r)};
}

Renderer::ListRoom::ListRoom() {
    // Counted first, so that the room made next includes this renderer.
    ++RenderList::existing_;
    RenderList::makeRoom();
}

Renderer::ListRoom::~ListRoom() { --RenderList::existing_; }

void RenderList::makeRoom() {
    if (sorted_.capacity() >= existing_) return;
    const std::size_t room = std::max(existing_, sorted_.capacity() * 2);
    // scratch_ trades places with sorted_ at each merge, so it needs the same room. Growth at
    // least doubles: a ninth renderer on a capacity of 8 reserves 16.
    for (auto* list : {&sorted_, &pending_, &scratch_}) list->reserve(room);
}

void RenderList::makeRoomPending() {
    if (pending_.size() < pending_.capacity()) return;
    // Full of entries that were switched off since the last merge (nothing may read the order
    // for a long time, as without a window): drop those before growing.
    std::size_t w = 0;
    // Compacts in place: w never passes the entry being read, and each survivor's slot is
    // rewritten as it moves.
    for (const Item& item : pending_) {
        if (!item.renderer) continue;
        item.renderer->list_->slot = kPendingBit | static_cast<std::uint32_t>(w);
        pending_[w++] = item;
    }
    pending_.resize(w);
}

void RenderList::add(Renderer* r) {
    auto& s = *r->list_;
    if (s.slot != kOffList) return;
    s.key = r->computeKey();
    // A new number at each listing puts a renderer that was switched off and on again above others
    // with an equal key.
    s.sequence = nextSequence_++;
    // Has to run before the slot is taken, since compaction changes pending_.size().
    makeRoomPending();
    s.slot = kPendingBit | static_cast<std::uint32_t>(pending_.size());
    pending_.push_back(itemOf(*r));
    ++count_;
    dirty_ = true;
}

void RenderList::remove(Renderer* r) {
    auto& s = *r->list_;
    if (s.slot == kOffList) return;
    // Blanks the entry instead of erasing it, so the slots of all the others stay right; the next
    // merge drops the blank.
    if (s.slot & kPendingBit) pending_[s.slot & ~kPendingBit].renderer = nullptr;
    else sorted_[s.slot].renderer = nullptr;
    s.slot = kOffList;
    --count_;
    dirty_ = true;
}

// Expects a listed renderer, which callers check; the slot is used as an index without another
// test.
void RenderList::rekey(Renderer* r) {
    auto& s = *r->list_;
    const SortKey key = r->computeKey();
    if (key == s.key) return;
    s.key = key;
    if (s.slot & kPendingBit) {
        // The waiting entries are unsorted until the next merge, so this one can be overwritten
        // where it stands.
        pending_[s.slot & ~kPendingBit] = itemOf(*r);
    } else {
        // Out of its place in the order; it goes back in with the next merge, keeping its turn.
        sorted_[s.slot].renderer = nullptr;
        makeRoomPending();
        s.slot = kPendingBit | static_cast<std::uint32_t>(pending_.size());
        pending_.push_back(itemOf(*r));
    }
    dirty_ = true;
}

const std::vector<RenderList::Item>& RenderList::drawOrder() {
    if (generation_ != SortingLayers::generation()) {
        // The layer ranks changed: every key is recomputed and everything sorted afresh.
        generation_ = SortingLayers::generation();
        for (Item& item : sorted_)
            if (item.renderer) {
                Renderer* r = item.renderer;
                r->list_->key = r->computeKey();
                r->list_->slot = kPendingBit | static_cast<std::uint32_t>(pending_.size());
                pending_.push_back(itemOf(*r));
                item.renderer = nullptr;
            }
        for (Item& item : pending_)
            if (item.renderer) item = itemOf(*item.renderer);
        dirty_ = true;
    }
    if (!dirty_) return sorted_;
    // Blanks must go before the merge, which follows the renderer pointer of each waiting entry.
    // The slots of waiting entries are out of date from here until put() assigns new ones.
    std::erase_if(pending_, [](const Item& i) { return i.renderer == nullptr; });
    std::sort(pending_.begin(), pending_.end(), before);
    scratch_.clear();
    auto a = sorted_.begin(), b = pending_.begin();
    auto put = [](const Item& item) {
        item.renderer->list_->slot = static_cast<std::uint32_t>(scratch_.size());
        scratch_.push_back(item);
    };
    // Merges in one pass, as the live entries of sorted_ are still in order. Keys 1, blank, 4 with
    // 2 waiting come out as 1, 2, 4.
    while (a != sorted_.end() || b != pending_.end()) {
        // Skipping blanks first means the comparison below sees only live entries.
        if (a != sorted_.end() && !a->renderer) {
            ++a;
        } else if (b == pending_.end() || (a != sorted_.end() && !before(*b, *a))) {
            put(*a++);
        } else {
            put(*b++);
        }
    }
    // Swapping keeps both buffers and their capacity for the next merge, so nothing is copied
    // back.
    std::swap(sorted_, scratch_);
    pending_.clear();
    dirty_ = false;
    return sorted_;
}

// Listed renderers are marked as off the list, so their destructors will not index the emptied
// arrays. existing_ stays, since the renderers themselves live on.
void RenderList::clear() {
    for (auto* list : {&sorted_, &pending_})
        for (Item& item : *list)
            if (item.renderer) item.renderer->list_->slot = kOffList;
    sorted_.clear();
    pending_.clear();
    scratch_.clear();
    count_ = 0;
    dirty_ = false;
}

}  // namespace engine
