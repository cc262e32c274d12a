/*
 * Models playback as elapsed time: a main voice that play replaces, plus one-shots that pile up
 * beside it. Starting either checks that the source can play, asks the audio module to run it, and
 * emits a trace event; the module then calls advance each frame until the voices have run out.
 * Pausing freezes them in place, while stop discards them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Voices, the pause, the listed flag and the reported keys are left at their defaults; a copied
// listed flag would keep the copy from ever joining the module's list.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute) {}

void AudioSource::describe(Schema<AudioSource>& s) {
    s.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop)
        .op("pause", &AudioSource::pause)
        .op("unPause", &AudioSource::unPause);
}

// Messages are limited by key, not by text, so a second clip refused under "disabled" is not
// logged.
void AudioSource::reportOnce(const std::string& key, const std::string& line) {
    if (reported_.insert(key).second) logError("AudioSource on '" + gameObject().path() + "': " + line);
}

bool AudioSource::canPlay(const std::string& what) {
    if (isActiveAndEnabled()) return true;
    reportOnce("disabled", "cannot play " + what + ": the source is disabled or its object inactive");
    return false;
}

void AudioSource::play() {
    if (!clip) {
        reportOnce("noclip", "play with no clip set");
        return;
    }
    if (!canPlay("\"" + clip.name + "\"")) return;
    // The voice keeps its own copy of the clip, so changing the clip field later does not alter
    // what is already sounding.
    main_ = Voice{clip};
    paused_ = false;
    listen();
    gameObject().engine().trace().emit("sound", clip.name, gameObject().path());
}

void AudioSource::stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::playOneShot(const AudioClip& c, float volumeScale) {
    if (!c) {
        reportOnce("noshot", "one-shot with no clip");
        return;
    }
    if (!canPlay("\"" + c.name + "\"")) return;
    // The pause is left as it is: a one-shot started on a paused source waits for unPause or the
    // next play.
    oneShots_.push_back(Voice{c});
    listen();
    gameObject().engine().trace().emit("sound", c.name, gameObject().path());
}

bool AudioSource::isPlaying() const {
    return !paused_ && (main_ || !oneShots_.empty());
}

float AudioSource::time() const {
    return main_ ? main_->elapsed : 0.0f;
}

void AudioSource::advance(float dt) {
    if (paused_) return;
    // A negative pitch runs forward at the same rate: with dt 0.1 and pitch -2 the step is 0.2
    // seconds of clip.
    const float step = dt * std::fabs(pitch);
    auto run = [&](Voice& v) {
        // The first advance only clears the flag, so a sound does not lose the frame time that
        // passed before it started.
        if (v.fresh)
            v.fresh = false;
        else
            v.elapsed += step;
    };
    if (main_) {
        run(*main_);
        if (main_->elapsed >= main_->clip.length) {
            // Loop is read at the clip's end, so switching it off in mid-play lets the current
            // round finish. When looping, the overshoot carries over: a 1.0 s clip reaching 1.15
            // goes on from 0.15. A zero length is left out because fmod by zero gives NaN.
            if (!loop)
                main_.reset();
            else if (main_->clip.length > 0)
                main_->elapsed = std::fmod(main_->elapsed, main_->clip.length);
        }
    }
    for (auto& v : oneShots_) run(v);
    std::erase_if(oneShots_, [](const Voice& v) { return v.elapsed >= v.clip.length; });
}

void AudioSource::listen() {
    if (auto* m = gameObject().engine().module<AudioModule>()) m->sounding(*this);
}

void AudioSource::onEnable() {
    // A new spell of being disabled may be reported again; the other keys stay.
    reported_.erase("disabled");
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace engine
