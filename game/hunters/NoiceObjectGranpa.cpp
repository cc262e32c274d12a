#include "game/hunters/NoiceObjectGranpa.h"

namespace {

using game::makerField;
using M = NoiceObjectGranpa;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = nullptr,
    .granpa = makerField(&M::Granpa),
    .spawnObject = makerField(&M::spawnObject),
    .onlyOld = game::OnlyOld::Clear,
    .marker = game::names::kGranpaNoiseMarker,
};

}  // namespace

void NoiceObjectGranpa::describe(engine::Schema<NoiceObjectGranpa>& s) {
    s.field("Granpa", &M::Granpa).field("spawnObject", &M::spawnObject);
}

const game::NoiseMakerProfile& NoiceObjectGranpa::profile() const {
    return kProfile;
}

engine::Routine NoiceObjectGranpa::afterMarker(bool handedOver) {
    if (!handedOver) startRoutine(destroy());
    co_return;
}

engine::Routine NoiceObjectGranpa::destroy() {
    return destroyOwnObjectAfter(5.0f);
}
