#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The one reference scheme for engine-owned things (objects, components, routines, tweens): a
// reference is an index into a table of slots and the generation that slot had when the
// reference was taken. A slot's generation moves on when its thing goes, so "gone" is one
// comparison, and a reference costs no allocation. Slot 0 is never issued: the empty reference
// {0, 0} reads none. Tables only grow; freed slots are reused.
struct SlotRef {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const SlotRef&) const = default;
};

template <typename T>
class SlotTable {
public:
    SlotTable() { slots_.push_back({nullptr, 0}); }

    SlotRef add(T* thing) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({nullptr, 0});
        }
        Slot& s = slots_[index];
        s.thing = thing;
        if (++s.generation == 0) s.generation = 1;  // 0 stays the empty reference's
        return {index, s.generation};
    }

    void remove(std::uint32_t index) {
        Slot& s = slots_[index];
        s.thing = nullptr;
        if (++s.generation == 0) s.generation = 1;
        free_.push_back(index);
        ++removals_;
    }
    // Things removed so far: a thing looked up earlier is still the one its reference names while
    // this has not moved.
    std::uint64_t removals() const { return removals_; }

    T* get(SlotRef r) const {
        const Slot& s = slots_[r.index];
        return s.generation == r.generation ? s.thing : nullptr;
    }
    SlotRef refOf(std::uint32_t index) const { return {index, slots_[index].generation}; }
    // Room for `count` things at once, so adding up to that many allocates nothing.
    void reserve(std::size_t count) {
        slots_.reserve(count + 1);
        free_.reserve(count + 1);
    }

private:
    struct Slot {
        T* thing;
        std::uint32_t generation;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::uint64_t removals_ = 0;
};

}  // namespace engine
