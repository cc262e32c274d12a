/*
 * Advances the sources that have something to play and answers for the global listener settings. A
 * source enters the list through sounding when it starts a clip, and leaves it during the frame
 * phase once nothing is left to play, so silent sources cost nothing.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"

namespace engine {

void AudioModule::sounding(AudioSource& s) {
    // The flag keeps a source from being listed twice, which would advance it twice a frame.
    if (s.listed_) return;
    s.listed_ = true;
    sounding_.emplace_back(&s);
}

void AudioModule::presentationPhase(float) {
    if (listenerPaused_) return;
    // The phase's own dt is ignored in favour of the unscaled one, so sounds run on while the time
    // scale is 0.
    const float dt = engine_.time().unscaledDeltaTime();
    std::erase_if(sounding_, [dt](const Ref<AudioSource>& r) {
        AudioSource* s = r.get();
        if (!s) return true;
        s->advance(dt);
        // A source paused in mid-clip still has its voice and stays listed; a stopped one has none
        // and goes.
        if (s->main_ || !s->oneShots_.empty()) return false;
        // Cleared on leaving, or the next play would take the source for listed and it would never
        // advance.
        s->listed_ = false;
        return true;
    });
}

AudioModule& audio() {
    auto* m = current().module<AudioModule>();
    if (!m) throw std::logic_error("no audio module is installed");
    return *m;
}

void playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume) {
    if (!clip) {
        logError("playClipAtPoint with no clip");
        return;
    }
    char at[96];
    std::snprintf(at, sizeof at, "at (%.2f, %.2f, %.2f)", static_cast<double>(position.x),
                  static_cast<double>(position.y), static_cast<double>(position.z));
    trace().emit("sound", clip.name, at);
}

float AudioListener::volume() {
    return audio().listenerVolume();
}
void AudioListener::setVolume(float v) {
    audio().setListenerVolume(v);
}
bool AudioListener::pause() {
    return audio().listenerPaused();
}
void AudioListener::setPause(bool paused) {
    audio().setListenerPaused(paused);
}

void installAudio(Engine& e) {
    e.addModule<AudioModule>(e);
    e.assets().addCheck("sounds",
                        [](const AssetCatalogue& a, const std::string& n) { AudioClip::load(a, n); });
    e.registry().add<AudioSource>("AudioSource");
    e.registry().add<AudioListener>("AudioListener");
}

}  // namespace engine
