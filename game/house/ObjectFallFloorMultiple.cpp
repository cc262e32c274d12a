#include "game/house/ObjectFallFloorMultiple.h"

namespace {

using game::makerField;
using M = ObjectFallFloorMultiple;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .alert = game::kAlertKeepingLatch,
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::WithCopy,
};

}  // namespace

void ObjectFallFloorMultiple::describe(engine::Schema<ObjectFallFloorMultiple>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud);
}

const game::NoiseMakerProfile& ObjectFallFloorMultiple::profile() const {
    return kProfile;
}

engine::Routine ObjectFallFloorMultiple::afterHandover() {
    switchOffOwnTrigger();
    co_await settleProp(ParentObject, 5.0f, /*appendClone=*/true);
}
