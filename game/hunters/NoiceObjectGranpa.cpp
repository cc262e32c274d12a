/*
 * Sets up a noise maker for the old man alone: the profile points at Granpa and gives no Hexina,
 * and afterMarker() decides after a landing whether the object is to be removed.
 */
#include "game/hunters/NoiceObjectGranpa.h"

namespace {

using game::makerField;

constexpr const char* kNoiceObjectGranpaSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kNoiceObjectGranpaProfile{
    .surfaces = kNoiceObjectGranpaSurfaces,
    .hexina = nullptr,
    .granpa = makerField(&NoiceObjectGranpa::Granpa),
    .spawnObject = makerField(&NoiceObjectGranpa::spawnObject),
    .onlyOld = game::OnlyOld::Clear,
    .marker = game::names::kGranpaNoiseMarker,
};

}  // namespace

void NoiceObjectGranpa::describe(engine::Schema<NoiceObjectGranpa>& s) {
    s.field("Granpa", &NoiceObjectGranpa::Granpa)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &NoiceObjectGranpa::spawnObject);
}

const game::NoiseMakerProfile& NoiceObjectGranpa::profile() const {
    return kNoiceObjectGranpaProfile;
}

engine::Routine NoiceObjectGranpa::afterMarker(bool handedOver) {
    // The removal runs as a routine of its own, so afterMarker() ends at once instead of lasting
    // the five seconds.
    if (!handedOver) startRoutine(destroy());
    co_return;
}

engine::Routine NoiceObjectGranpa::destroy() {
    return destroyOwnObjectAfter(5.0f);
}

ENGINE_REGISTER(NoiceObjectGranpa);
