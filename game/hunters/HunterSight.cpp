/*
 * Decides each frame whether a hunter sees the player. update takes the cone answer once, then
 * sends the central, right and left lines through one SightLines and turns each result into the
 * eye's own flags and the hunter's seen flag. The flags hold their value between frames: a line
 * that meets nothing, or reaches its point out of range, changes none of them. The range and angle
 * come from the difficulty or, in a dark zone, from kShadowSight.
 */
#include "game/hunters/HunterSight.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace game {

// The ranges are squared distances: 550 reaches about 23.5 units and 700 about 26.5, while the 65
// of the dark zone reaches about 8.
std::optional<SightValues> sightValues(int difficulty) {
    switch (difficulty) {
        case 0:
        case 1:
        case 2:
        case 4:
            return SightValues{90.0f, 550.0f};
        case 3:
            return SightValues{90.0f, 700.0f};
        default:
            return std::nullopt;
    }
}

SightLine SightLines::to(const engine::GameObject& point) {
    const engine::Vec3 at = point.transform().position();
    engine::Ref<engine::GameObject> first;
    // Only the object hit is reused, not the verdict: points sharing a position are still compared
    // by their own names, so one hit can be Reached for one and Blocked for another.
    const auto cast =
        std::find_if(casts_.begin(), casts_.begin() + count_, [&](const Cast& c) { return c.at == at; });
    if (cast != casts_.begin() + count_) {
        first = cast->first;
    } else {
        if (const auto hit = engine::physics::linecast(from_, at, ~(1 << layers::kSightIgnored)))
            first = hit->gameObject;
        if (count_ < casts_.size()) casts_[count_++] = {at, first};
    }
    if (!first) return SightLine::Nothing;
    return first->name == point.name ? SightLine::Reached : SightLine::Blocked;
}

void HunterSight::difficultySight() {
    if (const auto v = sightValues(engine::settings().getInt(keys::kDifficulty))) {
        SeeAngle = v->seeAngle;
        seeRange = v->seeRange;
    }
}

void HunterSight::start() {
    difficultySight();
    cam = gameObject().get("Camera");
}

void HunterSight::PlayerhideShadow() {
    seeRange = kShadowSight.seeRange;
    SeeAngle = kShadowSight.seeAngle;
}

void HunterSight::PlayerUnhideShadow() {
    difficultySight();
}

// Measured from the eye's own transform, while the lines start at myTransform. A SeeAngle of 90
// takes in everything not behind the eye.
bool HunterSight::withinCone(const engine::GameObject& point) const {
    const auto& eye = transform();
    return engine::math::angle(eye.forward(), point.transform().position() - eye.position()) <= SeeAngle;
}

// Holds back only the raising of the central and the hunter's flags; a flag already true is not
// cleared by it.
bool HunterSight::blinded() const {
    return notTouchPlayer || cellardoor->compareTag(tags::kInnerDoorLocked);
}

void HunterSight::update() {
    const bool inCone = lookInCone();
    const engine::Vec3 origin = myTransform->transform().position();
    const float sqrCentre = engine::math::sqrMagnitude(target->transform().position() - origin);
    // All three points are needed before anything is written.
    const engine::GameObject& right = *targetR;
    const engine::GameObject& left = *targetL;

    HunterBlackboard& brain = hunter();
    if (brain.getStunned) return;
    // A player switched off in a coffin or under the bed no hunter looks under meets no line:
    // nothing is seen of him. Under the other beds the sight he was lost from leads her there.
    if (!target->activeInHierarchy() && !brain.playerHidingUnderBed) {
        seePlayer = seePlayerR = seePlayerL = false;
        brain.seePlayer = false;
        return;
    }

    SightLines lines(origin);
    // The side flags read here are still those of the previous frame, as their lines are cast
    // below.
    switch (lines.to(*target)) {
        case SightLine::Blocked:
            seePlayer = false;
            if (!seePlayerR && !seePlayerL) brain.seePlayer = false;
            break;
        case SightLine::Reached:
            if (sqrCentre >= seeRange) break;
            if (inCone) {
                if (!blinded()) {
                    seePlayer = true;
                    brain.seePlayer = true;
                }
            } else if (!seePlayerR && !seePlayerL) {
                brain.seePlayer = false;
            }
            break;
        case SightLine::Nothing:
            break;
    }
    sideLine(brain, lines, origin, right, seePlayerR, seePlayer, seePlayerL, inCone);
    // The left line must come last, with the fresh central and right flags. If all three lines
    // become blocked in one frame, the first two still find seePlayerL true, and this call clears
    // the hunter's flag.
    sideLine(brain, lines, origin, left, seePlayerL, seePlayer, seePlayerR, inCone);
}

// The side points only widen what the cone allows: their own flags need no cone, the hunter's does.
void HunterSight::sideLine(HunterBlackboard& brain, SightLines& lines, const engine::Vec3& origin,
                           const engine::GameObject& point, bool& own, bool other1, bool other2,
                           bool inCone) {
    const float sqr = engine::math::sqrMagnitude(point.transform().position() - origin);
    switch (lines.to(point)) {
        case SightLine::Blocked:
            own = false;
            if (!other1 && !other2) brain.seePlayer = false;
            break;
        case SightLine::Reached:
            if (sqr >= seeRange) break;
            own = true;
            if (inCone && !blinded()) brain.seePlayer = true;
            break;
        case SightLine::Nothing:
            break;
    }
}

}  // namespace game
