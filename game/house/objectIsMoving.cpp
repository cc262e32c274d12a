/*
 * Makes this object a child of the drawer whose trigger it enters, matched by exact object name,
 * so that it then moves with it.
 */
#include "game/house/objectIsMoving.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace {
constexpr char kByroLoda[] = "ByroLoda";
constexpr char kLoda[] = "Loda";
}  // namespace

void objectIsMoving::onTriggerEnter(engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (name == kByroLoda || name == kLoda) transform().setParent(&other.gameObject().transform());
}

ENGINE_REGISTER(objectIsMoving);
