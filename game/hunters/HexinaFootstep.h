#pragma once
// The old woman's footstep holder on her model. Her ground ray sets exactly one surface flag; her
// walk animation calls step().
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class HexinaFootstep : public engine::Behaviour {
public:
    std::vector<engine::AudioClip> footstepHexina;  // floor
    std::vector<engine::AudioClip> footstepGrusHexina;
    std::vector<engine::AudioClip> footstepWaterHexina;
    bool walkGrus = false;
    bool walkFloor = false;
    bool walkWater = false;

    void step();

    static void describe(engine::Schema<HexinaFootstep>& s);

private:
    bool reportedEmpty_ = false;
};
