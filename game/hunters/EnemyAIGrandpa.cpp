#include "game/hunters/EnemyAIGrandpa.h"

#include "engine/navigation/NavMeshAgent.h"

void EnemyAIGrandpa::describe(engine::Schema<EnemyAIGrandpa>& s) {
    describeShared(s);
}
