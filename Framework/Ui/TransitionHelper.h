#pragma once

#include <functional>

#include "Engine/Ease.h"
#include "Engine/Vector.h"

namespace Quorin {

class ItemCurveTransition;
class ObjectPooler;

// The settings of one flight; a new option holds the values below.
struct TransitionOption {
    // Factor on the item's local scale when it starts (a pooled icon: on its rest scale).
    float scale = 1;
    // Icons taken from the pool (pooled flights only).
    int spawnCount = 1;
    // Real seconds between the starts of consecutive icons; for a single item, before it starts.
    float spawnInterval = 0.05f;
    // Seconds of the move; the hop takes half of it up and half down.
    float duration = 1;
    // Local height of the hop; 0: no hop and no random angle.
    float jumpHeight = 0;
    // Seconds from landing to the icon's return to its pool, or to the single item's destruction
    // (negative: the single item is kept).
    float despawnDelay = 0.1f;
    // Upper bound of the random start angle, in degrees about the screen's normal.
    float maxRandomAngle = 0;
    engine::Ease ease = engine::Ease::InQuad;
    // Once, when the flight is asked for.
    std::function<void()> onStart;
    // With each item as it starts.
    std::function<void(ItemCurveTransition*)> onItemStart;
};

// Flies items across the screen between two world positions: a burst of icons from a pool, or one
// given item. An item may hop on the way (its jump layer rises and falls while it travels) and
// start at a random angle.
//
// What stops a flight: the starts not yet made are delayed calls on real time linked to the
// pool's object (or the single item's), dropped with it; each move and hop is a game-time tween
// linked to its icon, killed with it, so a scene change mid-flight ends the flight quietly and
// no completion runs. Icons go back to their pool on the start-up object's routines, holding
// handles, so a pool or icon gone by then is skipped.
class TransitionHelper {
public:
    // The flight of the resource counters: the collect sound as it starts, 15 icons at once
    // hopping up to 250 and turned at random, landing after 1.5 s. Built on first use; callers may
    // adjust it for every later flight.
    static TransitionOption& defaultOption();

    // Flies `spawnCount` icons from `itemPooler` (copies carrying an ItemCurveTransition). Null
    // option: a new one. `onComplete` runs when the icon with the last index lands, before it goes
    // back to the pool; never when spawnCount is 0 or less. An icon the pool cannot hand out counts
    // as landed at once, so the completion is not lost.
    static void doTransition(ObjectPooler* itemPooler, engine::Vector3 fromPos, engine::Vector3 toPos,
                             const TransitionOption* transitionOption, std::function<void()> onComplete);
    // Flies `item` once; it is destroyed `despawnDelay` game seconds after landing (kept when
    // negative). `onComplete` runs when it lands.
    static void doTransition(ItemCurveTransition* item, engine::Vector3 fromPos, engine::Vector3 toPos,
                             const TransitionOption* transitionOption, std::function<void()> onComplete);
};

}  // namespace Quorin
