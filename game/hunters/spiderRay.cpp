/*
 * Casts a short ray forward from checkWalls each fixed step and records in seWall whether it
 * struck something tagged kWalls.
 */
#include "game/hunters/spiderRay.h"

#include "engine/physics/Physics.h"
#include "game/hunters/CreatureVocabulary.h"

namespace {
constexpr float kFeeler = 0.7f;
}  // namespace

void spiderRay::fixedUpdate() {
    const auto& at = checkWalls->transform();
    const auto hit = engine::physics::raycast(at.position(), at.forward(), kFeeler);
    // A miss leaves seWall at its last value.
    if (hit && hit->gameObject) seWall = hit->gameObject->compareTag(game::creatures::tags::kWalls);
}

ENGINE_REGISTER(spiderRay);
