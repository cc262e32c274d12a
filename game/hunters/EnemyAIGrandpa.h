#pragma once
// The old man's brain: the hunters' shared blackboard plus his own fields (shotgun, sleep, sight),
// which come with his own step.
#include "game/hunters/HunterBlackboard.h"

class EnemyAIGrandpa : public game::HunterBlackboard {
public:
    static void describe(engine::Schema<EnemyAIGrandpa>& s);
};
