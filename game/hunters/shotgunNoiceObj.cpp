/*
 * Describes the dropped shotgun's noise as data for the NoiseMaker base. The profile names the
 * surfaces that count and points at the members holding the two hunters, the marker template and
 * the once-only latch; profile() hands it over.
 */
#include "game/hunters/shotgunNoiceObj.h"

namespace {

using game::makerField;

// Tags of the surfaces listed in the profile; another landing surface is added here.
constexpr const char* kShotgunNoiceObjSurfaces[] = {game::tags::kFloor, game::tags::kGrus};

// The gun stays a free body afterwards: nothing follows the handover.
const game::NoiseMakerProfile kShotgunNoiceObjProfile{
    .surfaces = kShotgunNoiceObjSurfaces,
    .hexina = makerField(&shotgunNoiceObj::hexina),
    .granpa = makerField(&shotgunNoiceObj::granpa),
    .spawnObject = makerField(&shotgunNoiceObj::spawnObject),
    .onceLatch = makerField(&shotgunNoiceObj::noicePlayed),
    .form = game::MarkerForm::Sweep,
};

}  // namespace

// The hunters are optional because either may be absent from the scene; spawnObject carries no
// such allowance.
void shotgunNoiceObj::describe(engine::Schema<shotgunNoiceObj>& s) {
    s.field("hexina", &shotgunNoiceObj::hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("granpa", &shotgunNoiceObj::granpa)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &shotgunNoiceObj::spawnObject)
        .field("noicePlayed", &shotgunNoiceObj::noicePlayed);
}

// One constant serves all instances. It holds member pointers and not values, so each shotgun
// still uses its own hunters and latch.
const game::NoiseMakerProfile& shotgunNoiceObj::profile() const {
    return kShotgunNoiceObjProfile;
}

ENGINE_REGISTER(shotgunNoiceObj);
