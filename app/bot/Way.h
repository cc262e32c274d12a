#pragma once
// Walking where the navigation mesh says he can, and round what it leaves out: the mesh is cut for
// the hunters' agents and from static walkable things only, so a low safe, a wood pile or a
// wardrobe's back can stand across a way it shows open.
#include <vector>

#include "engine/math/Math.h"

namespace bot {

// The player's capsule, as the bot steers it.
inline constexpr float kBodyRadius = 0.5f;

// Whether his body fits on the way from `a` toward `b`, as far as `reach` (a radius more ahead).
bool fits(const engine::Vec3& a, const engine::Vec3& b, float reach);
// Whether the leg from `a` to `b` passes within his radius of one of `spots` (across the ground).
bool passes(const std::vector<engine::Vec3>& spots, const engine::Vec3& a, const engine::Vec3& b);
// A way from `from` round the `stuck` spots and what his body does not fit past, to where the
// mesh's way toward `to` goes on a few metres past them: the points to walk, in turn. Empty when
// there is none about him.
std::vector<engine::Vec3> wayRound(const engine::Vec3& from, const engine::Vec3& to,
                                   const std::vector<engine::Vec3>& stuck);

}  // namespace bot
