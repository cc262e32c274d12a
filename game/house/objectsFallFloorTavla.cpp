/*
 * Sets up a painting that makes noise on the tag kGolv with a clip drawn at random, and renames it
 * after it has settled. The profile leaves out the sound field because landingSound() chooses the
 * clip.
 */
#include "game/house/objectsFallFloorTavla.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;

constexpr const char* kObjectsFallFloorTavlaSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kObjectsFallFloorTavlaProfile{
    .surfaces = kObjectsFallFloorTavlaSurfaces,
    .hexina = makerField(&objectsFallFloorTavla::Hexina),
    .spawnObject = makerField(&objectsFallFloorTavla::spawnObject),
    .soundAt = game::LandingSound::BeforeHandover,
    .onlyOld = game::OnlyOld::Clear,
};

}  // namespace

void objectsFallFloorTavla::describe(engine::Schema<objectsFallFloorTavla>& s) {
    s.field("Hexina", &objectsFallFloorTavla::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &objectsFallFloorTavla::spawnObject)
        .field("ParentObject", &objectsFallFloorTavla::ParentObject)
        .field("ObjectLjud", &objectsFallFloorTavla::ObjectLjud)
        .field("notMore", &objectsFallFloorTavla::notMore)
        .op("nameIt", &objectsFallFloorTavla::nameIt);
}

const game::NoiseMakerProfile& objectsFallFloorTavla::profile() const {
    return kObjectsFallFloorTavlaProfile;
}

engine::AudioClip objectsFallFloorTavla::landingSound() const {
    // The scene gives the painting at least one sound; without any it lands silently.
    if (ObjectLjud.empty()) return {};
    // The upper bound has to be exclusive: with three clips the call is range(0, 3), and only 0, 1
    // and 2 are valid indices.
    return ObjectLjud[static_cast<size_t>(engine::random().range(0, static_cast<int>(ObjectLjud.size())))];
}

engine::Routine objectsFallFloorTavla::afterHandover() {
    // The suffix is refused here because nameIt() adds it afterwards, behind its own flag.
    co_await settleProp(ParentObject, 6.0f, /*appendClone=*/false);
    nameIt();
}

// Also registered as an operation in describe(), so it can be called apart from the landing;
// notMore keeps the suffix from being added twice.
void objectsFallFloorTavla::nameIt() {
    if (notMore) return;
    notMore = true;
    ParentObject->name += game::names::kCloneSuffix;
}

ENGINE_REGISTER(objectsFallFloorTavla);
