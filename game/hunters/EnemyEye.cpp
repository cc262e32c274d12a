/*
 * Links the old woman's eye to her brain, fetched anew from the object in `hexina` at every call.
 */
#include "game/hunters/EnemyEye.h"

#include "game/hunters/EnemyAIHexina.h"

void EnemyEye::describe(engine::Schema<EnemyEye>& s) {
    s.field("layerMask", &EnemyEye::layerMask);
    describeShared(s);
    s.field("hexina", &EnemyEye::hexina);
}

game::HunterBlackboard& EnemyEye::hunter() const {
    return *hexina->get<EnemyAIHexina>();
}

ENGINE_REGISTER(EnemyEye);
