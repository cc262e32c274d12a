/*
 * Spawns the muzzle flash as the shot starts, then hands over to the inherited lifetime routine.
 * The flash is a separate copy with its own timed destruction, and a contact stops the shot before
 * the base class handles it.
 */
#include "game/house/plasmaProjectileMove.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

void plasmaProjectileMove::start() {
    startRoutine(flash());
}

engine::Routine plasmaProjectileMove::flash() {
    // Without a template there is no flash, but the lifetime wait below still runs.
    if (muzzleEffect) {
        auto copy = engine::instantiate(muzzleEffect, transform().position(), engine::math::identity());
        copy->transform().setForward(transform().forward());
        // The flash lasts as long as its particles: its own, or else its first child's.
        auto particles = copy->get<engine::ParticleSystem>();
        if (!particles && !copy->transform().children().empty())
            particles = copy->transform().children().front()->gameObject().get<engine::ParticleSystem>();
        if (particles)
            engine::destroy(copy, particles->duration);
        else
            engine::logError(copy->path() + ": a muzzle effect without a ParticleSystem stays");
    }
    co_await lifetime();
}

void plasmaProjectileMove::onCollisionEnter(const engine::Collision& c) {
    // Zeroed first, so the base handler already sees a halted shot.
    speed = 0.0f;
    Projectile::onCollisionEnter(c);
}

ENGINE_REGISTER(plasmaProjectileMove);
