#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Collider2D.h"

namespace engine {

// The 2D trigger world: every switched-on Collider2D. The runtime steps it once a frame, in the
// trigger phase (Runtime.h, step 4), against the positions of that moment.
//
// Each step finds the pairs of colliders that overlap now and did not overlap at the previous
// step, or did but one of them was switched off and on since, and tells each such pair once.
//
// Order of the enters: every collider takes a new, ever-growing number each time it is switched on.
// New pairs are told in ascending order of the smaller number of the pair, then of the larger;
// within a pair, the receivers of the collider with the smaller number hear first, then the
// other's, each in its component order. Before each side is told, both colliders must still be on
// since this step began: a collider that a handler switches off (or off and on) hears and causes no
// more enters in this step; one still overlapping after being switched on again is told at the
// next step.
//
// Cost: a step costs in the number of colliders and of overlapping pairs, not in their product.
// - Colliders whose layer settings do not meet are never compared.
// - Each layer setting's colliders split at 1.5 times their mean size into a small and a large part.
// - Each part is a grid rebuilt every step (cells 1.5 times its mean size; hashed when far-flung),
//   each collider in the one cell of its lower left corner. Splits and cell sizes are the last
//   step's while the layer settings stay, so that one pass files every collider.
// - Of two parts that meet, one's members query the other's grid, whichever costs less: first the
//   bounds of a query's cells, without a branch, then the shapes of those that meet.
// - Each asker asks all its grids at once, after marking the partners it found at the last step in
//   a table over the bodies: a pair its marks miss is new, unless one of the two changed group or
//   their groups asked the other way (then both bodies' partners of the last step tell). Only the
//   new pairs are sorted; the others are kept as each asker's list of partners.
// - Of a receiver's first 64 components, only those that may hear are read (each known from its
//   first enter: the base handler does nothing); a receiver with none is passed over.
// - Each body's receiver is resolved once, as the bodies are gathered; resolved again at each
//   enter only after an object went or a collider was given another receiver in the step.
// - A step after one that found many pairs (kShareFrom unless set) asks the grids on several threads
//   (as many as the machine has cores, up to 4, unless set): what it finds and tells is the same on
//   any number of threads. The threads start, with room for as many pairs as the first
//   thread's, once a step finds half that many, so that the first shared step allocates nothing.
// - A steady step (no more colliders or pairs than at earlier peaks) allocates nothing.
// - The lists keep room for every collider in existence, switched on or not, and four pairs for
//   each, so switching on pooled colliders allocates nothing.
class Physics2D {
public:
    static void step();
    static std::size_t colliderCount();  // switched on
    static std::size_t overlapCount();   // pairs overlapping at the last step
    // Forgets every pair (the runtime's reset); switched-on colliders stay registered.
    static void reset();
    // Steps after one that found at least `fromPairs` share out among `count` threads in all (0: the
    // machine's cores, up to 4; at most 8); 1 keeps every step on the calling thread.
    static void setThreads(int count, std::size_t fromPairs);
    static constexpr std::size_t kShareFrom = 8000;  // unless set

private:
    friend class Collider2D;
    static void add(Collider2D& c);
    static void remove(Collider2D& c);
    static void countCollider(bool made);
    static void receiverChanged();  // a collider's reportTo() was set
};

}  // namespace engine
