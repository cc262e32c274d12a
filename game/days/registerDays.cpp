#include "engine/core/Engine.h"
#include "game/days/CheckExitDoors.h"
#include "game/days/EndDay.h"
#include "game/days/IntroScript.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/registerTypes.h"

namespace game {

void registerDays(engine::Engine& e) {
    e.registry().add<CheckExitDoors>("CheckExitDoors");
    e.registry().add<playerCaught>("playerCaught");
    e.registry().add<EndDay>("EndDay");
    e.registry().add<StartNewDay>("StartNewDay");
    e.registry().add<IntroScript>("IntroScript");
}

}  // namespace game
