#pragma once
// Runs the audio sources on the unscaled clock after the late frame, and holds the listener's
// volume and pause.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace engine {

class AudioSource;

class AudioModule : public Module {
public:
    explicit AudioModule(Engine& e) : engine_(e) {}
    void presentationPhase(float dt) override;

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v) { listenerVolume_ = v; }
    bool listenerPaused() const { return listenerPaused_; }
    void setListenerPaused(bool p) { listenerPaused_ = p; }

private:
    friend class AudioSource;
    void sounding(AudioSource& s);

    Engine& engine_;
    // Only the sources with something to play run: most of a house stays silent.
    std::vector<Ref<AudioSource>> sounding_;
    Volume listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

// The current engine's audio module; throws std::logic_error when none is installed.
AudioModule& audio();

// A fire-and-forget sound at a point in the world: "sound <clip> at (x, y, z)" in the trace.
void playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume = 1.0f);

void installAudio(Engine& e);

}  // namespace engine
