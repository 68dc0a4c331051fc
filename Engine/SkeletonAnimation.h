#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/FreshOnCopy.h"
#include "Engine/Renderer.h"

namespace engine {

// A named moment inside an animation, in seconds from its start.
struct SkeletonEvent {
    std::string name;
    float time = 0;
};

// One animation of a skeletal model: its length and its events, in time order.
struct SkeletonAnimationData {
    std::string name;
    float duration = 0;  // seconds
    std::vector<SkeletonEvent> events;
};

// One animation set or queued on a track. Callers may keep the shared reference across frames
// and change `loop` and `timeScale`; once replaced or cleared it is off its track and inert.
class TrackAnimation {
public:
    bool loop = false;
    float timeScale = 1;  // playback rate, times the component's; values ≤ 0 hold it

    const std::string& name() const { return data_->name; }
    float duration() const { return data_->duration; }
    int track() const { return track_; }
    // Queued plays wait their delay once they are current; the start listener runs when it is over.
    bool isStarted() const { return started_; }
    float delayLeft() const { return static_cast<float>(delayLeft_); }
    float trackTime() const { return static_cast<float>(trackTime_); }          // seconds played
    float animationTime() const { return static_cast<float>(cycleTime_); }     // within one cycle
    int completions() const { return completions_; }                           // cycles finished
    bool isComplete() const { return finished_; }  // a non-looping play that reached its end

private:
    friend class SkeletonAnimation;
    std::shared_ptr<const SkeletonAnimationData> data_;
    int track_ = 0;
    double delayLeft_ = 0;
    double cycleTime_ = 0;
    double trackTime_ = 0;
    int completions_ = 0;
    bool started_ = false;
    bool freshCycle_ = true;  // events at the cycle's first instant are still due
    bool finished_ = false;
};

using TrackAnimationRef = std::shared_ptr<TrackAnimation>;

// A skeletal model as playback data: named animations with durations and events, skins, and
// numbered tracks, each playing one animation with more queued behind it.
//
// Timing: in its frame handler every track advances by Time::deltaTime() × timeScale × the
// play's own timeScale (game time), tracks in ascending number. Within a frame, in order: a
// play's start (once its delay is over), its events as its time passes them (an event at 0 as
// the cycle begins, one at the duration just before the cycle ends), and its completion at each
// cycle end: every loop of a looping play, and once for a non-looping play, which then holds its
// last pose. A queued play takes over when the play before it completes a cycle (at once if that
// one already completed), with the time left over, and then waits its delay. A looping play of
// duration 0 completes once and then holds, like a non-looping one.
//
// The model is tinted through its material's colour properties (Material.h). A steady frame
// allocates nothing; setting or queueing a play reuses one taken off a track that nobody holds.
//
// Listeners run inside the frame handler and may set, queue or clear plays; a play replaced by a
// listener gets no further calls, and the one put in its place begins in the next frame. Animations, skins and listeners are the data of one component;
// a copy keeps the animations and skins and starts with no plays and no listeners.
class SkeletonAnimation : public Renderer {
public:
    using Listener = std::function<void(const TrackAnimation&)>;
    using EventListener = std::function<void(const TrackAnimation&, const SkeletonEvent&)>;

    float timeScale = 1;  // rate of every track; values ≤ 0 hold them

    // Adds an animation, or replaces the one of the same name (plays already set keep the old
    // one). A bad duration is logged and taken as 0; event times are clamped into the duration.
    void defineAnimation(std::string name, float durationSeconds, std::vector<SkeletonEvent> events = {});
    bool hasAnimation(const std::string& name) const { return model_->animations.count(name) != 0; }

    // Skins: "default" always exists and is the starting skin. An unknown skin is logged and
    // refused (false).
    static constexpr const char* kDefaultSkin = "default";
    void defineSkin(std::string name);
    bool setSkin(const std::string& name);
    const std::string& skinName() const { return skin_; }

    // Plays `name` on a track now, dropping the track's current and queued plays. An unknown name
    // or a negative track is logged, changes nothing and returns none.
    TrackAnimationRef setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` behind the track's last play, or makes it current (after `delay`) on an empty
    // track. A negative delay counts as 0.
    TrackAnimationRef addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackAnimationRef current(int track) const;
    std::size_t queuedCount(int track) const;
    void clearTrack(int track);
    void clearTracks();

    // Puts bones and slots back into their setup pose; the next frame in which a play is applied
    // leaves it. Slots at their setup pose show the current skin's attachments: a skin set later
    // shows once the slots are reset again.
    void setToSetupPose() {
        run_->atSetupPose = true;
        setSlotsToSetupPose();
    }
    void setSlotsToSetupPose() { run_->shownSkin = skin_; }
    bool isAtSetupPose() const { return run_->atSetupPose; }
    const std::string& shownSkin() const { return run_->shownSkin; }
    // Poses the model at once from every track's current play that waits no delay, without
    // advancing time or running listeners (after a reset to the setup pose, say). False when no
    // play was applied.
    bool applyState();

    void setStartListener(Listener l) { listeners_->start = std::move(l); }
    void setCompleteListener(Listener l) { listeners_->complete = std::move(l); }
    void setEventListener(EventListener l) { listeners_->event = std::move(l); }

protected:
    void onFrame() override;

private:
    struct Track {
        TrackAnimationRef current;
        std::vector<TrackAnimationRef> queue;  // front first; short, so a vector
    };
    // A cleared track keeps its entry, so a steady model allocates nothing per frame or per play:
    // the track numbers walked each frame and the plays taken off tracks are kept for reuse.
    struct Run {
        // Made with the object (a pooled copy is made before its battle): room for the kept
        // plays and two ready ones, so a copy's first plays on track 0 allocate nothing.
        Run();
        std::map<int, Track> tracks;
        std::vector<int> numbers;  // the frame's snapshot of track numbers, kept for its capacity
        std::vector<TrackAnimationRef> retired;
        std::string shownSkin = kDefaultSkin;
        bool atSetupPose = true;
    };
    // Authored data, shared by a template and its copies until one of them changes it.
    struct Model {
        std::map<std::string, std::shared_ptr<const SkeletonAnimationData>> animations;
        std::vector<std::string> skins{kDefaultSkin};
    };
    struct Listeners {
        Listener start, complete;
        EventListener event;
    };

    static constexpr std::size_t kKeptPlays = 8;  // retired plays kept for reuse
    TrackAnimationRef makePlay(int track, const std::string& name, bool loop, const char* what);
    void retire(TrackAnimationRef play);
    void takeOver(Track& t);
    Model& editableModel();
    static const std::shared_ptr<const Model>& emptyModel();
    Track* findTrack(int track);
    bool isCurrent(int track, const TrackAnimationRef& play);
    void advanceTrack(int track, double dt);
    // Moves the play on by `step` of its own time. Returns the time left after a queued play took
    // over, or a negative number when the play is still current (or was replaced by a listener).
    double advancePlay(int track, const TrackAnimationRef& play, double step);

    std::shared_ptr<const Model> model_ = emptyModel();
    std::string skin_ = kDefaultSkin;
    FreshOnCopy<Run> run_;
    FreshOnCopy<Listeners> listeners_;
};

}  // namespace engine
