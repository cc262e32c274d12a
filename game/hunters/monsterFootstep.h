#pragma once
// The steps of the monster's second model, called by its animation events.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "game/hunters/MonsterFootsteps.h"

class monsterFootstep : public engine::Behaviour {
public:
    std::vector<engine::AudioClip> footstepMonster;

    void step() { game::playRandomStep(*this, footstepMonster); }

    static void describe(engine::Schema<monsterFootstep>& s) {
        s.field("footstepMonster", &monsterFootstep::footstepMonster).op("step", &monsterFootstep::step);
    }
};
