#pragma once
// A box or upright cylinder that agents do not enter. Carving cuts it (grown by the agent
// radius) out of the nav mesh through the tile cache, so paths go round it; without carving
// the mesh stays whole and agents are held outside it as they walk.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

enum class NavObstacleShape { Box, Cylinder };

// Written "box" or "cylinder".
template <>
struct FieldCodec<NavObstacleShape> {
    static void read(NavObstacleShape& v, const Json& j, LoadContext&);
    static Json write(NavObstacleShape v) { return v == NavObstacleShape::Box ? "box" : "cylinder"; }
};

class NavMeshObstacle : public Behaviour {
public:
    NavObstacleShape shape = NavObstacleShape::Cylinder;
    Vec3 center{0.0f};     // local, the middle of the shape
    Vec3 size{1.0f};       // box, local
    float radius = 0.5f;   // cylinder, local
    float height = 2.0f;   // cylinder, local
    bool carving = false;  // read at every step: writing the same value again costs nothing

    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& o);

    static void describe(Schema<NavMeshObstacle>& s) {
        s.field("shape", &NavMeshObstacle::shape)
            .field("center", &NavMeshObstacle::center)
            .field("size", &NavMeshObstacle::size)
            .field("radius", &NavMeshObstacle::radius)
            .field("height", &NavMeshObstacle::height)
            .field("carving", &NavMeshObstacle::carving);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationWorld;
    // What the tile cache holds for this obstacle; a copy holds nothing.
    struct Carved {
        unsigned int ref = 0;  // tile-cache obstacle, 0 when none
        Vec3 center{0.0f}, halfExtents{0.0f};
        float yaw = 0.0f;
        bool cylinder = false;
        bool refused = false;  // the tile cache was full for this shape
    };
    Carved carved_;
    // Its shape in the world as last worked out, and what from: worked out again only once the
    // object (or a parent) moved or a field changed. A copy works it out afresh.
    struct Placed {
        bool valid = false;
        uint64_t stamp = 0;
        NavObstacleShape shape = NavObstacleShape::Cylinder;
        Vec3 center{0.0f}, size{0.0f};
        float radius = 0.0f, height = 0.0f;
        bool cylinder = false;
        Vec3 worldCenter{0.0f}, half{0.0f};
        float yaw = 0.0f, cosYaw = 1.0f, sinYaw = 0.0f;
    };
    Placed placed_;
    bool registered_ = false;
};

}  // namespace engine
