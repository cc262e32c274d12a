/*
 * Supplies the data and the ending for a falling object that makes noise. The profile gives the
 * shared NoiseMaker code its surface tags and fields; once the handover is done, afterHandover
 * holds the object still and starts its timed removal.
 */
#include "game/house/noiceObjectFalls.h"

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"

namespace {

using game::makerField;

constexpr const char* kNoiceObjectFallsSurfaces[] = {game::tags::kGolv, game::tags::kGrus,
                                                     game::tags::kBalkong};

const game::NoiseMakerProfile kNoiceObjectFallsProfile{
    .surfaces = kNoiceObjectFallsSurfaces,
    .hexina = makerField(&noiceObjectFalls::Hexina),
    .spawnObject = makerField(&noiceObjectFalls::spawnObject),
    .alert = game::kAlertKeepingLatch,
    .onlyOld = game::OnlyOld::Clear,
};

}  // namespace

void noiceObjectFalls::describe(engine::Schema<noiceObjectFalls>& s) {
    s.field("Hexina", &noiceObjectFalls::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &noiceObjectFalls::spawnObject);
}

const game::NoiseMakerProfile& noiceObjectFalls::profile() const {
    return kNoiceObjectFallsProfile;
}

engine::Routine noiceObjectFalls::afterHandover() {
    // A kinematic body is no longer driven by gravity or collisions, so the object stays put until
    // it is removed.
    get<engine::Rigidbody>()->isKinematic = true;
    // Not awaited, so this routine ends at once while destroy() runs out its 5 s.
    startRoutine(destroy());
    co_return;
}

engine::Routine noiceObjectFalls::destroy() {
    return destroyOwnObjectAfter(5.0f);
}

ENGINE_REGISTER(noiceObjectFalls);
