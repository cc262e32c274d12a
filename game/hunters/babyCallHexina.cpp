/*
 * Supplies the shared NoiseMaker with a profile of surfaces and fields, and adds a delayed rename
 * after the handover.
 */
#include "game/hunters/babyCallHexina.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;

constexpr const char* kBabyCallHexinaSurfaces[] = {game::tags::kGolv, game::tags::kBalkong};

// One constant serves every instance, so it names members of the class, not the objects held in
// them.
const game::NoiseMakerProfile kBabyCallHexinaProfile{
    .surfaces = kBabyCallHexinaSurfaces,
    .hexina = makerField(&babyCallHexina::Hexina),
    .spawnObject = makerField(&babyCallHexina::spawnObject),
    .onlyOld = game::OnlyOld::ClearAndPlace,
};

}  // namespace

void babyCallHexina::describe(engine::Schema<babyCallHexina>& s) {
    s.field("Hexina", &babyCallHexina::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &babyCallHexina::spawnObject)
        .field("ParentObject", &babyCallHexina::ParentObject);
}

const game::NoiseMakerProfile& babyCallHexina::profile() const {
    return kBabyCallHexinaProfile;
}

engine::Routine babyCallHexina::afterHandover() {
    co_await engine::seconds(5.0f);
    // A toy named Doll becomes Doll(Clone), and Doll(Clone)(Clone) after a second landing.
    ParentObject->name += game::names::kCloneSuffix;
}

ENGINE_REGISTER(babyCallHexina);
