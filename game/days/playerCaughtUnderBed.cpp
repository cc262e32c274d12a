#include "game/days/playerCaughtUnderBed.h"

#include "engine/core/Api.h"
#include "game/days/EndingVocabulary.h"
#include "game/days/playerDead.h"

void playerCaughtUnderBed::beartrapDestroy() {
    beartraps = engine::findAllWithTag(game::ending::tags::kBearTrapActivated);
    for (const auto& trap : beartraps) engine::destroy(trap);
}

engine::Routine playerCaughtUnderBed::GameOver() {
    co_await engine::seconds(1.1f);
    gameController->get<playerDead>()->randomGameOverScene();
}
