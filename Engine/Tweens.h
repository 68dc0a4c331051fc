#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>
#include <type_traits>

#include "Engine/Color.h"
#include "Engine/Sequence.h"
#include "Engine/Tween.h"
#include "Engine/Vector.h"

namespace engine {

// Values animated over time through a getter and a setter, delayed calls and sequences.
//   Tweens::to([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f).setEase(Ease::InQuad).setLink(obj);
// Rules:
// - Main thread only. Tweens update in the Runtime's tween phase (after routines, before late handlers), in creation order; the FramePhase::Tweens hook runs right after.
// - A tween made during a frame first updates in the next frame, and that update advances it by that frame's delta.
// - Delays and durations are game seconds (Time::deltaTime); with setIgnoreTimeScale, real seconds (Time::unscaledDeltaTime).
// - The start value is read from the getter when the tween starts, after its delay; a relative end is that start + the value given.
// - A tween whose duration is 0 completes on its first update after its delay (endless loops included).
// - The default ease is OutQuad; int tweens round to the nearest int.
// - onUpdate runs after every update that set a value; onComplete once, right after the final value; onKill once, whenever it ends.
// - Completing (kill with complete, complete) jumps to the final value, or for endless loops to the end of the current loop, then runs onComplete.
// - A linked tween is killed once its object's handle reads none, and holds (its time stands still) while the object is inactive in the hierarchy.
// - By target: a top-level tween or sequence matches when its own target, or that of any tween nested in it, is the target given.
// - Tweens in a sequence are driven by it: their own pause, link, time mode and kill are ignored; endless loops there count as one.
// - A killed sequence kills the tweens in it (their onKill runs); a sequence's incremental loops restart.
// - An exception from a callback is logged and counted (Runtime::handlerErrors) and the tween goes on; one from a getter or setter also kills it.
// - Killing or completing any tween from any callback is safe: nodes are released only after the tween phase.
// - Capacity: setCapacity pre-allocates; going beyond doubles it with a logged warning, never fails.
// - Runtime::reset() drops every tween without running callbacks and restores the default capacity (128 tweens, 32 sequences).
class Tweens {
public:
    // Tweens the value behind getter/setter to `endValue` over `duration` seconds. The value type is
    // what the getter returns: float, int, Vector2, Vector3 or Color.
    template <typename Getter, typename Setter>
    static TweenRef to(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> endValue, float duration);
    // Runs `action` after `seconds` (0: in the next frame's tween phase).
    static TweenRef delayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale = false);
    static SequenceRef sequence();

    // Each returns how many top-level tweens and sequences it acted on.
    static int kill(TweenTarget target, bool complete = false);
    static int complete(TweenTarget target) { return kill(target, true); }
    static int killAll(bool complete = false);
    static int pause(TweenTarget target);
    static int play(TweenTarget target);

    static void setCapacity(int tweens, int sequences);
    static int tweenCapacity();
    static int sequenceCapacity();
    // Top-level tweens and sequences not yet ended.
    static std::size_t activeCount();

    // The Runtime's tween phase.
    static void update();
    // Runtime::reset.
    static void clear();

    static constexpr int kDefaultTweens = 128;
    static constexpr int kDefaultSequences = 32;
    // The tweens of one engine context.
    struct Store {
        Store() = default;
        Store(const Store&) = delete;
        Store& operator=(const Store&) = delete;
        ~Store();
        // Nodes are reused, never freed while the context lives; references find them by slot.
        std::vector<std::unique_ptr<ValueTween>> tweenNodes;
        std::vector<std::unique_ptr<Sequence>> sequenceNodes;
        std::vector<ValueTween*> freeTweens;
        std::vector<Sequence*> freeSequences;
        // Top-level nodes in creation order; a node moved into a sequence stays until the next compaction.
        std::vector<Tween*> active;
        std::vector<Tween*> ended;
        int tweenCapacity = kDefaultTweens;
        int sequenceCapacity = kDefaultSequences;
        int liveTweens = 0;
        int liveSequences = 0;
        int depth = 0;  // inside update or compaction: no compaction now
        bool dirty = false;
    };

private:
    friend class Tween;
    friend class Sequence;
    friend class SequenceRef;

    static TweenRef make(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static TweenRef make(std::function<int()> get, std::function<void(int)> set, int end, float duration);
    static TweenRef make(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    static TweenRef make(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    static TweenRef make(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    static ValueTween* acquireTween();
    static void noteDeath(const Tween* t);
    static void adopt(Sequence* s, Tween* t);
    static void release(Tween* t);
    static void compact();
};

template <typename Getter, typename Setter>
TweenRef Tweens::to(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> endValue, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                      std::is_same_v<T, Vector3> || std::is_same_v<T, Color>,
                  "tweens animate float, int, Vector2, Vector3 or Color");
    return make(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), endValue, duration);
}

}  // namespace engine
