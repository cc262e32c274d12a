#include "game/hunters/babyCallHexina.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;
using M = babyCallHexina;

constexpr const char* kSurfaces[] = {game::tags::kGolv, game::tags::kBalkong};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .onlyOld = game::OnlyOld::ClearAndPlace,
};

}  // namespace

void babyCallHexina::describe(engine::Schema<babyCallHexina>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject);
}

const game::NoiseMakerProfile& babyCallHexina::profile() const {
    return kProfile;
}

engine::Routine babyCallHexina::afterHandover() {
    co_await engine::seconds(5.0f);
    ParentObject->name += game::names::kCloneSuffix;
}
