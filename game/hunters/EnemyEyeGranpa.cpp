/*
 * Links the old man's eye to the EnemyAIGrandpa on his hunter object and widens the view test,
 * which stops at the first point found inside the cone.
 */
#include "game/hunters/EnemyEyeGranpa.h"

#include "game/hunters/EnemyAIGrandpa.h"

void EnemyEyeGranpa::describe(engine::Schema<EnemyEyeGranpa>& s) {
    s.field("layerMask", &EnemyEyeGranpa::layerMask);
    describeShared(s);
    s.field("target2", &EnemyEyeGranpa::target2).field("granpa", &EnemyEyeGranpa::granpa);
}

game::HunterBlackboard& EnemyEyeGranpa::hunter() const {
    return *granpa->get<EnemyAIGrandpa>();
}

bool EnemyEyeGranpa::lookInCone() const {
    return withinCone(*target) || withinCone(*targetR) || withinCone(*targetL);
}

ENGINE_REGISTER(EnemyEyeGranpa);
