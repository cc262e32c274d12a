/*
 * Plays the model's sounds as one-shots and passes its strike on to the player's playerCaught.
 * playRandomStep() is a free function, so other components can use it with their own clips.
 */
#include "game/hunters/MonsterFootsteps.h"

#include "engine/core/Api.h"
#include "game/days/playerCaught.h"

namespace game {

void playRandomStep(const engine::Component& owner, const std::vector<engine::AudioClip>& clips) {
    if (clips.empty()) return;
    // With four clips this asks for range(0, 4); the pick must stay below 4 to be a valid index.
    const int pick = engine::random().range(0, static_cast<int>(clips.size()));
    owner.get<engine::AudioSource>()->playOneShot(clips[static_cast<size_t>(pick)]);
}

}  // namespace game

void MonsterFootsteps::waterSplash() {
    get<engine::AudioSource>()->playOneShot(waterSplashSound);
}

void MonsterFootsteps::attackPlayer() {
    player->get<playerCaught>()->monsterTakePlayer = true;
}

void MonsterFootsteps::attackSound() {
    auto source = get<engine::AudioSource>();
    source->playOneShot(attackPlayerSound);
    source->playOneShot(splashAttackSound);
}

ENGINE_REGISTER(MonsterFootsteps);
