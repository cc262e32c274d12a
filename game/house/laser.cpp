/*
 * Each frame casts a ray forward from the object, draws the line to the point it meets or to a
 * fixed length, and calls setOffLaser when setsOff accepts the object hit.
 */
#include "game/house/laser.h"

#include <algorithm>
#include <string_view>

#include "engine/physics/Physics.h"
#include "game/house/LaserShot.h"
#include "game/shared/Vocabulary.h"

namespace {

constexpr float kDrawnMiss = 50.0f;  // how far a beam that meets nothing is drawn

constexpr std::string_view kTriggerTags[] = {game::tags::kBob, game::tags::kBuck, game::tags::kPlayer,
                                             game::tags::kHexina, game::tags::kGranpa};
// The bones of a ragdoll or a character that break the beam.
constexpr std::string_view kTriggerBones[] = {"spine1",    "hip.R", "hip.L",  "forearm.R",
                                              "forearm.L", "head",  "shin.R", "shin.L"};

// A listed tag or an exact bone name is enough, so "head" matches and "Head" does not. The test
// looks at the object hit alone, not at its parents.
bool setsOff(const engine::GameObject& obj) {
    return std::ranges::any_of(kTriggerTags, [&](std::string_view t) { return obj.compareTag(t); }) ||
           std::ranges::find(kTriggerBones, obj.name) != std::end(kTriggerBones);
}

}  // namespace

void laser::update() {
    const auto& t = transform();
    const engine::Vec3 from = t.position();
    lr->setPosition(0, from);
    const auto hit = engine::physics::raycast(from, t.forward());
    if (!hit) {
        // From (0, 1, 0) facing along z, a miss is drawn to (0, 1, 50).
        lr->setPosition(1, from + t.forward() * kDrawnMiss);
        return;
    }
    lr->setPosition(1, hit->point);
    if (setsOff(*hit->gameObject)) game::setOffLaser(Laser, Explosion);
}

ENGINE_REGISTER(laser);
