#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Random.h"
#include "Framework/Utility/Grid.h"

// Generic operations over lists (std::vector), with a few over grids and dictionaries. Object
// elements are held by pointer, so equality is identity; the empty value of T is T{} (null, 0,
// an enumeration's None). Predicates and getters are called once per element in index order and
// must not change the list being walked. Random draws are integer draws of the shared source,
// [a, b). Out-of-range indexes and windows throw std::out_of_range.
class ListUtility {
public:
    ListUtility() = delete;

    template <typename K, typename T>
    using ExtractDelegate = std::function<K(const T&)>;

    // Elements with start <= i <= end, in order; an end of -1 means the last index. Bounds
    // outside the list select nothing beyond it; any other negative end selects nothing.
    template <typename T>
    static std::vector<T> slice(const std::vector<T>& list, int start = 0, int end = -1) {
        const int n = static_cast<int>(list.size());
        if (end == -1) end = n - 1;
        const int from = std::max(start, 0);
        const int to = std::min(end, n - 1);
        std::vector<T> result;
        for (int i = from; i <= to; ++i) result.push_back(list[static_cast<std::size_t>(i)]);
        return result;
    }

    // start, start + step, ... while a whole step fits before stop: (stop - start) / step values,
    // truncated; empty for a step of 0 or a step pointing away from stop. range(0, 5, 2) is 0, 2.
    static std::vector<int> range(int start, int stop, int step = 1);
    // range(0, stop). Two ints always mean (start, stop); pass the step as the third argument.
    static std::vector<int> range(int stop) { return range(0, stop, 1); }

    template <typename T, typename Pred>
    static std::vector<T> filter(const std::vector<T>& list, Pred&& predicate) {
        std::vector<T> result;
        for (const T& t : list)
            if (predicate(t)) result.push_back(t);
        return result;
    }

    // Matching cells row by row: every column of row 0, then row 1, ...
    template <typename T, typename Pred>
    static std::vector<T> filter(const Quorin::Grid<T>& array, Pred&& predicate) {
        std::vector<T> result;
        for (int r = 0; r < array.rows(); ++r)
            for (int c = 0; c < array.cols(); ++c)
                if (predicate(array.at(r, c))) result.push_back(array.at(r, c));
        return result;
    }

    // Over the whole list for the window (0, -1), else over the `range` elements from `start`;
    // a window not inside the list throws.
    template <typename T, typename Pred>
    static int countWithFilter(const std::vector<T>& list, Pred&& match, int start = 0, int range = -1) {
        std::size_t from = 0, to = list.size();
        if (start != 0 || range != -1) {
            if (start < 0 || range < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(range) > list.size())
                throw std::out_of_range("ListUtility::countWithFilter: window outside the list");
            from = static_cast<std::size_t>(start);
            to = from + static_cast<std::size_t>(range);
        }
        int count = 0;
        for (std::size_t i = from; i < to; ++i)
            if (match(list[i])) ++count;
        return count;
    }

    template <typename T, typename Pred>
    static bool containAny(const std::vector<T>& list, Pred&& match) {
        for (const T& t : list)
            if (match(t)) return true;
        return false;
    }

    template <typename T, typename Pred>
    static int getFirstItemIndexFromFilter(const std::vector<T>& array, Pred&& match) {
        for (std::size_t i = 0; i < array.size(); ++i)
            if (match(array[i])) return static_cast<int>(i);
        return -1;
    }

    // Every match equally likely; -1 without drawing when none matches.
    template <typename T, typename Pred>
    static int getRandomItemIndexFromFilter(const std::vector<T>& list, Pred&& match) {
        std::vector<int> indexes;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (match(list[i])) indexes.push_back(static_cast<int>(i));
        return indexes.empty() ? -1 : sampleOne(indexes);
    }

    // Every match equally likely; the empty value without drawing when none matches.
    template <typename T, typename Pred>
    static T getRandomItemWithFilter(const std::vector<T>& list, Pred&& match) {
        return sampleOne(filter(list, std::forward<Pred>(match)));
    }

