#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Material.h"

namespace engine {

class SceneObject;

// The named sorting layers, drawn in list order (the first is furthest behind). "Default" is
// always present; an unknown layer name draws as "Default".
//
// A name is turned into a number once, when a renderer or group is given it (its id, which never
// changes); its draw rank is read from a table by that number, so sorting never compares text.
class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";
    // Replaces the list; "Default" is put first when missing. Duplicates after the first are dropped.
    static void define(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    static bool exists(const std::string& name);
    // Draw rank of a layer; unknown names rank as "Default".
    static int indexOf(const std::string& name);
    static void reset();  // back to "Default" alone

    // The layer's id, made on first use; "Default" is 0.
    static int idOf(const std::string& name);
    static const std::string& nameOf(int id);
    static int rankOf(int id);
    // Changes whenever the ranks do (define, reset), so cached keys know to refresh.
    static std::uint32_t generation();
};

// Gives the renderers of its object and of every object below it one place in the draw order:
// they sort against other renderers by the group's layer and order, and among themselves by their
// own. A group counts while it exists, enabled or not.
class SortingGroup : public Component {
public:
    SortingGroup() { markSortingGroup(); }
    const std::string& sortingLayerName() const { return SortingLayers::nameOf(layerId_); }
    void setSortingLayerName(const std::string& name);
    int sortingLayerId() const { return layerId_; }
    int sortingOrder() const { return order_; }
    void setSortingOrder(int order);

protected:
    // Renderers below already on the list take the group into their keys.
    void onCreate() override;
    void onDestroy() override;

private:
    friend class Renderer;
    int layerId_ = 0;
    int order_ = 0;
    FreshOnCopy<bool> gone_;
};

// Where a renderer draws: lower keys are drawn first (further behind). Outside any sorting group
// the inner pair equals the outer pair.
struct SortKey {
    int layer = 0;
    int order = 0;
    int innerLayer = 0;
    int innerOrder = 0;
    auto operator<=>(const SortKey&) const = default;
};

// Base of every component that a window draws. Holds only ordering data and its material
// instance; a disabled renderer, or one on an inactive object, is not drawn. Enabled renderers
// are on the draw list (RenderList), which keeps each one's sort key from the moment it is set.
class Renderer : public Component {
public:
    Renderer() { markRenderer(); }
    ~Renderer() override;

    Material material;

    const std::string& sortingLayerName() const { return SortingLayers::nameOf(layerId_); }
    void setSortingLayerName(const std::string& name);
    int sortingLayerId() const { return layerId_; }
    int sortingOrder() const { return order_; }
    void setSortingOrder(int order);

    // Resolved through the nearest sorting group on this object or above it (inactive ones too).
    SortKey sortKey() const;
    bool isVisible() const { return isActiveAndEnabled(); }
    static bool drawsBefore(const Renderer& a, const Renderer& b) { return a.sortKey() < b.sortKey(); }

    // Recomputes the keys of the listed renderers on `root` and below (after a move or a group
    // change).
    static void refreshKeys(const SceneObject& root);

private:
    friend class RenderList;
    SortKey computeKey() const;

    int layerId_ = 0;
    int order_ = 0;
    // Draw-list state; a copy starts off the list.
    struct ListState {
        SortKey key;
        std::uint64_t sequence = 0;  // enable order: breaks ties between equal keys
        std::uint32_t slot = static_cast<std::uint32_t>(-1);
    };
    FreshOnCopy<ListState> list_;
    // Counts this renderer into the draw list's room for as long as it exists (copies too).
    struct ListRoom {
        ListRoom();
        ListRoom(const ListRoom&) : ListRoom() {}
        ListRoom& operator=(const ListRoom&) { return *this; }
        ~ListRoom();
    } room_;
};

// The enabled renderers, kept by enable and disable (no walk over the scene graph), in draw
// order: by sort key, and among equal keys in the order they were enabled (the later on top).
// Changes are merged into the order when it is next read, so a steady frame costs one pass over
// a ready array and allocates nothing. Its room covers every renderer that exists, enabled or not,
// so switching on a pooled renderer never allocates.
class RenderList {
public:
    struct Item {
        std::uint64_t high, low, sequence;  // the packed key, compared in this order
        Renderer* renderer;
    };
    // Valid until the next enable, disable or key change.
    static const std::vector<Item>& drawOrder();
    static std::size_t size() { return count_; }

private:
    friend class Renderer;
    friend class Runtime;
    static void add(Renderer* r);
    static void remove(Renderer* r);
    static void rekey(Renderer* r);
    static void clear();
    static Item itemOf(const Renderer& r);
    static void makeRoom();
    static void makeRoomPending();

    static inline std::vector<Item> sorted_, pending_, scratch_;
    static inline std::size_t count_ = 0;
    static inline std::size_t existing_ = 0;  // renderers alive, on the list or not
    static inline std::uint64_t nextSequence_ = 0;
    static inline std::uint32_t generation_ = 0;
    static inline bool dirty_ = false;
};

}  // namespace engine
