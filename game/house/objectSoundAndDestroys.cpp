/*
 * Sets up a prop that makes noise on the tag kGolv and is destroyed after the handover. The
 * profile gives the shared NoiseMaker code its fields, with ParentObject as the prop and
 * haveMakedSound as the pass-through flag.
 */
#include "game/house/objectSoundAndDestroys.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;

constexpr const char* kObjectSoundAndDestroysSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kObjectSoundAndDestroysProfile{
    .surfaces = kObjectSoundAndDestroysSurfaces,
    .hexina = makerField(&objectSoundAndDestroys::Hexina),
    .spawnObject = makerField(&objectSoundAndDestroys::spawnObject),
    .prop = makerField(&objectSoundAndDestroys::ParentObject),
    .sound = makerField(&objectSoundAndDestroys::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
    .onlyOld = game::OnlyOld::Clear,
    .passThroughOnce = makerField(&objectSoundAndDestroys::haveMakedSound),
};

}  // namespace

void objectSoundAndDestroys::describe(engine::Schema<objectSoundAndDestroys>& s) {
    s.field("Hexina", &objectSoundAndDestroys::Hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &objectSoundAndDestroys::spawnObject)
        .field("ParentObject", &objectSoundAndDestroys::ParentObject)
        .field("ObjectLjud", &objectSoundAndDestroys::ObjectLjud)
        .field("touchGround", &objectSoundAndDestroys::touchGround)
        .field("haveMakedSound", &objectSoundAndDestroys::haveMakedSound);
}

const game::NoiseMakerProfile& objectSoundAndDestroys::profile() const {
    return kObjectSoundAndDestroysProfile;
}

engine::Routine objectSoundAndDestroys::afterHandover() {
    // Started beside this routine and not awaited, so its length adds nothing to the wait: the
    // prop goes 10 s after this point.
    startRoutine(HaveMakedSound());
    co_await engine::seconds(10.0f);
    // The object destroyed is the one ParentObject refers to, which need not be the object that
    // carries this component.
    engine::destroy(ParentObject);
}

ENGINE_REGISTER(objectSoundAndDestroys);
