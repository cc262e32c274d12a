/*
 * Plays boxLjud once through the object's own audio source whenever a collider with the terrain
 * tag enters; repeated entries knock again.
 */
#include "game/house/boxFall.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/house/PropVocabulary.h"

void boxFall::describe(engine::Schema<boxFall>& s) {
    s.field("boxLjud", &boxFall::boxLjud);
}

void boxFall::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::props::tags::kTerrain))
        get<engine::AudioSource>()->playOneShot(boxLjud);
}

ENGINE_REGISTER(boxFall);
