/*
 * Plays named animations on numbered tracks, firing start, event and complete listeners as time
 * passes. Each frame onFrame hands the scaled time to advanceTrack for each occupied track; that
 * starts the current play, lets advancePlay consume time cycle by cycle, and carries what is left
 * into the next queued play. Listeners may change tracks in the middle of this, so after each call
 * the code checks that its play is still current and stops if not. Plays are shared with callers
 * and reused once nobody else holds them, and definitions live in a model that is copied on write.
 */
#include "Engine/SkeletonAnimation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace engine {

namespace {
constexpr double kEndSlack = 1e-6;   // seconds; absorbs the rounding of summed frame times
constexpr int kMaxTakeOvers = 1000;  // per track and frame: listeners that queue endlessly stop here
// Whole cycles of a looping play that one step plays out one by one; the ones before are skipped.
constexpr double kMaxCyclesPerStep = 64;

std::string where(const SkeletonAnimation& s) {
    return s.owner() ? "'" + s.owner()->name() + "'" : "an unattached skeleton";
}
}  // namespace

void SkeletonAnimation::defineAnimation(std::string name, float durationSeconds, std::vector<SkeletonEvent> events) {
    // Written as a negated comparison so that NaN is caught along with negative values.
    if (!(durationSeconds >= 0) || std::isinf(durationSeconds)) {
        Log::warning("skeleton", "animation '" + name + "' on " + where(*this) + " has an invalid duration; taken as 0");
        durationSeconds = 0;
    }
    for (auto& e : events) {
        if (!(e.time >= 0)) e.time = 0;
        // An event past the end would never be reached, so it is moved to the end and fires there.
        e.time = std::min(e.time, durationSeconds);
    }
    // Events fire in this order; the stable sort keeps the given order for equal times.
    std::stable_sort(events.begin(), events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    // New data replaces the old under the name; plays already made keep the data they started
    // with.
    auto data = std::make_shared<SkeletonAnimationData>(SkeletonAnimationData{name, durationSeconds, std::move(events)});
    editableModel().animations[std::move(name)] = std::move(data);
}

const std::shared_ptr<const SkeletonAnimation::Model>& SkeletonAnimation::emptyModel() {
    static const std::shared_ptr<const Model> empty = std::make_shared<Model>();
    return empty;
}

SkeletonAnimation::Model& SkeletonAnimation::editableModel() {
    // A model held elsewhere is copied before the first change, so other holders never see the
    // edit. The static reference in emptyModel keeps the shared empty one from being edited in
    // place.
    if (model_.use_count() > 1) model_ = std::make_shared<Model>(*model_);
    return const_cast<Model&>(*model_);
}

void SkeletonAnimation::defineSkin(std::string name) {
    const auto& skins = model_->skins;
    // Checked on the shared model first, so defining a skin it already has makes no copy.
    if (std::find(skins.begin(), skins.end(), name) == skins.end()) editableModel().skins.push_back(std::move(name));
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    const auto& skins = model_->skins;
    if (std::find(skins.begin(), skins.end(), name) == skins.end()) {
        Log::warning("skeleton", "no skin '" + name + "' on " + where(*this) + "; kept '" + skin_ + "'");
        return false;
    }
    skin_ = name;
    return true;
}

SkeletonAnimation::Run::Run() {
    // Creates track 0 and two spare plays up front, so the first plays on it need fewer
    // allocations.
    tracks[0].queue.reserve(2);
    numbers.reserve(2);
    retired.reserve(kKeptPlays);
    for (int i = 0; i < 2; ++i) retired.push_back(std::make_shared<TrackAnimation>());
}

TrackAnimationRef SkeletonAnimation::makePlay(int track, const std::string& name, bool loop, const char* what) {
    if (track < 0) {
        Log::warning("skeleton", std::string(what) + " on track " + std::to_string(track) + " of " + where(*this) + "; ignored");
        return nullptr;
    }
    const auto& animations = model_->animations;
    auto it = animations.find(name);
    if (it == animations.end()) {
        Log::warning("skeleton", std::string(what) + ": no animation '" + name + "' on " + where(*this) + "; ignored");
        return nullptr;
    }
    TrackAnimationRef play;
    auto& retired = run_->retired;
    // A retired play nobody else holds any more is reused.
    for (auto r = retired.begin(); r != retired.end(); ++r) {
        // A count of 1 means only the retired list holds it. A play a caller still keeps is passed
        // over, so its state does not change under the caller.
        if (r->use_count() == 1) {
            play = std::move(*r);
            retired.erase(r);
            *play = TrackAnimation{};
            break;
        }
    }
    if (!play) play = std::make_shared<TrackAnimation>();
    play->data_ = it->second;
    play->track_ = track;
    play->loop = loop;
    return play;
}

TrackAnimationRef SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    // The play is made first, so a bad name or track leaves what is playing and queued as it was.
    auto play = makePlay(track, name, loop, "setAnimation");
    if (!play) return nullptr;
    Track& t = run_->tracks[track];
    retire(std::exchange(t.current, play));
    for (auto& q : t.queue) retire(std::move(q));
    t.queue.clear();
    return play;
}

