#include "game/house/noiceObjectFalls.h"

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"

namespace {

using game::makerField;
using M = noiceObjectFalls;

constexpr const char* kSurfaces[] = {game::tags::kGolv, game::tags::kGrus, game::tags::kBalkong};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .alert = game::kAlertKeepingLatch,
    .onlyOld = game::OnlyOld::Clear,
};

}  // namespace

void noiceObjectFalls::describe(engine::Schema<noiceObjectFalls>& s) {
    s.field("Hexina", &M::Hexina).field("spawnObject", &M::spawnObject);
}

const game::NoiseMakerProfile& noiceObjectFalls::profile() const {
    return kProfile;
}

engine::Routine noiceObjectFalls::afterHandover() {
    get<engine::Rigidbody>()->isKinematic = true;
    startRoutine(destroy());
    co_return;
}

engine::Routine noiceObjectFalls::destroy() {
    return destroyOwnObjectAfter(5.0f);
}
