/*
 * Sets up a falling box for the NoiseMaker base through a profile and two overrides. The profile
 * gives the surface that counts as a landing and the fields for hunter, marker and sound;
 * otherSurface handles the attic floor with the sound alone, and afterHandover lays the box to
 * rest.
 */
#include "game/house/kartongTrigger.h"

namespace {

using game::makerField;

constexpr const char* kKartongTriggerSurfaces[] = {game::tags::kGolv};

// Built from member pointers, not from one box's values, so a single constant serves all boxes.
const game::NoiseMakerProfile kKartongTriggerProfile{
    .surfaces = kKartongTriggerSurfaces,
    .hexina = makerField(&kartongTrigger::Hexina),
    .spawnObject = makerField(&kartongTrigger::spawnObject),
    .sound = makerField(&kartongTrigger::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
};

}  // namespace

void kartongTrigger::describe(engine::Schema<kartongTrigger>& s) {
    s.field("Hexina", &kartongTrigger::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &kartongTrigger::spawnObject)
        .field("ParentObject", &kartongTrigger::ParentObject)
        .field("extraCollider", &kartongTrigger::extraCollider)
        .field("ObjectLjud", &kartongTrigger::ObjectLjud)
        .field("touchGround", &kartongTrigger::touchGround);
}

const game::NoiseMakerProfile& kartongTrigger::profile() const {
    return kKartongTriggerProfile;
}

void kartongTrigger::otherSurface(engine::Collider& other) {
    // Up in the attic the box only thuds.
    if (other.gameObject().compareTag(game::tags::kGolvVind)) playOnce(ObjectLjud);
}

engine::Routine kartongTrigger::afterHandover() {
    switchOffOwnTrigger();
    co_await settleProp(ParentObject, 5.0f, /*appendClone=*/true);
    // Waits for settleProp to finish, so the extra collider stays on while the box comes to rest.
    extraCollider->setActive(false);
}

ENGINE_REGISTER(kartongTrigger);
