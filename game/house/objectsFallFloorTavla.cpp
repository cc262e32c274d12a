#include "game/house/objectsFallFloorTavla.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;
using M = objectsFallFloorTavla;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .soundAt = game::LandingSound::BeforeHandover,
    .onlyOld = game::OnlyOld::Clear,
};

}  // namespace

void objectsFallFloorTavla::describe(engine::Schema<objectsFallFloorTavla>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("notMore", &M::notMore)
        .op("nameIt", &M::nameIt);
}

const game::NoiseMakerProfile& objectsFallFloorTavla::profile() const {
    return kProfile;
}

engine::AudioClip objectsFallFloorTavla::landingSound() const {
    // The scene gives the painting at least one sound; without any it lands silently.
    if (ObjectLjud.empty()) return {};
    return ObjectLjud[static_cast<size_t>(engine::random().range(0, static_cast<int>(ObjectLjud.size())))];
}

engine::Routine objectsFallFloorTavla::afterHandover() {
    co_await settleProp(ParentObject, 6.0f, /*appendClone=*/false);
    nameIt();
}

void objectsFallFloorTavla::nameIt() {
    if (notMore) return;
    notMore = true;
    ParentObject->name += game::names::kCloneSuffix;
}
