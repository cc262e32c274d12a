/*
 * Plays an object's clips: it moves their times and weights on, calls the operations their events
 * name, and writes the blended poses to the transforms. Calls that play, fade or stop clips change
 * the per-clip states and touch no transform; advance then steps the playing states and calls
 * writePose once at the end, so clips that meet on one part are mixed. syncStates makes the states
 * on demand, one for a name. Two fields link the steps: busy_ lets an idle component skip the
 * work, and run_ tells a running event loop that its clip was stopped or restarted.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Events a playback step from `from` over `delta` seconds passes, in the order it passes them:
// forward (from, from + delta], backward [from + delta, from). A loop goes round as often as the
// step takes it; the others stop at their ends.
std::vector<const ClipEvent*> crossedEvents(const ClipData& c, float from, float delta, bool loop) {
    // The pointers lead into c.events, so the caller has to keep the clip data alive while it uses
    // them.
    std::vector<const ClipEvent*> out;
    if (c.events.empty() || delta == 0) return out;
    const float L = c.length;
    if (L <= 0) loop = false;
    const bool backward = delta < 0;
    // Backward playback is forward playback on mirrored times.
    auto at = [&](const ClipEvent& e) { return backward ? L - e.time : e.time; };
    // With length 2, a backward step of -1 from 0.5 gives start 1.5 and end 2.5; the event at time
    // 0 mirrors to 2 and is passed.
    float start = backward ? L - from : from;
    float end = start + std::fabs(delta);
    if (!loop) {
        end = std::min(end, L);
        start = std::max(start, 0.0f);
    }
    auto visit = [&](const ClipEvent& e, float offset) {
        const float t = offset + at(e);
        // Start excluded, end included: two steps that join at an event's time report it once, not
        // twice.
        if (t > start && t <= end) out.push_back(&e);
    };
    constexpr int kMaxRounds = 1000;  // a huge step on a tiny loop must still end
    // Round k shifts the events by k lengths. With length 2, a step of 1 from 1.5 spans (1.5,
    // 2.5]: round 0 yields the times above 1.5 up to 2, round 1 the times 0 to 0.5, and round 2
    // would begin at 4, past the end. Events at 2 and at 0 both fire at the wrap, in that order.
    for (int k = 0; k < kMaxRounds && (k == 0 || k * L <= end); ++k) {
        const float offset = k * L;
        if (backward)
            for (auto it = c.events.rbegin(); it != c.events.rend(); ++it) visit(*it, offset);
        else
            for (const ClipEvent& e : c.events) visit(e, offset);
        if (!loop) break;
    }
    return out;
}

}  // namespace

// The states are held by unique_ptr and cannot be copied; the copy builds its own at the first
// lookup. A new setting has to be added to this list, or copies lose it.
Animation::Animation(const Animation& o)
    : Behaviour(o), clips(o.clips), clip(o.clip), playAutomatically(o.playAutomatically) {}

void Animation::describe(Schema<Animation>& s) {
    s.field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically)
        .op("play", static_cast<void (Animation::*)(const std::string&)>(&Animation::play))
        .op("stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

void Animation::syncStates() const {
    // Looked up several times a frame; the clip lists rarely change, and then show as new data.
    auto same = [&] {
        // Slot 0 stands for the default clip and slot i + 1 for clips[i]. Comparing addresses
        // spares the name comparisons below.
        if (synced_.size() != clips.size() + 1 || synced_[0] != clip.data()) return false;
        for (size_t i = 0; i < clips.size(); ++i)
            if (synced_[i + 1] != clips[i].data()) return false;
        return true;
    };
    if (same()) return;
    synced_.clear();
    synced_.push_back(clip.data());
    for (const auto& c : clips) synced_.push_back(c.data());
    // The first clip of a name gets the state; a later one of that name adds none. States stay
    // when their clip leaves the lists, which keeps the pointers from lookup valid.
    auto ensure = [&](const AnimationClip& c) {
        if (!c) return;
        for (const auto& s : states_)
            if (s->name() == c.name()) return;
        states_.push_back(std::unique_ptr<AnimationState>(new AnimationState(c)));
    };
    ensure(clip);
    for (const auto& c : clips) ensure(c);
}

AnimationState* Animation::lookup(std::string_view name) const {
    syncStates();
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// The same problem can come up every frame, so the key decides whether it was logged before on
// this component.
void Animation::reportOnce(const std::string& key, const std::string& line) {
    if (reported_.insert(key).second) logError("Animation on '" + gameObject().path() + "': " + line);
}

// An unknown name is reported even on an inactive object; a known clip on an inactive object is
// refused silently.
AnimationState* Animation::playable(std::string_view name, const char* what) {
    AnimationState* s = lookup(name);
    if (!s) {
        reportOnce("clip:" + std::string(name), "no clip \"" + std::string(name) + "\" to " + what);
        return nullptr;
    }
    if (!gameObject().activeInHierarchy()) return nullptr;
    return s;
}

void Animation::stopState(AnimationState& s) {
    // The new run number makes a fireEvents loop for this clip give up its remaining events.
    ++s.run_;
    s.playing_ = false;
    s.fresh_ = false;
    // Drops a pose not yet written: a clip stopped by its own event leaves the transforms as they
    // were.
    s.sample_ = false;
    s.time = 0.0f;
    s.weight_ = 0.0f;
    s.fadeRate_ = 0.0f;
}

void Animation::play() {
    if (!clip) {
        reportOnce("default", "no default clip to play");
        return;
    }
    play(clip.name());
}

void Animation::play(const std::string& name) {
    AnimationState* s = playable(name, "play");
    if (!s) return;
    for (auto& o : states_)
        if (o.get() != s && o->playing_ && o->layer == s->layer) stopState(*o);
    if (!s->playing_) {
        // Reached by a finished clip too, even from an event at its own end. The new run number
        // cuts off the old run's events, and clearing sample_ below discards the end pose still
        // waiting.
        ++s->run_;
        s->playing_ = true;
        busy_ = true;
        s->fresh_ = true;
        s->time = 0.0f;
        s->sample_ = false;
    }
    s->weight_ = 1.0f;
    s->targetWeight_ = 1.0f;
    s->fadeRate_ = 0.0f;
}

void Animation::crossFade(const std::string& name, float fadeLength) {
    // Written as a negation so that NaN goes this way too, along with zero and negative lengths.
    if (!(fadeLength > 0)) {
        play(name);
        return;
    }
    AnimationState* s = playable(name, "cross-fade to");
    if (!s) return;
    // Callers repeat a cross-fade every step: a fade already under way keeps its pace, or it
    // would slow down at each call and never finish.
    for (auto& o : states_) {
        if (o.get() == s || !o->playing_ || o->layer != s->layer) continue;
        // Such a clip was started by a cross-fade and has not advanced yet, so there is nothing to
        // fade out.
        if (o->weight_ <= 0) {
            stopState(*o);
            continue;
        }
        if (o->targetWeight_ <= 0 && o->fadeRate_ > 0) continue;
        o->targetWeight_ = 0.0f;
        // The rate comes from the present weight, so a clip at 0.6 faded over 0.3 seconds loses 2
        // per second and is gone on time.
        o->fadeRate_ = o->weight_ / fadeLength;
    }
    if (!s->playing_) {
        ++s->run_;
        s->playing_ = true;
        busy_ = true;
        s->fresh_ = true;
        s->time = 0.0f;
        s->weight_ = 0.0f;
        s->sample_ = false;
    }
    // A clip just started above cannot leave here, because each way a clip ends also clears
    // fadeRate_.
    if (s->targetWeight_ >= 1.0f && s->fadeRate_ > 0) return;
    s->targetWeight_ = 1.0f;
    // A clip caught while fading out turns round from where it is: from 0.25 over 0.3 seconds it
    // gains 2.5 per second. At full weight there is nothing to fade.
    s->fadeRate_ = s->weight_ < 1.0f ? (1.0f - s->weight_) / fadeLength : 0.0f;
}

void Animation::stop() {
    syncStates();
    for (auto& s : states_) stopState(*s);
}

void Animation::stop(const std::string& name) {
    if (AnimationState* s = lookup(name)) stopState(*s);
}

bool Animation::anyPlaying() const {
    syncStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

bool Animation::isPlaying(std::string_view name) const {
    // busy_ may stay true after a stop until the next advance, but it is not false while a clip
    // plays, so this early answer holds.
    if (!busy_) return false;  // doors ask every frame, and most stand still
    const AnimationState* s = lookup(name);
    return s && s->playing_;
}

AnimationState* Animation::findState(std::string_view name) {
    return lookup(name);
}

AnimationState& Animation::state(std::string_view name) {
    if (AnimationState* s = lookup(name)) return *s;
    throw MissingReference(
        "clip \"" + std::string(name) + "\" of the Animation on '" + gameObject().path() + "'",
        "animation state");
}

void Animation::onEnable() {
    if (auto* m = gameObject().engine().module<AnimationModule>()) m->add(*this);
    // A clip held by disabling the component is still playing, so this call lets it go on from its
    // old time.
    if (playAutomatically && clip) play(clip.name());
}

void Animation::onDisable() {
    if (auto* m = gameObject().engine().module<AnimationModule>()) m->remove(*this);
    // A disabled component only holds its clips; an inactive object has stopped them.
    if (!gameObject().activeInHierarchy()) stop();
}

void Animation::fireEvents(const AnimationState& s, float from, float delta, bool fresh) {
    // Held here: a callback may stop or restart this clip while its events run.
    const std::shared_ptr<const ClipData> data = s.clip_.shared();
    std::vector<const ClipEvent*> due;
    // The first pass covers no time, and crossedEvents leaves out the start of a step, so events
    // exactly at the starting time are picked here.
    if (fresh) {
        for (const ClipEvent& e : data->events)
            if (e.time == from) due.push_back(&e);
    } else {
        due = crossedEvents(*data, from, delta, s.wrapMode == WrapMode::Loop);
    }
    // A clip that reaches its end in advance keeps its run number, so the events at the end still
    // go out.
    const uint32_t run = s.run_;
    for (const ClipEvent* e : due) {
        // Once a callback has stopped or restarted the clip, the rest of this step did not happen.
        if (s.run_ != run) break;
        bool received = false;
        const auto& comps = gameObject().components();
        // All components are offered the event, even after one has taken it; the run is checked
        // again before the next event, not between components.
        for (size_t i = 0; i < comps.size(); ++i)
            if (gameObject().engine().invokeOperation(*comps[i], e->op, e->arg.is_null() ? nullptr : &e->arg))
                received = true;
        if (!received)
            reportOnce("event:" + data->name + ":" + e->op,
                       "clip \"" + data->name + "\" event \"" + e->op + "\" has no receiver on the object");
    }
}

void Animation::advance(float dt) {
    if (!busy_) return;
    syncStates();
    // Callbacks may add states, which would invalidate an iterator; the index and the separately
    // allocated states survive that. A clip they start at a later index gets its first pose in
    // this same pass, one at an earlier index in the next.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        if (!s.playing_) continue;
        if (s.fadeRate_ > 0) {
            s.weight_ = math::moveTowards(s.weight_, s.targetWeight_, s.fadeRate_ * dt);
            if (s.weight_ == s.targetWeight_) {
                s.fadeRate_ = 0.0f;
                if (s.targetWeight_ <= 0) {
                    stopState(s);
                    continue;
                }
            }
        }
        const float L = s.length();
        // Taken before the Once case zeroes weight_, so the last pose still blends at its proper
        // weight.
        s.sampleWeight_ = s.weight_;
        if (s.fresh_) {
            s.fresh_ = false;
            // Left at 0, a backward Once clip would end on its next step.
            if (s.speed < 0 && s.time <= 0) s.time = L;
            s.sample_ = true;
            s.sampleAt_ = std::clamp(s.time, 0.0f, L);
            fireEvents(s, s.time, 0.0f, true);
            continue;
        }
        const float from = s.time;
        const float delta = s.speed * dt;
        const float to = from + delta;
        s.sample_ = true;
        switch (s.wrapMode) {
            case WrapMode::Once:
                if ((delta > 0 && to >= L) || (delta < 0 && to <= 0)) {
                    // The last pose stays; the clip is over and back at its start.
                    s.sampleAt_ = delta > 0 ? L : 0.0f;
                    // Not stopState: that would clear sample_ and lose the last pose, and would
                    // change run_ and so silence the events at the end.
                    s.playing_ = false;
                    s.time = 0.0f;
                    s.weight_ = 0.0f;
                    s.fadeRate_ = 0.0f;
                } else {
                    s.time = to;
                    s.sampleAt_ = std::clamp(to, 0.0f, L);
                }
                break;
            case WrapMode::Hold:
                // Time runs on past the length while the pose stays at the end, and the clip goes
                // on counting as playing.
                s.time = std::max(to, 0.0f);
                s.sampleAt_ = std::min(s.time, L);
                break;
            case WrapMode::Loop:
                // With length 2, 2.5 wraps to 0.5; fmod keeps the sign, so -0.5 stays negative and
                // the next line makes it 1.5.
                s.time = L > 0 ? std::fmod(to, L) : 0.0f;
                if (s.time < 0) s.time += L;
                s.sampleAt_ = s.time;
                break;
        }
        // Events see the clamped span: with length 2, a step from 1.9 to 2.1 passes on 0.1, and
        // the steps after it pass on 0 and fire nothing.
        if (s.wrapMode == WrapMode::Hold)
            fireEvents(s, std::min(from, L), std::clamp(to, 0.0f, L) - std::min(from, L), false);
        else
            fireEvents(s, from, delta, false);
    }
    writePose();
    busy_ = std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

void Animation::writePose() {
    struct Blend {
        Transform* target;
        ClipCurve::Property property;
        float weight = 0;
        int count = 0;
        Vec3 sum{0.0f};
        Quat rotation{0, 0, 0, 0};
        Vec3 first{0.0f};
        Quat firstRotation{1, 0, 0, 0};
    };
    std::vector<Blend> blends;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.sample_) continue;
        s.sample_ = false;
        // Leaves positive weights only, so the divisions by b.weight below cannot be by zero.
        if (s.sampleWeight_ <= 0) continue;
        for (const ClipCurve& c : s.clip_.data()->curves) {
            Transform* t = c.path.empty() ? &transform() : transform().find(c.path);
            if (!t) {
                reportOnce("path:" + c.path, "clip \"" + s.name() + "\" animates \"" + c.path +
                                                 "\", which is not below the object");
                continue;
            }
            // One entry for each transform and property, shared by all clips that drive it.
            auto it = std::find_if(blends.begin(), blends.end(),
                                   [&](const Blend& b) { return b.target == t && b.property == c.property; });
            if (it == blends.end()) it = blends.insert(blends.end(), Blend{t, c.property});
            const Vec3 v = c.sample(s.sampleAt_);
            const float w = s.sampleWeight_;
            // Only a turn needs its angles as a rotation, and once.
            const bool turns = c.property == ClipCurve::Property::LocalEulerAngles;
            Quat q = turns ? math::euler(v) : Quat{1, 0, 0, 0};
            if (it->count == 0) {
                it->first = v;
                it->firstRotation = q;
            }
            ++it->count;
            it->weight += w;
            it->sum += v * w;
            if (turns) {
                // q and -q are the same turn, but added up they would cancel out; flipping brings
                // them to the side of the first.
                if (glm::dot(q, it->firstRotation) < 0) q = -q;
                it->rotation += q * w;
            }
        }
    }
    for (const Blend& b : blends) {
        Transform& t = *b.target;
        // Unchanged values are not written again, so a held pose does not look like a move.
        switch (b.property) {
            case ClipCurve::Property::LocalPosition: {
                // Dividing by the total means weights need not add up to 1: 1 at 0.25 and 3 at
                // 0.75 give 2.5. A lone clip's value is taken whole, even mid-fade, and without
                // rounding that would upset the comparison below.
                const Vec3 v = b.count == 1 ? b.first : b.sum / b.weight;
                if (t.localPosition() != v) t.setLocalPosition(v);
                break;
            }
            case ClipCurve::Property::LocalScale: {
                const Vec3 v = b.count == 1 ? b.first : b.sum / b.weight;
                if (t.localScale() != v) t.setLocalScale(v);
                break;
            }
            case ClipCurve::Property::LocalEulerAngles: {
                const Quat q = b.count == 1 ? b.firstRotation : glm::normalize(b.rotation);
                if (t.localRotation() != q) t.setLocalRotation(q);
                break;
            }
        }
    }
}

}  // namespace engine
