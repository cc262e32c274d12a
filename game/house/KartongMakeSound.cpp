/*
 * Configures the landing routine for a box that sounds, alerts the old woman and later stops
 * blocking the player. The landing ends by starting a timer that sets haveMakedSound, and the
 * player's next touch after that reads the flag and lifts the collision.
 */
#include "game/house/KartongMakeSound.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;

constexpr const char* kKartongMakeSoundSurfaces[] = {game::tags::kGolv};

// There is no once-latch, so each landing on the surface alerts again. The prop slot is needed
// because the collider the player must pass through is looked up on ParentObject, not on the
// maker.
const game::NoiseMakerProfile kKartongMakeSoundProfile{
    .surfaces = kKartongMakeSoundSurfaces,
    .hexina = makerField(&KartongMakeSound::Hexina),
    .spawnObject = makerField(&KartongMakeSound::spawnObject),
    .prop = makerField(&KartongMakeSound::ParentObject),
    .alert = game::kAlertKeepingSearchFlag,
    .sound = makerField(&KartongMakeSound::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
    .onlyOld = game::OnlyOld::Clear,
    .passThroughOnce = makerField(&KartongMakeSound::haveMakedSound),
};

}  // namespace

void KartongMakeSound::describe(engine::Schema<KartongMakeSound>& s) {
    s.field("Hexina", &KartongMakeSound::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &KartongMakeSound::spawnObject)
        .field("ParentObject", &KartongMakeSound::ParentObject)
        .field("ObjectLjud", &KartongMakeSound::ObjectLjud)
        .field("objectResetPos", &KartongMakeSound::objectResetPos)
        .optional("found by name at start")
        .field("haveMakedSound", &KartongMakeSound::haveMakedSound);
}

const game::NoiseMakerProfile& KartongMakeSound::profile() const {
    return kKartongMakeSoundProfile;
}

void KartongMakeSound::lookUp() {
    objectResetPos = engine::find(game::names::kObjectResetPoint);
}

engine::Routine KartongMakeSound::afterHandover() {
    // The two-second wait runs as a routine of its own, so the landing finishes without waiting
    // for it.
    startRoutine(HaveMakedSound());
    co_return;
}

ENGINE_REGISTER(KartongMakeSound);
