#include "game/house/arrowFalls.h"

#include "engine/core/Api.h"

namespace {

using game::makerField;
using M = arrowFalls;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .onceLatch = makerField(&M::audioPlayed),
    .alert = game::kAlertKeepingLatch,
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::WithCopy,
    .onlyOld = game::OnlyOld::Clear,
};

}  // namespace

void arrowFalls::describe(engine::Schema<arrowFalls>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("objectResetPos", &M::objectResetPos)
        .field("audioPlayed", &M::audioPlayed);
}

const game::NoiseMakerProfile& arrowFalls::profile() const {
    return kProfile;
}

void arrowFalls::lookUp() {
    objectResetPos = engine::find(game::names::kObjectResetPoint);
}

void arrowFalls::otherSurface(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kResetFloor))
        ParentObject->transform().setPosition(objectResetPos->transform().position());
}
