#include "game/house/objectFallFloor.h"

namespace {

using game::makerField;
using M = objectFallFloor;

constexpr const char* kSurfaces[] = {game::tags::kFloor};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
};

}  // namespace

void objectFallFloor::describe(engine::Schema<objectFallFloor>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("touchGround", &M::touchGround);
}

const game::NoiseMakerProfile& objectFallFloor::profile() const {
    return kProfile;
}
