/*
 * Follows walkers through areas and emits a trace line when one enters a newly named area, and its
 * position once a second. Areas and walkers join through add; each presentation phase first brings
 * the list of areas up to date, then looks up only walkers that moved or whose areas changed.
 * areasVersion_ ties the two together: a rise makes every stored lookup stale.
 */
#include "engine/render/AreaTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Area.h"
#include "engine/render/AreaWalker.h"

namespace engine {

namespace {
// A walker with a character capsule is where the capsule's middle is, wherever his origin sits.
Vec3 walkerAt(const AreaWalker& w) {
    if (auto body = w.gameObject().get<CharacterController>())
        return w.transform().transformPoint(body->center.get());
    return w.transform().position();
}
// The corners of its box in the world, widened by far more than the rounding of the exact test.
void worldBox(const Area& a, Vec3& low, Vec3& high) {
    const Vec3 half = a.size * 0.5f;
    low = Vec3(std::numeric_limits<float>::max());
    high = -low;
    // The three low bits of i pick the signs, so 5 is the corner at +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const Vec3 p = a.transform().transformPoint(corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The margin grows with distance from the origin, as float rounding does: 0.11 at a coordinate
    // of 1000.
    const Vec3 pad = 0.01f + 1e-4f * glm::max(glm::abs(low), glm::abs(high));
    low -= pad;
    high += pad;
}
}  // namespace

AreaTrace::AreaTrace(Engine& e) : engine_(e) {
    // Once a second for as long as the run lasts: for the scripts that ask, not for every reader.
    e.trace().printOnlyWhenAsked(kPositionKind);
}

void AreaTrace::add(Area& a) {
    stirred_ = true;
    areas_.push_back(Ref<Area>(&a));
}

void AreaTrace::add(AreaWalker& w) {
    // Version 0 is below the first areasVersion_, so a new walker is looked up the first time
    // whatever its position.
    walkers_.push_back({Ref<AreaWalker>(&w), {}, Vec3(0.0f), nullptr, 0});
}

// Lets a walker that outlives the scene have its area named again, even under the same name.
void AreaTrace::sceneUnloading() {
    for (auto& f : walkers_) f.said.clear();
}

const Area* AreaTrace::areaAt(const Vec3& point) const {
    const Area* best = nullptr;
    float bestVolume = 0.0f;
    for (size_t i = 0; i < live_.size(); ++i) {
        const Area* a = live_[i];
        const Seen& s = seen_[i];
        if (!s.on || glm::any(glm::lessThan(point, s.low)) || glm::any(glm::greaterThan(point, s.high)))
            continue;
        if (!a->contains(point)) continue;
        // On equal volumes the area that joined first stays.
        const float v = a->volume();
        if (!best || v < bestVolume) {
            best = a;
            bestVolume = v;
        }
    }
    return best;
}

bool AreaTrace::areasAsSeen() {
    // live_ holds raw pointers, which may be followed only while nothing stirred and no handle was
    // released.
    if (!stirred_ && engine_.releases() == lastReleases_) {
        bool same = true;
        for (size_t i = 0; i < live_.size() && same; ++i)
            same = live_[i]->transform().worldStamp() == seen_[i].stamp && live_[i]->size == seen_[i].size;
        if (same) return true;
    }
    stirred_ = false;
    lastReleases_ = engine_.releases();
    // One pass resolves each area once: the gone drop out, the rest are compared with the last look
    // and kept for this frame's lookups.
    const size_t seenBefore = seen_.size();
    seen_.resize(std::max(seenBefore, areas_.size()));
    live_.clear();
    bool same = true;
    size_t kept = 0;
    for (size_t i = 0; i < areas_.size(); ++i) {
        const Area* a = areas_[i].get();
        if (!a) continue;
        // Closes gaps in place. If B of A, B, C is gone, C moves to slot 1, no longer matches the
        // handle seen there, and has its box worked out again.
        if (kept != i) areas_[kept] = areas_[i];
        live_.push_back(a);
        Seen& s = seen_[kept];
        const Ref<Area>& r = areas_[kept++];
        const uint64_t stamp = a->transform().worldStamp();
        const bool on = a->isActiveAndEnabled();
        if (s.area.handle() == r.handle() && s.stamp == stamp && s.size == a->size && s.on == on) continue;
        same = false;
        s = {r, stamp, a->size, on};
        worldBox(*a, s.low, s.high);
    }
    areas_.resize(kept);
    seen_.resize(kept);
    // The count catches what the loop can't: when the last area goes, all the others still match.
    return same && seenBefore == kept;
}

void AreaTrace::presentationPhase(float) {
    // Must come first, as the loops below follow f.walker without a check.
    std::erase_if(walkers_, [](const Followed& f) { return !f.walker; });
    Trace& trace = engine_.trace();
    if (!trace.wants(kAreaKind)) {
        // No areas are watched meanwhile, so the next wanted look must be a full one.
        stirred_ = true;
        std::erase_if(areas_, [](const Ref<Area>& r) { return !r; });
    } else {
        if (!areasAsSeen()) ++areasVersion_;
        for (auto& f : walkers_) {
            if (!f.walker->isActiveAndEnabled()) continue;
            // One standing still among areas that stood still is where he was.
            const Vec3 at = walkerAt(*f.walker);
            if (f.version != areasVersion_ || at != f.at) {
                f.in = areaAt(at);
                f.at = at;
                f.version = areasVersion_;
            }
            const Area* area = f.in;
            if (!area || area->areaName == f.said) continue;
            f.said = area->areaName;
            trace.emit(kAreaKind, f.said);
        }
    }
    // The small addition lets 2.9999999 count as second 3. A frame that spans several seconds
    // still gives one line.
    const double second = std::floor(engine_.time().unscaledTime() + 1e-6);
    if (second <= lastSecond_) return;
    lastSecond_ = second;
    if (!trace.wants(kPositionKind)) return;
    for (const auto& f : walkers_) {
        if (!f.walker->isActiveAndEnabled()) continue;
        const Vec3 p = walkerAt(*f.walker);
        const Vec3 ahead = f.walker->transform().forward();
        double heading = std::atan2(ahead.x, ahead.z) * 180.0 / 3.14159265358979323846;
        // Turns -90 into 270, and -0.4 into 0 instead of 360.
        heading = std::fmod(std::round(heading) + 360.0, 360.0);
        char detail[96];
        std::snprintf(detail, sizeof detail, "%.2f %.2f %.2f heading %.0f", p.x, p.y, p.z, heading);
        trace.emit(kPositionKind, f.walker->gameObject().path(), detail);
    }
}

// Add the module before any area or walker awakes: one that finds no module then does not join
// later.
void installAreaTrace(Engine& e) {
    e.addModule<AreaTrace>(e);
    e.registry().add<Area>("Area");
    e.registry().add<AreaWalker>("AreaWalker");
}

}  // namespace engine
