#include "game/hunters/shotgunNoiceObj.h"

namespace {

using game::makerField;
using M = shotgunNoiceObj;

constexpr const char* kSurfaces[] = {game::tags::kFloor, game::tags::kGrus};

// The gun stays a free body afterwards: nothing follows the handover.
const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::hexina),
    .granpa = makerField(&M::granpa),
    .spawnObject = makerField(&M::spawnObject),
    .onceLatch = makerField(&M::noicePlayed),
    .form = game::MarkerForm::Sweep,
};

}  // namespace

void shotgunNoiceObj::describe(engine::Schema<shotgunNoiceObj>& s) {
    s.field("hexina", &M::hexina)
        .field("granpa", &M::granpa)
        .field("spawnObject", &M::spawnObject)
        .field("noicePlayed", &M::noicePlayed);
}

const game::NoiseMakerProfile& shotgunNoiceObj::profile() const {
    return kProfile;
}
