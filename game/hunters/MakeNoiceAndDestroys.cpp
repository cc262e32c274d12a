/*
 * Supplies the settings table and the overrides that fit game::NoiseMaker to an object which
 * alerts only Hexina. The table refers to this class's own fields through makerField(), and
 * profile() hands it to the base. alertLeftOut() answers from the hunters setting, and
 * afterHandover() first puts ParentObject at rest and later switches the trigger off.
 */
#include "game/hunters/MakeNoiceAndDestroys.h"

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/DeviceVocabulary.h"
#include "game/shared/SettingsKeys.h"

namespace {

using game::makerField;

constexpr const char* kMakeNoiceAndDestroysSurfaces[] = {game::tags::kGolv, game::devices::tags::kConcrete,
                                                         game::tags::kBalkong};

// Designated initialisers must keep the order in which NoiseMakerProfile declares its fields.
// Those left out keep their defaults, here among others .granpa and .marker, which the profile of
// NoiceObjectGranpa does set.
const game::NoiseMakerProfile kMakeNoiceAndDestroysProfile{
    .surfaces = kMakeNoiceAndDestroysSurfaces,
    .hexina = makerField(&MakeNoiceAndDestroys::Hexina),
    .spawnObject = makerField(&MakeNoiceAndDestroys::spawnObject),
    .onceLatch = makerField(&MakeNoiceAndDestroys::noicePlayed),
    .alert = game::kAlertKeepingSearchFlag,
    .sound = makerField(&MakeNoiceAndDestroys::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
    .onlyOld = game::OnlyOld::Clear,
};

}  // namespace

void MakeNoiceAndDestroys::describe(engine::Schema<MakeNoiceAndDestroys>& s) {
    s.field("Hexina", &MakeNoiceAndDestroys::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &MakeNoiceAndDestroys::spawnObject)
        .field("ParentObject", &MakeNoiceAndDestroys::ParentObject)
        .field("trigger", &MakeNoiceAndDestroys::trigger)
        .field("ObjectLjud", &MakeNoiceAndDestroys::ObjectLjud)
        .field("noicePlayed", &MakeNoiceAndDestroys::noicePlayed);
}

const game::NoiseMakerProfile& MakeNoiceAndDestroys::profile() const {
    return kMakeNoiceAndDestroysProfile;
}

bool MakeNoiceAndDestroys::alertLeftOut() const {
    // With only the old man in the game she is not there to hear it; her marker is still left.
    return engine::settings().getInt(game::keys::kHunters) == 2;
}

engine::Routine MakeNoiceAndDestroys::afterHandover() {
    // Collider and physics stop together: a body still moved by gravity would drop through the
    // floor once its collider was off.
    ParentObject->get<engine::BoxCollider>()->setEnabled(false);
    ParentObject->get<engine::Rigidbody>()->isKinematic = true;
    co_await engine::seconds(5.0f);
    trigger->setActive(false);
}

ENGINE_REGISTER(MakeNoiceAndDestroys);
