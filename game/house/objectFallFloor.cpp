/*
 * Describes a prop whose landing on the one tag kFloor counts as noise. It is data only: the
 * profile hands the shared NoiseMaker code the hunter, the marker template and the clip, and
 * afterHandover is not overridden.
 */
#include "game/house/objectFallFloor.h"

namespace {

using game::makerField;

constexpr const char* kObjectFallFloorSurfaces[] = {game::tags::kFloor};

// The entries are pointers to members, which name a field and not one object's value, so one
// constant serves each instance.
const game::NoiseMakerProfile kObjectFallFloorProfile{
    .surfaces = kObjectFallFloorSurfaces,
    .hexina = makerField(&objectFallFloor::Hexina),
    .spawnObject = makerField(&objectFallFloor::spawnObject),
    .sound = makerField(&objectFallFloor::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
};

}  // namespace

void objectFallFloor::describe(engine::Schema<objectFallFloor>& s) {
    s.field("Hexina", &objectFallFloor::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &objectFallFloor::spawnObject)
        .field("ParentObject", &objectFallFloor::ParentObject)
        .field("ObjectLjud", &objectFallFloor::ObjectLjud)
        .field("touchGround", &objectFallFloor::touchGround);
}

const game::NoiseMakerProfile& objectFallFloor::profile() const {
    return kObjectFallFloorProfile;
}

ENGINE_REGISTER(objectFallFloor);
