#pragma once
// The clip player: an object's clips by name, each with its own playback state.
//
// Each clip sits on a layer (the catalogue's, 0 unless it says; writable on its state), so that
// independent parts of one object, such as two doors of one cabinet, play side by side.
// play(name) stops the object's other clips on the same layer; a clip already playing goes on where it is, a
// finished one starts over, an unknown name is logged and ignored. isPlaying(name) is true from the
// play call until a clip that does not loop or hold reaches its end. A clip started in a frame
// shows its first pose in that frame and advances from the next one, so every hook sees it
// playing at least once. Speed 0 pauses a clip that still counts as playing; a negative speed plays
// it backwards, and a clip started at its beginning with a negative speed starts from its end.
// Clips advance on scaled time, after the late frame. Deactivating the object stops its clips;
// disabling the component only holds them where they are. Playing on an inactive object does nothing.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class AnimationState {
public:
    float speed = 1.0f;
    float time = 0.0f;  // seconds into the clip
    WrapMode wrapMode = WrapMode::Once;
    int layer = 0;  // play and cross-fade leave the clips of the other layers alone

    const std::string& name() const { return clip_.name(); }
    float length() const { return clip_.length(); }
    float weight() const { return weight_; }
    bool playing() const { return playing_; }
    float normalizedTime() const { return clip_.length() > 0 ? time / clip_.length() : 0.0f; }
    void setNormalizedTime(float t) { time = t * clip_.length(); }

private:
    friend class Animation;
    explicit AnimationState(AnimationClip clip)
        : wrapMode(clip.wrap()), layer(clip.layer()), clip_(std::move(clip)) {}

    AnimationClip clip_;
    bool playing_ = false;
    bool fresh_ = false;  // started this frame: show the start pose before advancing
    float weight_ = 0.0f;
    float targetWeight_ = 1.0f;
    float fadeRate_ = 0.0f;  // weight per second while a cross-fade runs
    bool sample_ = false;    // a pose to write this frame
    float sampleAt_ = 0.0f;
    float sampleWeight_ = 0.0f;
    uint32_t run_ = 0;  // changes whenever the clip is stopped or started over
};

class Animation : public Behaviour {
public:
    std::vector<AnimationClip> clips;
    AnimationClip clip;  // the default clip; counts as one of the clips
    bool playAutomatically = true;

    Animation() = default;
    // Copies the settings only; playback starts afresh.
    Animation(const Animation& o);

    void play();  // the default clip
    void play(const std::string& name);
    // Fades `name` in and the other playing clips of its layer out over `fadeLength` scaled seconds.
    void crossFade(const std::string& name, float fadeLength = 0.3f);
    void stop();  // every clip; each goes back to its start, the pose stays
    void stop(const std::string& name);
    // Asked every frame of every door, most standing still: the idle answer needs no call.
    bool isPlaying() const { return busy_ && anyPlaying(); }
    bool isPlaying(std::string_view name) const;
    // Asked by a C string every frame of every idle object: answered before the name is measured.
    bool isPlaying(const char* name) const { return busy_ && isPlaying(std::string_view(name)); }

    // The state of one of this object's clips. An unknown name is a missing reference, as the
    // original platform's null state was.
    AnimationState& state(std::string_view name);
    AnimationState* findState(std::string_view name);

    static void describe(Schema<Animation>& s);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationModule;
    void advance(float dt);  // by the module, once a frame
    void syncStates() const;
    bool anyPlaying() const;
    AnimationState* lookup(std::string_view name) const;
    AnimationState* playable(std::string_view name, const char* what);
    void stopState(AnimationState& s);
    void fireEvents(const AnimationState& s, float from, float delta, bool fresh);
    void writePose();
    void reportOnce(const std::string& key, const std::string& line);

    mutable std::vector<std::unique_ptr<AnimationState>> states_;
    mutable std::vector<const ClipData*> synced_;  // `clip` and `clips` as states_ last matched them
    std::set<std::string> reported_;
    bool busy_ = false;  // a clip plays or a pose waits to be written; most animations stand idle
};

}  // namespace engine
