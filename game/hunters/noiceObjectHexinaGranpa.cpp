#include "game/hunters/noiceObjectHexinaGranpa.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using game::makerField;
using M = noiceObjectHexinaGranpa;

constexpr const char* kSurfaces[] = {game::tags::kFloor, game::tags::kGrus};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .granpa = makerField(&M::Granpa),
    .lookUpAgain = true,
    .spawnObject = makerField(&M::spawnObject),
    .form = game::MarkerForm::Sweep,
};

}  // namespace

void noiceObjectHexinaGranpa::describe(engine::Schema<noiceObjectHexinaGranpa>& s) {
    s.field("Hexina", &M::Hexina).field("Granpa", &M::Granpa).field("spawnObject", &M::spawnObject);
}

const game::NoiseMakerProfile& noiceObjectHexinaGranpa::profile() const {
    return kProfile;
}

engine::Routine noiceObjectHexinaGranpa::afterHandover() {
    get<engine::BoxCollider>()->setEnabled(false);
    get<engine::Rigidbody>()->isKinematic = true;
    startRoutine(destroy());
    co_return;
}

engine::Routine noiceObjectHexinaGranpa::destroy() {
    return destroyOwnObjectAfter(5.0f);
}
