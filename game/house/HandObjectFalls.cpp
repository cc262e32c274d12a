#include "game/house/HandObjectFalls.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;
using M = HandObjectFalls;

constexpr const char* kSurfaces[] = {game::tags::kFloor, game::tags::kMathiss};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::hexina),
    .lookUpAgain = true,
    .spawnObject = makerField(&M::spawnObject),
    .mutedBy = makerField(&M::noSound),
    .alertHeldBy = makerField(&M::noicePlayed),
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
    .form = game::MarkerForm::Sweep,
};

}  // namespace

void HandObjectFalls::describe(engine::Schema<HandObjectFalls>& s) {
    s.field("hexina", &M::hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("waterSplash", &M::waterSplash)
        .field("objectResetPos", &M::objectResetPos)
        .field("objectResetPosVallgrav", &M::objectResetPosVallgrav)
        .field("noSound", &M::noSound)
        .field("noicePlayed", &M::noicePlayed);
}

const game::NoiseMakerProfile& HandObjectFalls::profile() const {
    return kProfile;
}

void HandObjectFalls::lookUp() {
    objectResetPos = engine::find(game::names::kObjectResetPoint);
    objectResetPosVallgrav = engine::find(game::names::kObjectSpawnpointVallgrav);
}

void HandObjectFalls::otherSurface(engine::Collider& other) {
    const engine::GameObject& surface = other.gameObject();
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

engine::GameObject& HandObjectFalls::carrier() {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject() : gameObject();
}
