#include "Engine/Input.h"

#include "Engine/Component.h"
#include "Engine/EngineContext.h"
#include "Engine/SceneObject.h"
#include "Engine/UiHitTest.h"

namespace engine {

Input::State& Input::state() { return EngineContext::current().input; }
std::size_t Input::queuedCount() { return state().queue.size(); }
Vector2 Input::pointerPosition() { return state().pointerPosition; }
bool Input::backKeyDown() { return state().backKeyDown; }
void Input::setMultiTouch(bool enabled) { state().multiTouch = enabled; }
bool Input::multiTouchEnabled() { return state().multiTouch; }
void Input::vibrate() { ++state().vibrations; }
int Input::vibrationCount() { return state().vibrations; }

namespace {

// The first enabled component implementing T on `target` or its nearest parent that has one.
template <typename T>
Component* findHandler(SceneObject* target) {
    for (SceneObject* o = target; o; o = o->parent())
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->componentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<T*>(c)) return c;
        }
    return nullptr;
}

// The handler still exists and may receive events.
template <typename T>
T* live(const Handle<Component>& h) {
    Component* c = h.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<T*>(c) : nullptr;
}

}  // namespace

void Input::pointerDown(Vector2 screenPoint, int pointerId) { state().queue.push_back({Kind::Down, {screenPoint, pointerId, {}}}); }

void Input::pointerUp(Vector2 screenPoint, int pointerId) { state().queue.push_back({Kind::Up, {screenPoint, pointerId, {}}}); }

void Input::click(Vector2 screenPoint, int pointerId) {
    pointerDown(screenPoint, pointerId);
    pointerUp(screenPoint, pointerId);
}

void Input::pointerMove(Vector2 screenPoint, int pointerId) { state().queue.push_back({Kind::Move, {screenPoint, pointerId, {}}}); }

void Input::scroll(Vector2 screenPoint, Vector2 delta) { state().queue.push_back({Kind::Scroll, {screenPoint, 0, delta}}); }

void Input::pressBackKey() { state().queue.push_back({Kind::BackKey, {}}); }

void Input::beginInputPhase() {
    state().backKeyDown = false;
    // Swapped, not moved: a moved-from deque makes a new map, an allocation every frame.
    State& st = state();
    st.delivering.clear();
    st.delivering.swap(st.queue);
}

bool Input::deliverNext() {
    if (state().delivering.empty()) return false;
    const Queued q = state().delivering.front();
    state().delivering.pop_front();
    if (q.kind == Kind::Down || q.kind == Kind::Up || q.kind == Kind::Move) state().pointerPosition = q.event.position;
    switch (q.kind) {
        case Kind::Down: deliverDown(q.event); break;
        case Kind::Up: deliverUp(q.event); break;
        case Kind::Move: deliverMove(q.event); break;
        case Kind::Scroll: deliverScroll(q.event); break;
        case Kind::BackKey: state().backKeyDown = true; break;
    }
    return true;
}

Input::Press* Input::findPress(int pointerId) {
    for (Press& p : state().presses)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

void Input::deliverDown(const PointerEvent& e) {
    if (findPress(e.pointerId)) {
        // A down without its up: the earlier press ends here, without a click.
        Press old = *findPress(e.pointerId);
        std::erase_if(state().presses, [&](const Press& p) { return p.pointerId == e.pointerId; });
        if (auto* h = live<PointerUpHandler>(old.upHandler)) h->onPointerUp(e);
    }
    if (!state().multiTouch && !state().presses.empty()) return;

    SceneObject* target = UiHitTest::topmostTarget(e.position);
    state().presses.push_back({e.pointerId, findHandler<PointerUpHandler>(target), findHandler<PointerClickHandler>(target),
                        findHandler<DragHandler>(target), e.position, e.position, false});
    if (Component* c = findHandler<PointerDownHandler>(target)) dynamic_cast<PointerDownHandler*>(c)->onPointerDown(e);
}

void Input::deliverUp(const PointerEvent& e) {
    Press* found = findPress(e.pointerId);
    if (!found) {
        if (!state().multiTouch && !state().presses.empty()) return;
        SceneObject* target = UiHitTest::topmostTarget(e.position);
        if (Component* c = findHandler<PointerUpHandler>(target)) dynamic_cast<PointerUpHandler*>(c)->onPointerUp(e);
        return;
    }
    const Press press = *found;
    std::erase_if(state().presses, [&](const Press& p) { return p.pointerId == e.pointerId; });
    if (auto* h = live<PointerUpHandler>(press.upHandler)) h->onPointerUp(e);
    if (press.dragging) {
        if (auto* h = live<DragHandler>(press.dragHandler)) h->onEndDrag({e.position, e.pointerId, e.position - press.last});
        return;
    }

    // The up handler may have changed the scene; the click target is looked up afterwards.
    Component* pressed = press.clickHandler.get();
    if (!pressed) return;
    SceneObject* target = UiHitTest::topmostTarget(e.position);
    if (findHandler<PointerClickHandler>(target) != pressed) return;
    if (auto* h = live<PointerClickHandler>(press.clickHandler)) h->onPointerClick(e);
}

void Input::deliverMove(const PointerEvent& e) {
    Press* press = findPress(e.pointerId);
    if (!press) return;
    const PointerEvent moved{e.position, e.pointerId, e.position - press->last};
    press->last = e.position;
    if (!press->dragging) {
        if (!press->dragHandler || (e.position - press->downAt).length() <= kDragThreshold) return;
        press->dragging = true;
        // Copies: a handler may start a new press of this pointer's list.
        Handle<Component> handler = press->dragHandler;
        if (auto* h = live<DragHandler>(handler)) h->onBeginDrag(moved);
        if (auto* h = live<DragHandler>(handler)) h->onDrag(moved);
        return;
    }
    Handle<Component> handler = press->dragHandler;
    if (auto* h = live<DragHandler>(handler)) h->onDrag(moved);
}

void Input::deliverScroll(const PointerEvent& e) {
    SceneObject* target = UiHitTest::topmostTarget(e.position);
    if (Component* c = findHandler<ScrollHandler>(target)) dynamic_cast<ScrollHandler*>(c)->onScroll(e);
}

void Input::reset() {
    state().pointerPosition = {};
    state().queue.clear();
    state().delivering.clear();
    state().presses.clear();
    state().backKeyDown = false;
    state().multiTouch = true;
    state().vibrations = 0;
}

}  // namespace engine
