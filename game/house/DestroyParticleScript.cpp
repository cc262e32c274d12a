/*
 * Schedules the object's removal at start: a duration of 2 s and a startLifetime of 1.5 s give 3.5
 * s.
 */
#include "game/house/DestroyParticleScript.h"

#include "engine/core/Api.h"
#include "engine/render/ParticleSystem.h"

void DestroyParticleScript::start() {
    auto particles = get<engine::ParticleSystem>();
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()),
                    particles->duration + particles->startLifetime);
}

ENGINE_REGISTER(DestroyParticleScript);
