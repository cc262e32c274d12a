/*
 * Makes one ambience request per entry of the player, with SoundOut first and SoundIn second, the
 * reverse of triggerBalkongIn.
 */
#include "game/house/triggerBalkongOut.h"

#include "engine/physics/Collider.h"
#include "game/house/AmbienceRequest.h"
#include "game/shared/Vocabulary.h"

void triggerBalkongOut::describe(engine::Schema<triggerBalkongOut>& s) {
    s.field("SoundOut", &triggerBalkongOut::SoundOut)
        .field("SoundIn", &triggerBalkongOut::SoundIn)
        .field("inOut", &triggerBalkongOut::inOut);
}

void triggerBalkongOut::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::requestAmbience(*this, SoundOut, SoundIn);
    // Records that the player has been through; it is not cleared here and doesn't block later
    // entries.
    inOut = true;
}

ENGINE_REGISTER(triggerBalkongOut);
