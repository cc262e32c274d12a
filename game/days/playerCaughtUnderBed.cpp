#include "game/days/playerCaughtUnderBed.h"

#include "engine/core/Api.h"
#include "game/days/EndingVocabulary.h"
#include "game/days/playerDead.h"

engine::Routine playerCaughtUnderBed::EndDayUnderBed() {
    // Its steps come with the beds; until then it keeps the sequence's 6.8 s.
    co_await engine::seconds(1.7f);
    co_await engine::seconds(2.0f);
    co_await engine::seconds(3.0f);
    co_await engine::seconds(0.1f);
}

void playerCaughtUnderBed::beartrapDestroy() {
    beartraps = engine::findAllWithTag(game::ending::tags::kBearTrapActivated);
    for (const auto& trap : beartraps) engine::destroy(trap);
}

engine::Routine playerCaughtUnderBed::GameOver() {
    co_await engine::seconds(1.1f);
    gameController->get<playerDead>()->randomGameOverScene();
}
