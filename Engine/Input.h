#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Vector.h"

namespace engine {

class Component;

// A pointer event: where it happened, in screen space (see Canvas), and which pointer (finger).
// delta: for a drag, the movement since the pointer's previous event; for a scroll, the wheel's
// turn in screen units (y up).
struct PointerEvent {
    Vector2 position;
    int pointerId = 0;
    Vector2 delta;
};

// Interfaces a component implements to receive pointer events. An event goes to the topmost touch
// target under the point (UiHitTest), and there to the first enabled component, on that object or
// else on the nearest parent, that implements the event's interface.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// A pressed pointer that moved further than Input::kDragThreshold from where it went down drags:
// the drag handler found at the down gets onBeginDrag, then onDrag at every move, and onEndDrag at
// the up. A press that became a drag gives no click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

// The mouse wheel, delivered like a down: to the handler found from the target under the point.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& event) = 0;
};

// Touch, back key and vibration. The host and tests inject events; they are queued and delivered
// in the input phase of the next frame step (Runtime.h), in the order injected. Events injected
// while the input phase runs wait for the next frame.
//
// A pointer's press: the down goes to the down handler found from the target under the point. The
// up goes to the up handler found at the down (so a pressed button is always released), or, for
// an up without a down, to the one under the point. A click follows the up when the click handler
// found from the target under the up point is the one found at the down.
// With multi-touch off only one pointer is tracked: while one is down, other pointers' events are
// dropped. A second down of the same pointer first releases the earlier press (no click).
class Input {
public:
    static void pointerDown(Vector2 screenPoint, int pointerId = 0);
    static void pointerUp(Vector2 screenPoint, int pointerId = 0);
    // A down and an up at the same point, delivered in the same frame.
    static void click(Vector2 screenPoint, int pointerId = 0);
    // The pointer moved (pressed or not); a pressed one may drag.
    static void pointerMove(Vector2 screenPoint, int pointerId = 0);
    static void scroll(Vector2 screenPoint, Vector2 delta);
    // Where a pointer was at its last delivered event.
    static Vector2 pointerPosition();
    static constexpr float kDragThreshold = 10;  // screen units
    static void pressBackKey();
    static std::size_t queuedCount();

    // True from the input phase of the frame in which the back key's press was delivered until the
    // next frame's input phase; game code polls it in its frame handler.
    static bool backKeyDown();

    static void setMultiTouch(bool enabled);
    static bool multiTouchEnabled();

    // The device has no vibration here: calls are counted.
    static void vibrate();
    static int vibrationCount();

private:
    friend class Runtime;
    friend class EngineContext;
    enum class Kind { Down, Up, Move, Scroll, BackKey };
    struct Queued {
        Kind kind;
        PointerEvent event;
    };
    struct Press {
        int pointerId;
        Handle<Component> upHandler;
        Handle<Component> clickHandler;
        Handle<Component> dragHandler;
        Vector2 downAt, last;
        bool dragging = false;
    };

    // The runtime's input phase: begin, then deliver until it returns false.
    static void beginInputPhase();
    static bool deliverNext();
    // Drops queued events, presses and the back-key state; multi-touch on, vibrations 0.
    static void reset();

    static void deliverDown(const PointerEvent& e);
    static void deliverUp(const PointerEvent& e);
    static void deliverMove(const PointerEvent& e);
    static void deliverScroll(const PointerEvent& e);
    static Press* findPress(int pointerId);


public:
    // Input's part of an engine context.
    struct State {
        std::deque<Queued> queue;
        std::deque<Queued> delivering;
        std::vector<Press> presses;
        Vector2 pointerPosition;
        bool backKeyDown = false;
        bool multiTouch = true;
        int vibrations = 0;
    };

private:
    static State& state();
};

}  // namespace engine
