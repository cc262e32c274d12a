/*
 * Supplies the shared noise-maker code with this object's landing rules. A constant profile names
 * the surfaces that count and the fields to use, while otherSurface gives further surfaces an
 * effect of their own: silence, a splash, a thud or a move to a reset point. lookUp has to find
 * the two reset points before otherSurface can send the object to either.
 */
#include "game/house/HandObjectFalls.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;

constexpr const char* kHandObjectFallsSurfaces[] = {game::tags::kFloor, game::tags::kMathiss};

// Holds no per-object state, only pointers to members, so one constant serves every instance.
// Designated initializers must follow the struct's declaration order, and slots left out keep
// their defaults.
const game::NoiseMakerProfile kHandObjectFallsProfile{
    .surfaces = kHandObjectFallsSurfaces,
    .hexina = makerField(&HandObjectFalls::hexina),
    .lookUpAgain = true,
    .spawnObject = makerField(&HandObjectFalls::spawnObject),
    .mutedBy = makerField(&HandObjectFalls::noSound),
    .alertHeldBy = makerField(&HandObjectFalls::noicePlayed),
    .sound = makerField(&HandObjectFalls::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
    .form = game::MarkerForm::Sweep,
};

}  // namespace

void HandObjectFalls::describe(engine::Schema<HandObjectFalls>& s) {
    s.field("hexina", &HandObjectFalls::hexina)
        .optional("found by name at start; a hunter not there is not alerted")
        .field("spawnObject", &HandObjectFalls::spawnObject)
        .field("ObjectLjud", &HandObjectFalls::ObjectLjud)
        .field("waterSplash", &HandObjectFalls::waterSplash)
        .field("objectResetPos", &HandObjectFalls::objectResetPos)
        .optional("found by name at start")
        .field("objectResetPosVallgrav", &HandObjectFalls::objectResetPosVallgrav)
        .optional("found by name at start")
        .field("noSound", &HandObjectFalls::noSound)
        .field("noicePlayed", &HandObjectFalls::noicePlayed);
}

const game::NoiseMakerProfile& HandObjectFalls::profile() const {
    return kHandObjectFallsProfile;
}

void HandObjectFalls::lookUp() {
    // The lookup by name replaces whatever the scene assigned to these two fields.
    objectResetPos = engine::find(game::names::kObjectResetPoint);
    objectResetPosVallgrav = engine::find(game::names::kObjectSpawnpointVallgrav);
}

void HandObjectFalls::otherSurface(engine::Collider& other) {
    const engine::GameObject& surface = other.gameObject();
    // The first match wins: a surface with this tag is treated as such even if it also bears the
    // water name.
    if (surface.compareTag(game::tags::kMatta)) {
        noSound = true;
    } else if (surface.name == game::names::kWater) {
        playOnce(waterSplash);
        noSound = true;
    } else if (surface.compareTag(game::tags::kResetFloor)) {
        carrier().transform().setPosition(objectResetPos->transform().position());
    } else if (surface.compareTag(game::tags::kVallgrav)) {
        carrier().transform().setPosition(objectResetPosVallgrav->transform().position());
    } else if (surface.compareTag(game::tags::kSoundNoHexina) || surface.compareTag(game::tags::kTak)) {
        // A roof or a sounding-only floor always thuds, rug or no rug.
        playOnce(ObjectLjud);
    }
}

// What a reset moves: the parent when there is one, so that it and this child travel together;
// moving the child alone would leave the parent behind.
engine::GameObject& HandObjectFalls::carrier() {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject() : gameObject();
}

ENGINE_REGISTER(HandObjectFalls);
