#include "game/house/objectSoundAndDestroys.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;
using M = objectSoundAndDestroys;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .prop = makerField(&M::ParentObject),
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
    .onlyOld = game::OnlyOld::Clear,
    .passThroughOnce = makerField(&M::haveMakedSound),
};

}  // namespace

void objectSoundAndDestroys::describe(engine::Schema<objectSoundAndDestroys>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("touchGround", &M::touchGround)
        .field("haveMakedSound", &M::haveMakedSound);
}

const game::NoiseMakerProfile& objectSoundAndDestroys::profile() const {
    return kProfile;
}

engine::Routine objectSoundAndDestroys::afterHandover() {
    startRoutine(HaveMakedSound());
    co_await engine::seconds(10.0f);
    engine::destroy(ParentObject);
}