void SkeletonAnimation::retire(TrackAnimationRef play) {
    if (!play) return;
    auto& retired = run_->retired;
    // The oldest play is dropped when the list is full; it lives on if a caller holds it.
    if (retired.size() >= kKeptPlays) retired.erase(retired.begin());
    retired.push_back(std::move(play));
}

void SkeletonAnimation::takeOver(Track& t) {
    // The queue must not be empty.
    retire(std::exchange(t.current, t.queue.front()));
    t.queue.erase(t.queue.begin());
}

TrackAnimationRef SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    auto play = makePlay(track, name, loop, "addAnimation");
    if (!play) return nullptr;
    // The delay is counted down only once the play is current. Negative, NaN and infinite delays
    // are taken as 0.
    play->delayLeft_ = delay > 0 && !std::isinf(delay) ? delay : 0;
    Track& t = run_->tracks[track];
    if (t.current) t.queue.push_back(play);
    else t.current = play;
    return play;
}

TrackAnimationRef SkeletonAnimation::current(int track) const {
    auto it = run_->tracks.find(track);
    return it == run_->tracks.end() ? nullptr : it->second.current;
}

std::size_t SkeletonAnimation::queuedCount(int track) const {
    auto it = run_->tracks.find(track);
    return it == run_->tracks.end() ? 0 : it->second.queue.size();
}

void SkeletonAnimation::clearTrack(int track) {
    auto it = run_->tracks.find(track);
    if (it == run_->tracks.end()) return;
    Track& t = it->second;
    // The track's entry stays in the map, so clearTracks can call this while walking it.
    retire(std::move(t.current));
    t.current = nullptr;
    for (auto& q : t.queue) retire(std::move(q));
    t.queue.clear();
}

void SkeletonAnimation::clearTracks() {
    for (auto& [n, t] : run_->tracks) clearTrack(n);
}

SkeletonAnimation::Track* SkeletonAnimation::findTrack(int track) {
    auto it = run_->tracks.find(track);
    return it == run_->tracks.end() ? nullptr : &it->second;
}

// Asked after each listener call. The track is looked up afresh and compared by play, so clearing
// or replacing it is noticed.
bool SkeletonAnimation::isCurrent(int track, const TrackAnimationRef& play) {
    Track* t = findTrack(track);
    return t && t->current == play;
}

void SkeletonAnimation::onFrame() {
    // A time scale that is zero, negative or NaN freezes time, but plays with no delay still
    // start.
    const double dt = timeScale > 0 ? static_cast<double>(Time::deltaTime()) * timeScale : 0.0;
    // Listeners may add or clear tracks: walk a snapshot of the numbers (kept, not remade).
    auto& numbers = run_->numbers;
    numbers.clear();
    for (const auto& [n, t] : run_->tracks)
        if (t.current) numbers.push_back(n);
    // A track that a listener starts during this walk, if not in the snapshot, first advances next
    // frame.
    for (std::size_t i = 0, count = numbers.size(); i < count; ++i) advanceTrack(numbers[i], dt);
}

bool SkeletonAnimation::applyState() {
    bool applied = false;
    // A play still waiting out its delay does not pose the skeleton.
    for (const auto& [n, t] : run_->tracks)
        if (t.current && t.current->delayLeft_ <= 0) applied = true;
    if (applied) run_->atSetupPose = false;
    return applied;
}

