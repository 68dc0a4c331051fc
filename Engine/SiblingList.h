#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// The ordered children of an object, or the roots of a realm. Each object knows its place, so
// taking one out costs the same whatever the list's length: it leaves a hole, and the holes are
// closed once, at the end of the frame or at the next read of the list, whichever comes first.
class SiblingList {
public:
    using Items = std::vector<std::unique_ptr<SceneObject>>;

    SiblingList() = default;
    SiblingList(SiblingList&& o) noexcept;
    SiblingList& operator=(SiblingList&& o) noexcept;
    ~SiblingList();

    std::size_t size() const { return items().size(); }
    bool empty() const { return size() == 0; }
    const std::unique_ptr<SceneObject>& operator[](std::size_t i) const { return items()[i]; }
    const std::unique_ptr<SceneObject>& at(std::size_t i) const { return items().at(i); }
    Items::const_iterator begin() const { return items().begin(); }
    Items::const_iterator end() const { return items().end(); }

    void push_back(std::unique_ptr<SceneObject> o);
    // Out of the list in constant time; none when `o` is not in it.
    std::unique_ptr<SceneObject> take(const SceneObject* o);
    // Where `o` stands among the others (holes not counted).
    std::size_t indexOf(const SceneObject* o) const;
    void move(std::size_t from, std::size_t to);
    void clear();
    // Closes the holes of every list that has some (the end of the frame).
    static void compactAll();

private:
    const Items& items() const {
        if (holes_) compact();
        return items_;
    }
    void compact() const;
    void closeHoles() const;
    void renumber(std::size_t from) const;
    void forgetHoles();

    mutable Items items_;
    mutable bool holes_ = false;
};

}  // namespace engine
