/*
 * Describes a falling prop that stays in the scene: the profile names its surface and fields for
 * the shared NoiseMaker code, and afterHandover settles ParentObject without destroying it.
 */
#include "game/house/ObjectFallFloorMultiple.h"

namespace {

using game::makerField;

constexpr const char* kObjectFallFloorMultipleSurfaces[] = {game::tags::kGolv};

// No onceLatch is named, so this prop offers no landed flag of its own; members left out keep the
// profile's defaults.
const game::NoiseMakerProfile kObjectFallFloorMultipleProfile{
    .surfaces = kObjectFallFloorMultipleSurfaces,
    .hexina = makerField(&ObjectFallFloorMultiple::Hexina),
    .spawnObject = makerField(&ObjectFallFloorMultiple::spawnObject),
    .alert = game::kAlertKeepingLatch,
    .sound = makerField(&ObjectFallFloorMultiple::ObjectLjud),
    .soundAt = game::LandingSound::WithCopy,
};

}  // namespace

void ObjectFallFloorMultiple::describe(engine::Schema<ObjectFallFloorMultiple>& s) {
    s.field("Hexina", &ObjectFallFloorMultiple::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &ObjectFallFloorMultiple::spawnObject)
        .field("ParentObject", &ObjectFallFloorMultiple::ParentObject)
        .field("ObjectLjud", &ObjectFallFloorMultiple::ObjectLjud);
}

const game::NoiseMakerProfile& ObjectFallFloorMultiple::profile() const {
    return kObjectFallFloorMultipleProfile;
}

// The trigger goes off before the first wait, so it is already off while the prop settles.
engine::Routine ObjectFallFloorMultiple::afterHandover() {
    switchOffOwnTrigger();
    co_await settleProp(ParentObject, 5.0f, /*appendClone=*/true);
}

ENGINE_REGISTER(ObjectFallFloorMultiple);
