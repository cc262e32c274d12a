/*
 * Makes the shared landing routine call both hunters, and only for the first landing. The profile
 * points at the component's own fields, the same ones describe() registers by name, so a value set
 * through either is what the landing routine reads.
 */
#include "game/house/HandObjectFallsOnes.h"

namespace {

using game::makerField;

constexpr const char* kHandObjectFallsOnesSurfaces[] = {game::tags::kFloor};

// A landing on the floor tag sets noicePlayed before the alert goes out, so a copy whose flag is
// already true stays silent. No sound is named here, so the landing itself plays none.
const game::NoiseMakerProfile kHandObjectFallsOnesProfile{
    .surfaces = kHandObjectFallsOnesSurfaces,
    .hexina = makerField(&HandObjectFallsOnes::hexina),
    .granpa = makerField(&HandObjectFallsOnes::granpa),
    .lookUpAgain = true,
    .spawnObject = makerField(&HandObjectFallsOnes::spawnObject),
    .onceLatch = makerField(&HandObjectFallsOnes::noicePlayed),
    .form = game::MarkerForm::Sweep,
};

}  // namespace

void HandObjectFallsOnes::describe(engine::Schema<HandObjectFallsOnes>& s) {
    s.field("hexina", &HandObjectFallsOnes::hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("granpa", &HandObjectFallsOnes::granpa)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &HandObjectFallsOnes::spawnObject)
        .field("noicePlayed", &HandObjectFallsOnes::noicePlayed);
}

const game::NoiseMakerProfile& HandObjectFallsOnes::profile() const {
    return kHandObjectFallsOnesProfile;
}

ENGINE_REGISTER(HandObjectFallsOnes);
