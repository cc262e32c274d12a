#include "game/house/HandObjectFallsOnes.h"

namespace {

using game::makerField;
using M = HandObjectFallsOnes;

constexpr const char* kSurfaces[] = {game::tags::kFloor};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::hexina),
    .granpa = makerField(&M::granpa),
    .lookUpAgain = true,
    .spawnObject = makerField(&M::spawnObject),
    .onceLatch = makerField(&M::noicePlayed),
    .form = game::MarkerForm::Sweep,
};

}  // namespace

void HandObjectFallsOnes::describe(engine::Schema<HandObjectFallsOnes>& s) {
    s.field("hexina", &M::hexina)
        .field("granpa", &M::granpa)
        .field("spawnObject", &M::spawnObject)
        .field("noicePlayed", &M::noicePlayed);
}

const game::NoiseMakerProfile& HandObjectFallsOnes::profile() const {
    return kProfile;
}