    // The first match into t and true; else the empty value into t and false.
    template <typename T, typename Pred>
    static bool tryGet(const std::vector<T>& list, Pred&& match, T& t) {
        for (const T& e : list)
            if (match(e)) {
                t = e;
                return true;
            }
        t = T{};
        return false;
    }

    template <typename T>
    static T getLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    // One draw; the empty value and no draw for an empty list.
    template <typename T>
    static T sampleOne(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
    }
    // The same for a list that may be missing.
    template <typename T>
    static T sampleOne(const std::vector<T>* list) {
        return list ? sampleOne(*list) : T{};
    }

    // `count` distinct positions of the list in random order (all of them when count exceeds
    // its size), drawn by shuffling a copy: n draws. A count of 0 or less gives an empty list
    // and draws nothing.
    template <typename T>
    static std::vector<T> sample(const std::vector<T>& list, int count = 1) {
        if (count <= 0) return {};
        std::vector<T> copy = list;
        shuffle(copy);
        if (static_cast<std::size_t>(count) < copy.size()) copy.resize(static_cast<std::size_t>(count));
        return copy;
    }

    // Forward Fisher-Yates: for each i, swap with j drawn in [i, n). Exactly n draws.
    template <typename T>
    static void shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::range(i, n);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // Each cell, row by row, swaps with a cell drawn from the whole grid: a row, then a column.
    // 2 x rows x cols draws. Not every arrangement is equally likely.
    template <typename T>
    static void shuffle(Quorin::Grid<T>& array) {
        const int rows = array.rows(), cols = array.cols();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int r2 = engine::Random::range(0, rows);
                const int c2 = engine::Random::range(0, cols);
                std::swap(array.at(r, c), array.at(r2, c2));
            }
    }

    // Removes and returns a random element: one draw. Throws on an empty list (without drawing).
    template <typename T>
    static T takeOne(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("ListUtility::takeOne: empty list");
        return takeOne(list, engine::Random::range(0, static_cast<int>(list.size())));
    }

    // Removes and returns the element at index; those behind it move up by one.
    template <typename T>
    static T takeOne(std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw std::out_of_range("ListUtility::takeOne: index outside the list");
        T t = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        return t;
    }

    // 0 plus getter of each element in order: an int getter sums as 32-bit signed with
    // wrap-around, a float getter in single precision.
    template <typename T, typename Getter>
    static auto getSumValue(const std::vector<T>& list, Getter&& getter) {
        using R = std::decay_t<std::invoke_result_t<Getter&, const T&>>;
        if constexpr (std::is_floating_point_v<R>) {
            float sum = 0;
            for (const T& t : list) sum += static_cast<float>(getter(t));
            return sum;
        } else {
            static_assert(std::is_integral_v<R> || std::is_enum_v<R>, "getSumValue: the getter must return a number");
            std::uint32_t sum = 0;
            for (const T& t : list) sum += static_cast<std::uint32_t>(static_cast<int>(getter(t)));
            return static_cast<int>(sum);
        }
    }

    template <typename T, typename Getter>
    static auto extractToList(const std::vector<T>& list, Getter&& getter) {
        std::vector<std::decay_t<std::invoke_result_t<Getter&, const T&>>> result;
        result.reserve(list.size());
        for (const T& t : list) result.push_back(getter(t));
        return result;
    }

    // The same as extractToList: lists and arrays are both vectors here.
    template <typename T, typename Getter>
    static auto extractToArray(const std::vector<T>& list, Getter&& getter) {
        return extractToList(list, std::forward<Getter>(getter));
    }

    template <typename T>
    static void addUnique(std::vector<T>& list, const T& t) {
        if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
    }

    // In order; an element repeated in listAdd is added once.
    template <typename T>
    static void addAllUnique(std::vector<T>& list, const std::vector<T>& listAdd) {
        // By index and size fixed up front: listAdd may be list itself.
        const std::size_t n = listAdd.size();
        for (std::size_t i = 0; i < n; ++i) addUnique(list, T(listAdd[i]));
    }

    template <typename Map>
    static void addOrReplace(Map& dictionary, const typename Map::key_type& t, const typename Map::mapped_type& k) {
        dictionary.insert_or_assign(t, k);
    }
};
