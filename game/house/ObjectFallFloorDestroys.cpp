/*
 * Describes a falling prop to the shared NoiseMaker code and adds what happens to it afterwards.
 * The profile names the surface and the fields to work on, and profile() hands it over. When
 * afterHandover runs, the prop is settled and, after a wait, destroyed.
 */
#include "game/house/ObjectFallFloorDestroys.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;

constexpr const char* kObjectFallFloorDestroysSurfaces[] = {game::tags::kGolv};

// One constant serves all instances because it holds pointers to members, not values; those fields
// must stay public to be named here.
const game::NoiseMakerProfile kObjectFallFloorDestroysProfile{
    .surfaces = kObjectFallFloorDestroysSurfaces,
    .hexina = makerField(&ObjectFallFloorDestroys::Hexina),
    .spawnObject = makerField(&ObjectFallFloorDestroys::spawnObject),
    .onceLatch = makerField(&ObjectFallFloorDestroys::touchGround),
    .alert = game::kAlertKeepingLatch,
    .sound = makerField(&ObjectFallFloorDestroys::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
};

}  // namespace

void ObjectFallFloorDestroys::describe(engine::Schema<ObjectFallFloorDestroys>& s) {
    s.field("Hexina", &ObjectFallFloorDestroys::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &ObjectFallFloorDestroys::spawnObject)
        .field("ParentObject", &ObjectFallFloorDestroys::ParentObject)
        .field("ObjectLjud", &ObjectFallFloorDestroys::ObjectLjud)
        .field("touchGround", &ObjectFallFloorDestroys::touchGround);
}

const game::NoiseMakerProfile& ObjectFallFloorDestroys::profile() const {
    return kObjectFallFloorDestroysProfile;
}

engine::Routine ObjectFallFloorDestroys::afterHandover() {
    switchOffOwnTrigger();
    co_await settleProp(ParentObject, 3.0f, /*appendClone=*/true);
    // This wait starts only when settleProp has finished, so the 10 s come on top of the time
    // settling takes.
    co_await engine::seconds(10.0f);
    engine::destroy(ParentObject);
}

ENGINE_REGISTER(ObjectFallFloorDestroys);
