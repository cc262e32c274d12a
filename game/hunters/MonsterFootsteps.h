/*
 * Gives the monster's model four operations, registered by name in describe() so that they can be
 * called from the content. The sounds go to the AudioSource on the component's own object, while
 * attackPlayer() reaches across to another object and sets a flag there.
 */
#pragma once
// The monster model's animation events: its steps, its splash and its strike.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {
// One of `clips`, drawn evenly, as a one-shot on `owner`'s own source.
void playRandomStep(const engine::Component& owner, const std::vector<engine::AudioClip>& clips);
}  // namespace game

class MonsterFootsteps : public engine::Behaviour {
public:
    // May be empty, in which case step() makes no sound.
    std::vector<engine::AudioClip> footstepMonster;
    engine::AudioClip waterSplashSound, attackPlayerSound, splashAttackSound;
    // Must be set and carry playerCaught before attackPlayer() is called.
    engine::Ref<engine::GameObject> player;  // playerCaught

    void step() { game::playRandomStep(*this, footstepMonster); }
    void waterSplash();
    void attackPlayer();
    void attackSound();

    // The strings are the names the content uses, so renaming a method must leave its string as it
    // is.
    static void describe(engine::Schema<MonsterFootsteps>& s) {
        s.field("footstepMonster", &MonsterFootsteps::footstepMonster)
            .field("waterSplashSound", &MonsterFootsteps::waterSplashSound)
            .field("attackPlayerSound", &MonsterFootsteps::attackPlayerSound)
            .field("splashAttackSound", &MonsterFootsteps::splashAttackSound)
            .field("player", &MonsterFootsteps::player)
            .op("step", &MonsterFootsteps::step)
            .op("waterSplash", &MonsterFootsteps::waterSplash)
            .op("attackPlayer", &MonsterFootsteps::attackPlayer)
            .op("attackSound", &MonsterFootsteps::attackSound);
    }
};
