#pragma once
// The bot's map of the bundled house, as content/HOUSE.md draws it: the areas (the bounds a player
// stays in), the things worth walking to, and the joins between areas as a few waypoints, so that a
// walk from one side of the grounds to the other goes round the walls instead of into them.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace bot {

struct Area {
    std::string name;
    float x0, x1, z0, z1;
    bool contains(float x, float z, float margin = 0.0f) const {
        return x >= x0 - margin && x <= x1 + margin && z >= z0 - margin && z <= z1 + margin;
    }
};

// A thing to walk up to and look at; `y` is the height to look at.
struct Place {
    std::string name;
    float x, y, z;
};

struct Waypoint {
    float x, z;
    std::vector<int> joins;
};

// One errand of an ending's chain: where to stand, what to look at there, the controls to press in
// turn (each when it shows), and how the world shows it done: "gone:<path>" (switched off),
// "active:<path>", "tag:<path>=<tag>", "untag:<path>=<tag>", "out" (of the room he wakes in),
// "never"; terms joined by '&' and, looser, by '|'.
struct Errand {
    std::string what;
    float x, z;
    float near = 0.45f;
    std::optional<engine::Vec3> look;
    std::vector<std::string> controls;
    double hold = 0;    // a held control's seconds
    double wait = 0.6;  // after each press
    std::string done{};
    bool seated = false;  // done from a seat whose controls replace the walking ones (the car's)
    // A thing to go to wherever it lies (what a capture knocked from his hand), instead of (x, z).
    std::string seek{};
    // A hiding place he walks into and keeps his pad in (its control, if any, is the crouch it asks
    // for), rather than one whose button takes him in and out.
    bool walkIn = false;
};

// An ending's chain as a player takes it, by the trace name of the ending.
struct Chain {
    std::string ending;
    std::vector<Errand> errands;
};

struct Plan {
    std::vector<Area> areas;
    std::vector<Place> places;
    std::vector<Waypoint> waypoints;
    std::vector<Chain> chains;
    // Where he can hide: the spot whose hide control shows while he stands there, the same control
    // bringing him out again; or a volume he walks into (crouching where it asks) and out of.
    std::vector<Errand> hides;
    // Lowest and highest a body may be: the reset floor under the map, the ledge's top over it.
    float floorY = -21.0f, topY = 31.0f;

    bool inside(const engine::Vec3& p, float margin) const;
    // The waypoints from the one nearest `from` to the one nearest `to`, both ends included.
    std::vector<int> route(float fromX, float fromZ, float toX, float toZ) const;
    int nearest(float x, float z) const;
};

// The bundled game's plan.
Plan bundledHouse();

}  // namespace bot
