#include "game/house/KartongMakeSound.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;
using M = KartongMakeSound;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .prop = makerField(&M::ParentObject),
    .alert = game::kAlertKeepingSearchFlag,
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
    .onlyOld = game::OnlyOld::Clear,
    .passThroughOnce = makerField(&M::haveMakedSound),
};

}  // namespace

void KartongMakeSound::describe(engine::Schema<KartongMakeSound>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("objectResetPos", &M::objectResetPos)
        .field("haveMakedSound", &M::haveMakedSound);
}

const game::NoiseMakerProfile& KartongMakeSound::profile() const {
    return kProfile;
}

void KartongMakeSound::lookUp() {
    objectResetPos = engine::find(game::names::kObjectResetPoint);
}

engine::Routine KartongMakeSound::afterHandover() {
    startRoutine(HaveMakedSound());
    co_return;
}
