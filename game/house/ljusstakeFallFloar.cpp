#include "game/house/ljusstakeFallFloar.h"

namespace {

using game::makerField;
using M = ljusstakeFallFloar;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
};

}  // namespace

void ljusstakeFallFloar::describe(engine::Schema<ljusstakeFallFloar>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud);
}

const game::NoiseMakerProfile& ljusstakeFallFloar::profile() const {
    return kProfile;
}

// The candlestick's capsule and box both go off with the rest of its colliders.
engine::Routine ljusstakeFallFloar::afterHandover() {
    switchOffOwnTrigger();
    co_await settleProp(ParentObject, 3.0f, /*appendClone=*/true);
}
