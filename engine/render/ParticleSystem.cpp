/*
 * Keeps a particle system's play state and clock. play() resets the clock and joins the render
 * module's list, whose frame step calls advance() until playing ends.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Dispatch.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void ParticleSystem::describe(Schema<ParticleSystem>& s) {
    s.field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("emission", &ParticleSystem::emission);
}

void ParticleSystem::play() {
    if (!gameObject().activeInHierarchy()) return;
    // A second play() while playing does not restart the clock.
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    if (RenderModule* r = gameObject().engine().module<RenderModule>()) r->addParticles(*this);
}

void ParticleSystem::stop() {
    playing_ = false;
}

bool ParticleSystem::isEmitting() const {
    return playing_ && emission.enabled && (looping || time_ < duration);
}

void ParticleSystem::advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    // With the default times and looping off, emitting ends at 5 seconds and playing at 10, when
    // the last particles are gone.
    if (!looping && time_ >= duration + startLifetime) playing_ = false;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop();
}

void ParticleSystem::reportHit(GameObject& other) {
    GameObject& self = gameObject();
    Dispatch::toObject(self, [&](Behaviour& b) { Dispatch::particleHit(b, other); });
    // An object that hits itself is told once, not twice.
    if (&other != &self) Dispatch::toObject(other, [&](Behaviour& b) { Dispatch::particleHit(b, self); });
}

}  // namespace engine
