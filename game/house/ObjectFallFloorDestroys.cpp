#include "game/house/ObjectFallFloorDestroys.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;
using M = ObjectFallFloorDestroys;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .onceLatch = makerField(&M::touchGround),
    .alert = game::kAlertKeepingLatch,
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
};

}  // namespace

void ObjectFallFloorDestroys::describe(engine::Schema<ObjectFallFloorDestroys>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("touchGround", &M::touchGround);
}

const game::NoiseMakerProfile& ObjectFallFloorDestroys::profile() const {
    return kProfile;
}

engine::Routine ObjectFallFloorDestroys::afterHandover() {
    switchOffOwnTrigger();
    co_await settleProp(ParentObject, 3.0f, /*appendClone=*/true);
    co_await engine::seconds(10.0f);
    engine::destroy(ParentObject);
}
