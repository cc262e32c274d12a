#pragma once
// A named part of the world, a box around its object (its rotation and scale included): no
// collider, so no ray or body ever meets it. The trace says "area <areaName>" when a walker comes
// into it (see AreaTrace).
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Area : public Behaviour {
public:
    std::string areaName;  // as the level's plan names it
    Vec3 size{1.0f};       // in the object's own space, centred on it

    bool contains(const Vec3& point) const;
    float volume() const;

    static void describe(Schema<Area>& s) { s.field("areaName", &Area::areaName).field("size", &Area::size); }

protected:
    void awake() override;  // joins the areas the trace looks in
    // Switched on or off, it holds walkers or no longer does: the trace looks again.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
