#include "Engine/Object.h"

#include <memory>

namespace engine {

thread_local CloneContext* CloneContext::current_ = nullptr;

// Copies by slot index: the copy of the object in slot i, and which entries to clear after.
struct CloneContext::Lists {
    std::vector<HandleBase*> handles;
    std::vector<Object*> copies;
    std::vector<std::uint32_t> touched;
    bool inUse = false;
};

namespace {
// The lists of the outermost copy are kept; a copy made inside a copy gets lists of its own.
thread_local std::unique_ptr<CloneContext::Lists> gKept;
}  // namespace

CloneContext::CloneContext()
    : lists_(gKept && !gKept->inUse ? gKept.get() : new Lists), handles_(lists_->handles) {
    if (!gKept) gKept.reset(lists_);
    lists_->inUse = true;
}

CloneContext::~CloneContext() {
    lists_->handles.clear();
    for (std::uint32_t i : lists_->touched) lists_->copies[i] = nullptr;
    lists_->touched.clear();
    lists_->inUse = false;
    if (lists_ != gKept.get()) delete lists_;
}

void CloneContext::forget(HandleBase* h) {
    // A handle that goes while a tree is copied is nearly always the last one copied.
    for (std::size_t i = handles_.size(); i-- > 0;) {
        if (handles_[i] == h) {
            handles_[i] = nullptr;
            return;
        }
    }
}

void CloneContext::map(const Object* from, Object* to) {
    const std::uint32_t i = from->slot_;
    if (i >= lists_->copies.size()) lists_->copies.resize(i + 1, nullptr);
    lists_->copies[i] = to;
    lists_->touched.push_back(i);
}

Object* CloneContext::find(SlotRef from) const {
    if (!objectSlots().get(from) || from.index >= lists_->copies.size()) return nullptr;
    return lists_->copies[from.index];
}

void CloneContext::end() {
    current_ = previous_;
    for (HandleBase* h : handles_) {
        if (!h) continue;
        if (Object* to = find(h->ref_)) h->ref_ = to->ref();
    }
    handles_.clear();
}

}  // namespace engine
