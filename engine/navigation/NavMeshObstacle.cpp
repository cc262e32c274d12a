/*
 * Parses an obstacle's shape name and keeps the obstacle entered in the engine's NavigationWorld
 * while it is enabled; in an engine without that module, enabling and disabling do nothing.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

void FieldCodec<NavObstacleShape>::read(NavObstacleShape& v, const Json& j, LoadContext&) {
    if (j.is_string() && j.get<std::string>() == "box") {
        v = NavObstacleShape::Box;
    } else if (j.is_string() && j.get<std::string>() == "cylinder") {
        v = NavObstacleShape::Cylinder;
    } else {
        throw FieldError("expected \"box\" or \"cylinder\", got " + j.dump());
    }
}

// Leaves `carved_`, `placed_` and `registered_` at their defaults: a copied `ref` would name the
// original's obstacle in the tile cache.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& o)
    : Behaviour(o),
      shape(o.shape),
      center(o.center),
      size(o.size),
      radius(o.radius),
      height(o.height),
      carving(o.carving) {}

void NavMeshObstacle::onEnable() {
    if (auto* w = gameObject().engine().module<NavigationWorld>()) w->add(*this);
}

void NavMeshObstacle::onDisable() {
    if (auto* w = gameObject().engine().module<NavigationWorld>()) w->remove(*this);
}

}  // namespace engine
