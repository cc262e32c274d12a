#include "game/house/kartongTrigger.h"

namespace {

using game::makerField;
using M = kartongTrigger;

constexpr const char* kSurfaces[] = {game::tags::kGolv};

const game::NoiseMakerProfile kProfile{
    .surfaces = kSurfaces,
    .hexina = makerField(&M::Hexina),
    .spawnObject = makerField(&M::spawnObject),
    .sound = makerField(&M::ObjectLjud),
    .soundAt = game::LandingSound::BeforeHandover,
};

}  // namespace

void kartongTrigger::describe(engine::Schema<kartongTrigger>& s) {
    s.field("Hexina", &M::Hexina)
        .field("spawnObject", &M::spawnObject)
        .field("ParentObject", &M::ParentObject)
        .field("extraCollider", &M::extraCollider)
        .field("ObjectLjud", &M::ObjectLjud)
        .field("touchGround", &M::touchGround);
}

const game::NoiseMakerProfile& kartongTrigger::profile() const {
    return kProfile;
}

void kartongTrigger::otherSurface(engine::Collider& other) {
    // Up in the attic the box only thuds.
    if (other.gameObject().compareTag(game::tags::kGolvVind)) playOnce(ObjectLjud);
}

engine::Routine kartongTrigger::afterHandover() {
    switchOffOwnTrigger();
    co_await settleProp(ParentObject, 5.0f, /*appendClone=*/true);
    extraCollider->setActive(false);
}
