/*
 * Sets up the shared noise maker for an arrow: the profile lists the surface and binds the base to
 * this class's fields, while two overrides handle the return to the map. lookUp has to find the
 * reset point before otherSurface can use it.
 */
#include "game/house/arrowFalls.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;

constexpr const char* kArrowFallsSurfaces[] = {game::tags::kGolv};

// The profile holds member bindings, not values, so one constant serves every arrow while the
// latch and sound stay with each.
const game::NoiseMakerProfile kArrowFallsProfile{
    .surfaces = kArrowFallsSurfaces,
    .hexina = makerField(&arrowFalls::Hexina),
    .spawnObject = makerField(&arrowFalls::spawnObject),
    .onceLatch = makerField(&arrowFalls::audioPlayed),
    .alert = game::kAlertKeepingLatch,
    .sound = makerField(&arrowFalls::ObjectLjud),
    .soundAt = game::LandingSound::WithCopy,
    .onlyOld = game::OnlyOld::Clear,
};

}  // namespace

void arrowFalls::describe(engine::Schema<arrowFalls>& s) {
    s.field("Hexina", &arrowFalls::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &arrowFalls::spawnObject)
        .field("ParentObject", &arrowFalls::ParentObject)
        .field("ObjectLjud", &arrowFalls::ObjectLjud)
        .field("objectResetPos", &arrowFalls::objectResetPos)
        .optional("found by name at start")
        .field("audioPlayed", &arrowFalls::audioPlayed);
}

const game::NoiseMakerProfile& arrowFalls::profile() const {
    return kArrowFallsProfile;
}

void arrowFalls::lookUp() {
    objectResetPos = engine::find(game::names::kObjectResetPoint);
}

void arrowFalls::otherSurface(engine::Collider& other) {
    // It is ParentObject that moves, not necessarily this object, and only its position is set
    // here.
    if (other.gameObject().compareTag(game::tags::kResetFloor))
        ParentObject->transform().setPosition(objectResetPos->transform().position());
}

ENGINE_REGISTER(arrowFalls);
