/*
 * Sets, at each entry, whether this spot's collider ignores the entering one: true for the
 * player's tag, false for any other, which keeps that pair colliding.
 */
#include "game/house/plankaHitSpot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"

void plankaHitSpot::describe(engine::Schema<plankaHitSpot>& s) {
    (void)s;
}

void plankaHitSpot::onTriggerEnter(engine::Collider& other) {
    engine::physics::ignoreCollision(*get<engine::Collider>(), other,
                                     other.gameObject().compareTag(game::tags::kPlayer));
}

ENGINE_REGISTER(plankaHitSpot);
