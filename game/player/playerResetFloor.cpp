/*
 * Checks each touched collider by tag and name in turn; the first two checks do not return, so one
 * object can match several.
 */
#include "game/player/playerResetFloor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/Footsteps.h"
#include "game/player/MoatEntry.h"
#include "game/shared/Vocabulary.h"

void playerResetFloor::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& touched = other.gameObject();
    if (touched.compareTag(game::tags::kResetFloor))
        player->transform().setPosition(playerResetPos->transform().position());
    if (touched.name == game::names::kWater)
        engine::physics::ignoreCollision(*player->get<engine::Collider>(), other);
    if (!touched.compareTag(game::tags::kVallgrav)) return;
    // Only the moat tag gets this far, and the alarm is raised before wadeIn runs.
    game::setMoatAlarm(*monster, *hexina, *granpa, true);
    game::wadeIn(*footstepScriptHolder->get<Footsteps>(), haveSplashed, soundHolder);
}

ENGINE_REGISTER(playerResetFloor);
