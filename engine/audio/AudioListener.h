#pragma once
// The ears of the scene (on the camera). The volume and the pause are global, as on the original
// platform: they belong to the engine's audio module and survive scene loads.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static float volume();
    static void setVolume(float v);  // clamped to 0..1
    static bool pause();
    // While paused no source advances: what plays is held, and what starts waits.
    static void setPause(bool paused);
};

}  // namespace engine
