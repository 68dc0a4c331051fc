#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/SiblingList.h"

namespace engine {

class Component;
class SceneObject;

// The frame loop. One step runs, in this order:
//   1. time: frame count + 1; game time advances by frame time × time scale, real time by frame time
//   2. input: the input hook, then the queued pointer and key events are delivered (Input.h)
//   3. first-frame handlers of components first enabled before this step, in the order enabled
//   4. 2D triggers: the trigger step and its enter handlers (Physics2D.h), then the trigger hook
//   5. per-frame handlers, in creation order
//   6. routines waiting for a frame, for seconds or for a condition
//   7. tweens
//   8. late per-frame handlers, in creation order
//   9. routines waiting for the end of the frame
//  10. destroys asked so far: disable handlers, destroy handlers, removal
//  11. scene loads asked during the frame, then the destroys their handlers asked
//  12. the main-thread queue
// A handler or routine that throws is logged and counted; the frame goes on.
enum class FramePhase { Input, Triggers, Tweens };

class Runtime {
public:
    static void step(double frameTime);
    static void stepFrames(int frames, double frameTime);
    // Steps until `seconds` of real time have passed (at least one frame).
    static void stepSeconds(double seconds, double frameTime);
    static bool inFrame();

    // Fills a slot of the frame; an empty function clears it.
    static void setPhaseHook(FramePhase phase, std::function<void()> hook);

    // Application notices: delivered at once to every enabled component on an active object, in
    // creation order.
    static void broadcastFocus(bool hasFocus);
    static void broadcastPause(bool paused);
    static void broadcastQuit();

    // Handlers and routines that threw since the last reset.
    static std::size_t handlerErrors();

    // Tests and the host's exit: runs the disable handlers of what is enabled, then removes every
    // object without destroy handlers, stops every routine and tween, resets time and the active
    // scene; scene and template registrations stay.
    static void reset();

    // Counts for tests and benchmarks.
    static std::size_t objectCount();
    static std::size_t pendingDestroyCount();

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend class TemplateStore;
    friend class Tween;
    friend class Physics2D;

    static void activate(SceneObject* o);
    static void deactivate(SceneObject* o);
    static void create(Component* c);
    static void enable(Component* c);
    static void disable(Component* c);
    static void queueDestroy(Object* target);
    static void runDestroyQueue();
    static void destroyNow(SceneObject* o);
    static void destroyNow(Component* c);
    static void destroyHandlers(SceneObject* o);
    static void forget(SceneObject* o);
    static void compactFrameLists();
    static void forEachEnabled(const std::function<void(Component*)>& f);
    static void invoke(Component* c, void (Component::*handler)());
    static void handlerFailed(const char* what);

    // Components with a per-frame (or late) handler, in creation order, and a bit per entry that
    // says it is ready (started, enabled and active). The pass reads the bits a word at a time, so
    // the idle entries of pooled copies at rest cost next to nothing.
    struct FrameList {
        std::vector<Component*> components;
        std::vector<std::uint64_t> ready;

        std::size_t size() const { return components.size(); }
        void push_back(Component* c) {
            if (components.size() % 64 == 0) ready.push_back(0);
            components.push_back(c);
        }
        void setReady(std::size_t i, bool on) {
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            ready[i / 64] = on ? ready[i / 64] | bit : ready[i / 64] & ~bit;
        }
        bool isReady(std::size_t i) const { return (ready[i / 64] >> (i % 64)) & 1; }
        void drop(std::size_t i) {
            components[i] = nullptr;
            setReady(i, false);
        }
        void clear() {
            components.clear();
            ready.clear();
        }
    };
    static void refresh(Component* c);
    template <bool Late>
    static void framePass(FrameList& list);
    static void compact(FrameList& list, std::uint32_t Component::*index);

public:
    // The frame loop's part of an engine context.
    struct State {
        bool inFrame = false;
        FrameList frameList, lateList;
        std::vector<Handle<Component>> pendingStarts;
        std::vector<Handle<Component>> spareStarts;  // the last frame's start list, kept for its room
        std::vector<Handle<Object>> destroyQueue;
        std::function<void()> hooks[3];
        std::size_t handlerErrors = 0;
        bool frameListDirty = false;
        std::vector<const SiblingList*> holedLists;  // sibling lists with holes to close
    };

private:
    static State& state();
};

// Owner of the root objects: the active scene's, the persistent ones and the templates, in the
// current engine context.
class World {
public:
    struct State {
        SiblingList roots[3];
        std::string activeScene;
    };

    static SiblingList& roots(int realm);
    static std::string& activeScene();
    static std::unique_ptr<SceneObject> take(SceneObject* o);
    static void put(std::unique_ptr<SceneObject> o, SceneObject* parent, int realm);
};

}  // namespace engine
