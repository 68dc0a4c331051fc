#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Random.h"

namespace Quorin {

// One candidate and its relative weight; both fixed at construction.
template <typename T>
class WeightedObject {
public:
    WeightedObject(T obj_, float weight_) : obj(std::move(obj_)), weight(weight_) {}

    const T& GetObject() const { return obj; }
    float GetWeight() const { return weight; }

private:
    T obj;
    float weight;
};

// Weighted draws from candidates in insertion order (the order decides boundary ties). Object
// candidates are held by pointer, so equality in Remove is identity; the empty value is T{}.
// Weights are not validated or normalised, and no total is kept between draws.
template <typename T>
class WeightedRandomizer {
public:
    using Entry = WeightedObject<T>;

    WeightedRandomizer() = default;
    explicit WeightedRandomizer(std::vector<Entry> objects_) : objects(std::move(objects_)) {}
    // Every candidate with weight 1 / n.
    explicit WeightedRandomizer(const std::vector<T>& candidates) {
        objects.reserve(candidates.size());
        for (const T& t : candidates) objects.emplace_back(t, 1.0f / static_cast<float>(candidates.size()));
    }

    void Add(T obj, float weight) { objects.emplace_back(std::move(obj), weight); }
    void Add(const Entry& weightedObject) { objects.push_back(weightedObject); }

    int Count() const { return static_cast<int>(objects.size()); }

    // The entry at index clamped into 0 .. Count - 1; throws std::out_of_range when empty.
    const Entry& Get(int index) const {
        if (objects.empty()) throw std::out_of_range("WeightedRandomizer::Get: no entries");
        return objects[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
    }
    // Not clamped: throws std::out_of_range outside 0 .. Count - 1.
    const T& operator[](int key) const { return objects.at(checked(key)).GetObject(); }

    void RemoveAt(int index) { objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(checked(index))); }

    // Removes the last entry whose candidate equals objToRemove.
    bool Remove(const T& objToRemove) {
        for (std::size_t i = objects.size(); i-- > 0;)
            if (objects[i].GetObject() == objToRemove) {
                objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }

    void clear() { objects.clear(); }

    // Entry i with probability weight_i / total. No draw for zero or one entry (the one entry wins
    // whatever its weight); otherwise one float draw r in [0, total], and the first entry whose
    // running sum reaches r wins, so a boundary goes to the earlier entry. Negative or non-finite
    // weights can leave the walk without a winner: then the last entry wins. Draws from the shared
    // source, or from `source` (anything with range(float, float), such as a RandomStream).
    T getRandomObject() const { return getRandomObject(sharedSource_); }
    template <typename Source>
    T getRandomObject(Source& source) const {
        if (objects.empty()) return T{};
        if (objects.size() == 1) return objects.front().GetObject();
        float total = 0;
        for (const Entry& e : objects) total += e.GetWeight();
        const float r = source.range(0.0f, total);
        float running = 0;  // same order and precision as the total, so the last sum equals it
        for (const Entry& e : objects) {
            running += e.GetWeight();
            if (r <= running) return e.GetObject();
        }
        return objects.back().GetObject();
    }

    // Draws, then removes the drawn candidate's last entry (not necessarily the entry drawn);
    // its other entries stay. The empty value on an empty randomizer.
    T TakeRandomObject() { return TakeRandomObject(sharedSource_); }
    template <typename Source>
    T TakeRandomObject(Source& source) {
        T x = getRandomObject(source);
        Remove(x);
        return x;
    }

    // Iteration yields the entries in list order.
    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }

private:
    struct SharedSource {
        float range(float min, float max) const { return engine::Random::range(min, max); }
    };
    static constexpr SharedSource sharedSource_{};

    std::size_t checked(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("WeightedRandomizer: index outside the entries");
        return static_cast<std::size_t>(index);
    }

    std::vector<Entry> objects;
};

}  // namespace Quorin
