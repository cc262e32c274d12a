/*
 * Plays its clip on its own audio source on entering a trigger tagged kGolv; other tags are
 * ignored and no hunter is involved.
 */
#include "game/house/onlySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void onlySound::describe(engine::Schema<onlySound>& s) {
    s.field("ObjectLjud", &onlySound::ObjectLjud);
}

void onlySound::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kGolv)) get<engine::AudioSource>()->playOneShot(ObjectLjud);
}

ENGINE_REGISTER(onlySound);
