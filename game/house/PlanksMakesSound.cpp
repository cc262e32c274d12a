#include "game/house/PlanksMakesSound.h"

namespace {

using game::makerField;
using M = PlanksMakesSound;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .prop = makerField(&M::ParentObject),
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::WithCopy,
    .onlyOld = game::OnlyOld::Clear,
    .passThroughOnce = makerField(&M::haveMakedSound),
};

}  // namespace

void PlanksMakesSound::describe(engine::Schema<PlanksMakesSound>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("touchGround", &M::touchGround)
        .field("haveMakedSound", &M::haveMakedSound);
}

const game::NoiseMakerProfile& PlanksMakesSound::profile() const {
    return kProfile;
}

engine::Routine PlanksMakesSound::afterHandover() {
    startRoutine(HaveMakedSound());
    co_return;
}
