/*
 * Matches an object staying in the zone by tag or by the water name, and turns off contact between
 * a match and this object's own collider.
 */
#include "game/house/ignoreCollisionObject.h"

#include <algorithm>
#include <string_view>

#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr std::string_view kPassingTags[] = {"Player", "water", "hexina", "granpa", "ignoreobject", "robot"};
}

void ignoreCollisionObject::onTriggerStay(engine::Collider& other) {
    const auto& o = other.gameObject();
    // Either test is enough: an object with the water name passes even if its tag is not listed.
    const bool passes = std::any_of(std::begin(kPassingTags), std::end(kPassingTags),
                                    [&](std::string_view t) { return o.compareTag(t); }) ||
                        o.name == game::names::kWater;
    if (passes) engine::physics::ignoreCollision(*get<engine::Collider>(), other);
}

ENGINE_REGISTER(ignoreCollisionObject);
