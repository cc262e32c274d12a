/*
 * Repeats the ambience request on each stay callback while the player is inside. SoundIn is passed
 * first and SoundOut second, the reverse of triggerBalkongOut.
 */
#include "game/house/triggerBalkongIn.h"

#include "engine/physics/Collider.h"
#include "game/house/AmbienceRequest.h"
#include "game/shared/Vocabulary.h"

void triggerBalkongIn::describe(engine::Schema<triggerBalkongIn>& s) {
    s.field("SoundOut", &triggerBalkongIn::SoundOut).field("SoundIn", &triggerBalkongIn::SoundIn);
}

void triggerBalkongIn::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::requestAmbience(*this, SoundIn, SoundOut);
}

ENGINE_REGISTER(triggerBalkongIn);
