#include "game/hunters/MakeNoiceAndDestroys.h"

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/DeviceVocabulary.h"
#include "game/shared/SettingsKeys.h"

namespace {

using game::makerField;
using M = MakeNoiceAndDestroys;

constexpr const char* kSurfaces[] = {game::tags::kGolv, game::devices::tags::kConcrete, game::tags::kBalkong};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .onceLatch = makerField(&M::noicePlayed),
    .alert = game::kAlertKeepingSearchFlag,
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
    .onlyOld = game::OnlyOld::Clear,
};

}  // namespace

void MakeNoiceAndDestroys::describe(engine::Schema<MakeNoiceAndDestroys>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("trigger", &M::trigger)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("noicePlayed", &M::noicePlayed);
}

const game::NoiseMakerProfile& MakeNoiceAndDestroys::profile() const {
    return kProfile;
}

bool MakeNoiceAndDestroys::alertLeftOut() const {
    // With only the old man in the game she is not there to hear it; her marker is still left.
    return engine::settings().getInt(game::keys::kHunters) == 2;
}

engine::Routine MakeNoiceAndDestroys::afterHandover() {
    ParentObject->get<engine::BoxCollider>()->setEnabled(false);
    ParentObject->get<engine::Rigidbody>()->isKinematic = true;
    co_await engine::seconds(5.0f);
    trigger->setActive(false);
}
