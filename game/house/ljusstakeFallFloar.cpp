/*
 * Sets up the candlestick for the NoiseMaker base: the profile gives the landing surface and the
 * fields for hunter, marker and sound, and afterHandover then lays the prop to rest.
 */
#include "game/house/ljusstakeFallFloar.h"

namespace {

using game::makerField;

constexpr const char* kLjusstakeFallFloarSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kLjusstakeFallFloarProfile{
    .surfaces = kLjusstakeFallFloarSurfaces,
    .hexina = makerField(&ljusstakeFallFloar::Hexina),
    .spawnObject = makerField(&ljusstakeFallFloar::spawnObject),
    .sound = makerField(&ljusstakeFallFloar::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
};

}  // namespace

void ljusstakeFallFloar::describe(engine::Schema<ljusstakeFallFloar>& s) {
    s.field("Hexina", &ljusstakeFallFloar::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &ljusstakeFallFloar::spawnObject)
        .field("ParentObject", &ljusstakeFallFloar::ParentObject)
        .field("ObjectLjud", &ljusstakeFallFloar::ObjectLjud);
}

const game::NoiseMakerProfile& ljusstakeFallFloar::profile() const {
    // The profile is a constant at namespace scope, so the returned reference stays valid and is
    // shared by all candlesticks.
    return kLjusstakeFallFloarProfile;
}

// The candlestick's capsule and box both go off with the rest of its colliders.
engine::Routine ljusstakeFallFloar::afterHandover() {
    // Comes before the wait, so the trigger is already off while the candlestick settles.
    switchOffOwnTrigger();
    co_await settleProp(ParentObject, 3.0f, /*appendClone=*/true);
}

ENGINE_REGISTER(ljusstakeFallFloar);
