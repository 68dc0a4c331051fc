/*
 * Keeps an ordered list of owned scene objects in which each object stores its own slot, so
 * removal needs no search. Taking an object from the middle leaves a null entry and registers the
 * list in the runtime's holedLists; reads go through items(), which closes the holes first. The
 * list keeps two rules: holes_ is true exactly while it is registered, and an object's slot is its
 * index in items_, holes included.
 */
#include "Engine/SiblingList.h"

#include <algorithm>

#include "Engine/EngineContext.h"
#include "Engine/SceneObject.h"

namespace engine {

namespace {
std::vector<const SiblingList*>& holed() { return EngineContext::current().runtime.holedLists; }
}  // namespace

SiblingList::SiblingList(SiblingList&& o) noexcept : items_(std::move(o.items_)) {
    if (o.holes_) {
        // The registry holds the address of the old list, so that entry is removed and the holes
        // are closed here at once.
        o.forgetHoles();
        compact();
    }
}

SiblingList& SiblingList::operator=(SiblingList&& o) noexcept {
    if (this != &o) {
        // This list's registration belonged to the items about to be replaced.
        forgetHoles();
        items_ = std::move(o.items_);
        if (o.holes_) {
            o.forgetHoles();
            compact();
        }
    }
    return *this;
}

SiblingList::~SiblingList() { forgetHoles(); }

void SiblingList::forgetHoles() {
    if (!holes_) return;
    auto& lists = holed();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
    holes_ = false;
}

void SiblingList::push_back(std::unique_ptr<SceneObject> o) {
    // The slot counts any holes, so it matches the raw index until the list is compacted.
    o->siblingSlot_ = static_cast<std::uint32_t>(items_.size());
    items_.push_back(std::move(o));
}

std::unique_ptr<SceneObject> SiblingList::take(const SceneObject* o) {
    const std::size_t slot = o->siblingSlot_;
    // A stale slot, or one from another list, fails this check.
    if (slot >= items_.size() || items_[slot].get() != o) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(items_[slot]);
    // The last object of a list without holes is popped. Otherwise the null stays, and only the
    // first hole registers the list.
    if (slot + 1 == items_.size() && !holes_) {
        items_.pop_back();
    } else if (!holes_) {
        holes_ = true;
        holed().push_back(this);
    }
    return owned;
}

std::size_t SiblingList::indexOf(const SceneObject* o) const {
    const Items& list = items();
    const std::size_t slot = o->siblingSlot_;
    return slot < list.size() && list[slot].get() == o ? slot : 0;
}

void SiblingList::move(std::size_t from, std::size_t to) {
    Items& list = const_cast<Items&>(items());
    std::unique_ptr<SceneObject> owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
    // Objects before both positions keep their index. `to` counts with the object already removed.
    renumber(std::min(from, to));
}

void SiblingList::clear() {
    forgetHoles();
    items_.clear();
}

void SiblingList::renumber(std::size_t from) const {
    for (std::size_t i = from; i < items_.size(); ++i) items_[i]->siblingSlot_ = static_cast<std::uint32_t>(i);
}

void SiblingList::compact() const {
    closeHoles();
    const_cast<SiblingList*>(this)->forgetHoles();
}

void SiblingList::closeHoles() const {
    std::size_t w = 0;
    std::size_t firstHole = items_.size();
    for (std::size_t r = 0; r < items_.size(); ++r) {
        if (!items_[r]) {
            firstHole = std::min(firstHole, r);
            continue;
        }
        if (w != r) items_[w] = std::move(items_[r]);
        ++w;
    }
    items_.resize(w);
    // For A, hole, C, D the first hole is 1: C and D move to 1 and 2, and numbering restarts at 1,
    // leaving A alone.
    renumber(std::min(firstHole, w));
}

void SiblingList::compactAll() {
    auto& lists = holed();
    while (!lists.empty()) {
        const SiblingList* list = lists.back();
        lists.pop_back();
        list->closeHoles();
        // The registry entry is already popped, so the flag is cleared directly.
        list->holes_ = false;
    }
}

}  // namespace engine
