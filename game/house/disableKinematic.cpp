/*
 * Releases the prop's rigidbody to physics on the player's first touch.
 */
#include "game/house/disableKinematic.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/Vocabulary.h"

void disableKinematic::onTriggerEnter(engine::Collider& other) {
    // done is also a described field: a prop that starts with it set never reacts.
    if (done || !other.gameObject().compareTag(game::tags::kPlayer)) return;
    done = true;
    get<engine::Rigidbody>()->isKinematic = false;
    get<engine::AudioSource>()->playOneShot(sound);
}

ENGINE_REGISTER(disableKinematic);
