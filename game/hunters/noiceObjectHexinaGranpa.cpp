/*
 * Sets up a noise maker that alerts both hunters. The base reads from a constant profile which
 * surfaces count, which fields hold the hunters and what marker to spawn; after the handover this
 * class stills the object and starts the routine that removes it.
 */
#include "game/hunters/noiceObjectHexinaGranpa.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using game::makerField;

constexpr const char* kNoiceObjectHexinaGranpaSurfaces[] = {game::tags::kFloor, game::tags::kGrus};

const game::NoiseMakerProfile kNoiceObjectHexinaGranpaProfile{
    .surfaces = kNoiceObjectHexinaGranpaSurfaces,
    .hexina = makerField(&noiceObjectHexinaGranpa::Hexina),
    .granpa = makerField(&noiceObjectHexinaGranpa::Granpa),
    .lookUpAgain = true,
    .spawnObject = makerField(&noiceObjectHexinaGranpa::spawnObject),
    .form = game::MarkerForm::Sweep,
};

}  // namespace

void noiceObjectHexinaGranpa::describe(engine::Schema<noiceObjectHexinaGranpa>& s) {
    s.field("Hexina", &noiceObjectHexinaGranpa::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("Granpa", &noiceObjectHexinaGranpa::Granpa)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &noiceObjectHexinaGranpa::spawnObject);
}

const game::NoiseMakerProfile& noiceObjectHexinaGranpa::profile() const {
    return kNoiceObjectHexinaGranpaProfile;
}

engine::Routine noiceObjectHexinaGranpa::afterHandover() {
    // With its collider off, a body still under gravity would fall through the floor; making it
    // kinematic keeps it where it landed.
    get<engine::BoxCollider>()->setEnabled(false);
    get<engine::Rigidbody>()->isKinematic = true;
    // The removal runs as a routine of its own, so this one can finish without lasting the five
    // seconds.
    startRoutine(destroy());
    co_return;
}

// Not a coroutine itself: it hands back the base's routine, which afterHandover passes to
// startRoutine.
engine::Routine noiceObjectHexinaGranpa::destroy() {
    return destroyOwnObjectAfter(5.0f);
}

ENGINE_REGISTER(noiceObjectHexinaGranpa);
