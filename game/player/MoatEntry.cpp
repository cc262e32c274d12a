/*
 * Spreads the moat alarm to the monster and both hunters, and switches the player's footsteps to
 * water.
 */
#include "game/player/MoatEntry.h"

#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/player/Footsteps.h"
#include "game/player/soundEffects.h"

namespace game {

void setMoatAlarm(engine::GameObject& monster, engine::GameObject& hexina, engine::GameObject& granpa,
                  bool on) {
    monster.get<MoatMonsterControls>()->huntPlayer = on;
    hexina.get<EnemyAIHexina>()->monsterGetPlayer = on;
    granpa.get<EnemyAIGrandpa>()->monsterGetPlayer = on;
}

void wadeIn(Footsteps& steps, bool& haveSplashed, const engine::Ref<engine::GameObject>& soundHolder) {
    steps.walkWater = true;
    steps.walkConcrete = false;
    steps.walkGrus = false;
    // The caller owns this flag: the first call raises it and splashes, and later calls only set
    // the ground flags until the caller lowers it.
    if (haveSplashed) return;
    haveSplashed = true;
    soundHolder->get<soundEffects>()->landInWater();
}

}  // namespace game
