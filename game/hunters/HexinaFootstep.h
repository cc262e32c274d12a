#pragma once
// The old woman's footstep holder on her model. Her ground ray sets exactly one surface flag.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class HexinaFootstep : public engine::Behaviour {
public:
    bool walkGrus = false;
    bool walkFloor = false;
    bool walkWater = false;

    static void describe(engine::Schema<HexinaFootstep>& s) {
        s.field("walkGrus", &HexinaFootstep::walkGrus)
            .field("walkFloor", &HexinaFootstep::walkFloor)
            .field("walkWater", &HexinaFootstep::walkWater);
    }
};
