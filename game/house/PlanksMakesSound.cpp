/*
 * Fits the planks to the shared noise-maker code. A constant profile picks the surface, the fields
 * and the rules, profile() hands it to the base class, and afterHandover() adds one more routine
 * at the end.
 */
#include "game/house/PlanksMakesSound.h"

namespace {

using game::makerField;

constexpr const char* kPlanksMakesSoundSurfaces[] = {game::tags::kGolv};

// The entries are member pointers, not values, so this one constant serves every set of planks.
const game::NoiseMakerProfile kPlanksMakesSoundProfile{
    .surfaces = kPlanksMakesSoundSurfaces,
    .hexina = makerField(&PlanksMakesSound::Hexina),
    .spawnObject = makerField(&PlanksMakesSound::spawnObject),
    .prop = makerField(&PlanksMakesSound::ParentObject),
    .sound = makerField(&PlanksMakesSound::ObjectLjud),
    .soundAt = game::LandingSound::WithCopy,
    .onlyOld = game::OnlyOld::Clear,
    .passThroughOnce = makerField(&PlanksMakesSound::haveMakedSound),
};

}  // namespace

void PlanksMakesSound::describe(engine::Schema<PlanksMakesSound>& s) {
    s.field("Hexina", &PlanksMakesSound::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &PlanksMakesSound::spawnObject)
        .field("ParentObject", &PlanksMakesSound::ParentObject)
        .field("ObjectLjud", &PlanksMakesSound::ObjectLjud)
        .field("touchGround", &PlanksMakesSound::touchGround)
        .field("haveMakedSound", &PlanksMakesSound::haveMakedSound);
}

const game::NoiseMakerProfile& PlanksMakesSound::profile() const {
    return kPlanksMakesSoundProfile;
}

// HaveMakedSound runs as a routine of its own and is not awaited, so this one ends at once. The
// co_return is what makes the function a coroutine.
engine::Routine PlanksMakesSound::afterHandover() {
    startRoutine(HaveMakedSound());
    co_return;
}

ENGINE_REGISTER(PlanksMakesSound);
