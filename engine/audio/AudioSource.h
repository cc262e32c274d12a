#pragma once
// A sound source: one clip of its own (play, pause, stop) and any number of one-shots on top.
// Nothing is heard; a start is a trace event ("sound <clip> <object path>"), and the source knows
// what is playing for as long as it would sound. Sources run on the unscaled clock, as a player
// hears them: the time scale does not hold them, the listener's pause does. Disabling the source
// or deactivating its object stops it; enabling it plays its clip again when playOnAwake is set.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    Volume volume = 1.0f;
    float pitch = 1.0f;  // playback rate: a clip sounds length / |pitch| seconds
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    AudioSource() = default;
    // Copies the settings only; a copy starts silent.
    AudioSource(const AudioSource& o);

    void play();  // the clip from its start, even when it is playing
    void stop();  // the clip and the one-shots
    void pause();
    void unPause();
    // Plays `c` once over whatever else plays; the source's own clip is not touched.
    void playOneShot(const AudioClip& c, float volumeScale = 1.0f);
    // The clip or a one-shot sounds now (a paused source does not).
    bool isPlaying() const;
    float time() const;  // seconds into the clip

    static void describe(Schema<AudioSource>& s);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioModule;
    struct Voice {
        AudioClip clip;
        float elapsed = 0.0f;
        bool fresh = true;  // started this frame: runs from the next one
    };
    void advance(float dt);
    void listen();  // to be run by the audio module while it sounds
    bool canPlay(const std::string& what);
    void reportOnce(const std::string& key, const std::string& line);

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    bool listed_ = false;  // among the audio module's sounding sources
    std::set<std::string> reported_;
};

}  // namespace engine
