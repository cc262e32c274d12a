#include "game/house/SeeDooropener.h"

#include "engine/physics/Physics.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kSeeDooropenerReach = 4.0f;
}

// Only an opener shows the button and only nothing or an untagged object takes it down: any other
// tag leaves it as it was.
void SeeDooropener::update() {
    const engine::Transform& from = yellowRay1->transform();
    const auto hit = engine::physics::raycast(from.position(), from.forward(), kSeeDooropenerReach);
    if (hit && hit->gameObject->compareTag(game::doors::tags::kDoorOpener))
        hitDoorButton->setActive(true);
    else if (!hit || hit->gameObject->compareTag(game::tags::kUntagged))
        hitDoorButton->setActive(false);
}

ENGINE_REGISTER(SeeDooropener);