void SkeletonAnimation::advanceTrack(int track, double dt) {
    for (int takeOvers = 0; takeOvers < kMaxTakeOvers; ++takeOvers) {
        // Looked up on each pass, since listeners may have changed the tracks in between.
        Track* t = findTrack(track);
        if (!t || !t->current) return;
        TrackAnimationRef play = t->current;
        // This play ended in an earlier frame and something was queued since; the new one gets the
        // whole frame time.
        if (play->finished_ && !t->queue.empty()) {
            takeOver(*t);
            continue;
        }
        if (!play->started_) {
            // With 0.5 s left and a 0.2 s frame, 0.3 s remains. With 0.05 s left, the play starts
            // now and gets the other 0.15 s.
            if (play->delayLeft_ > dt + kEndSlack) {
                play->delayLeft_ -= dt;
                return;
            }
            dt = std::max(0.0, dt - play->delayLeft_);
            play->delayLeft_ = 0;
            play->started_ = true;
            run_->atSetupPose = false;
            if (auto& l = listeners_->start) l(*play);
            if (!isCurrent(track, play)) return;
        }
        run_->atSetupPose = false;
        const double rate = play->timeScale > 0 ? play->timeScale : 0.0;
        const double left = advancePlay(track, play, dt * rate);
        // A negative result means the time is used up or a listener replaced the play.
        if (left < 0) return;
        // Back to track time, since the next play has its own rate. At rate 2, a 0.5 s frame is a
        // step of 1; if 0.4 of it is left over, the next play gets 0.2 s.
        dt = rate > 0 ? left / rate : 0.0;
    }
    Log::error("skeleton", "track " + std::to_string(track) + " of " + where(*this) +
                               " changed plays too often in one frame; the rest waits for the next");
}

double SkeletonAnimation::advancePlay(int track, const TrackAnimationRef& play, double step) {
    const auto data = play->data_;  // a redefinition while listeners run must not pull it away
    const double duration = data->duration;
    for (;;) {
        // A finished play holds its end, but its track time keeps running.
        if (play->finished_) {
            play->trackTime_ += step;
            return -1;
        }
        // A step over very many cycles (a huge frame time, a tiny animation) would never end
        // cycle by cycle; the skipped cycles would fire the same events and leave the same pose.
        if (std::isinf(step)) step = std::numeric_limits<double>::max();
        if (play->loop && duration > 0 && std::floor(step / duration) > kMaxCyclesPerStep) {
            // For a 1 s loop and a step of 100.25, 64.25 is kept and 36 cycles are skipped: track
            // time and completions both grow by 36, and the position within the cycle comes out
            // the same.
            const double kept = std::fmod(step, duration) + kMaxCyclesPerStep * duration;
            const double skipped = std::floor((step - kept) / duration + 0.5);
            play->trackTime_ += step - kept;
            play->completions_ = static_cast<int>(std::min<double>(INT_MAX, play->completions_ + skipped));
            step = kept;
        }
        const double toEnd = duration - play->cycleTime_;
        // The slack ends the cycle when rounding leaves the step a hair short, instead of one
        // frame late.
        const bool reachesEnd = step >= toEnd - kEndSlack;
        const double from = play->cycleTime_;
        const double to = reachesEnd ? duration : from + step;
        // A stretch excludes its start and includes its end, so an event on a frame boundary fires
        // once. Only a fresh cycle includes its start, which lets events at time 0 fire.
        const bool fromIncluded = play->freshCycle_;
        play->freshCycle_ = false;
        for (const auto& e : data->events) {
            const bool after = fromIncluded ? e.time >= from : e.time > from;
            if (!after || e.time > to) continue;
            if (auto& l = listeners_->event) {
                l(*play, e);
                // The listener has replaced or cleared this play, so its remaining events and time
                // are dropped.
                if (!isCurrent(track, play)) return -1;
            }
        }
        if (!reachesEnd) {
            play->cycleTime_ = to;
            play->trackTime_ += step;
            return -1;
        }
        const double used = std::max(0.0, toEnd);
        step = std::max(0.0, step - used);
        play->trackTime_ += used;
        play->cycleTime_ = duration;
        // Held at INT_MAX, since going past it would overflow.
        if (play->completions_ < INT_MAX) ++play->completions_;
        // A loop of zero length finishes after one completion; it uses up no time, so it would
        // otherwise repeat here without end.
        if (!play->loop || !(duration > 0)) play->finished_ = true;
        if (auto& l = listeners_->complete) {
            l(*play);
            if (!isCurrent(track, play)) return -1;
        }
        Track* t = findTrack(track);
        // Anything queued takes over at the end of the current cycle, even from a looping play,
        // and receives the unused step.
        if (!t->queue.empty()) {
            takeOver(*t);
            return step;
        }
        if (play->finished_) {
            play->trackTime_ += step;
            return -1;
        }
        play->cycleTime_ = 0;
        // The end of the last cycle and the start of this one are separate moments: events at the
        // full duration have fired, those at 0 fire on the next pass.
        play->freshCycle_ = true;
    }
}

}  // namespace engine
