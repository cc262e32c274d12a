#include "engine/render/SightTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* kKind = "sight";
// A thing hung on a wall has its position at the wall's face; the wall does not hide it.
constexpr float kSurfaceAllowance = 0.05f;

// What the line says of its look: the first material's name, and its colour as #rrggbb when not
// the default white (a lamp gone green, a marked button). Alpha is left out: a fade is no new look.
std::string looks(const Renderer& r) {
    std::string out = r.material.name;
    const Color c = r.material.color();
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const int rgb[] = {byte(c.r), byte(c.g), byte(c.b)};
    if (rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255) return out;
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    if (!out.empty()) out += ' ';
    return out += hex;
}

bool isAncestorOrSelf(const GameObject& ancestor, const GameObject* o) {
    for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o == &ancestor) return true;
    return false;
}

}  // namespace

float SightTrace::reachOf(const Camera& camera, bool wasInView) {
    return std::min(camera.farClipPlane, kSightDistance + (wasInView ? kLeaveDistance : 0.0f));
}

void SightTrace::add(Renderer& r) {
    for (const auto& w : watched_)
        if (w.renderer.get() == &r) return;
    watched_.push_back({Ref<Renderer>(&r), false, {}});
}

void SightTrace::forget() {
    for (auto& w : watched_) {
        w.inView = false;
        w.look.clear();
    }
}

void SightTrace::sceneUnloading() {
    // The old scene's renderers drop out as they go; one kept through the load is seen anew.
    forget();
}

inline bool SightTrace::mayBeSeen(const Camera& camera, const CameraView& view, const Renderer& r,
                                  Watched& w) {
    const GameObject& o = r.gameObject();
    if (o.destroyed()) return false;
    const Transform& t = o.transform();
    if (const uint64_t stamp = t.worldStamp(); stamp != w.stamp) {
        w.position = t.position();
        w.stamp = stamp;
    }
    // Most renderers of the house are far off: the distance rules them out before the view does
    // (and before being switched on matters). Squared, with room for its rounding, it needs no root.
    const Vec3 apart = w.position - view.position;
    const float wide = reachOf(camera, w.inView) * 1.001f + 0.001f;
    const float apart2 = glm::dot(apart, apart);
    if (apart2 > wide * wide) {  // a place not a number goes on to the exact test
        // The camera can walk this far before it could come within reach, with room for rounding.
        const double slack = std::sqrt(double(apart2)) * (1.0 - 1e-5) - (double(wide) * 1.01 + 0.01);
        if (slack > 0.0) {
            w.epoch = epoch_;
            w.farUntil = travelled_ + slack;
            w.transform = &t;
            w.root = &t;
            while (w.root->parent()) w.root = w.root->parent();
            w.rootStamp = w.root->subtreeStamp();
        }
        return false;
    }
    return r.isActiveAndEnabled();
}

inline bool SightTrace::stands(Watched& w) {
    const uint64_t rootStamp = w.root->subtreeStamp();
    if (rootStamp == w.rootStamp) return true;
    if (w.transform->worldStamp() != w.stamp) return false;
    w.rootStamp = rootStamp;
    return true;
}

void SightTrace::walkCamera(const Camera* camera, const CameraView& view) {
    const float reach = camera ? reachOf(*camera, false) : 0.0f;
    if (!camera || engine_.releases() != lastReleases_ || !(reach == lastReach_)) {
        ++epoch_;
        travelled_ = 0.0;
        lastReleases_ = engine_.releases();
        lastReach_ = reach;
    } else {
        travelled_ += double(math::distance(view.position, lastFrom_)) * (1.0 + 1e-5);
    }
    lastFrom_ = view.position;
}

bool SightTrace::sees(const Camera& camera, const CameraView& view, const Renderer& r, Watched& w) {
    const bool wasInView = w.inView;
    const GameObject& o = r.gameObject();
    const Vec3 target = w.position;
    const Vec3& from = view.position;
    const float reach = reachOf(camera, wasInView);
    const float distance = math::distance(target, from);
    if (distance > reach) return false;
    const Vec3 v = view.toViewport(target);
    const float margin = wasInView ? kLeaveMargin : 0.0f;
    if (v.z < camera.nearClipPlane || v.x < -margin || v.x > 1.0f + margin || v.y < -margin ||
        v.y > 1.0f + margin)
        return false;
    auto* world = engine_.module<PhysicsWorld>();
    if (!world || distance < kSurfaceAllowance) return true;
    const Vec3 direction = (target - from) / distance;
    ++raysCast_;
    for (const auto& hit : world->raycastAll(from, direction, distance, physics::kDefaultRaycastLayers,
                                             QueryTriggers::Ignore)) {
        if (hit.distance >= distance - kSurfaceAllowance) break;
        const GameObject* h = hit.gameObject.get();
        // Its own collider, its parts' and its parents' are the thing itself.
        if (h && (isAncestorOrSelf(o, h) || isAncestorOrSelf(*h, &o))) continue;
        return false;
    }
    return true;
}

void SightTrace::presentationPhase(float) {
    const Ref<Camera> camera = engine_.trace().wants(kKind) ? Camera::main() : Ref<Camera>();
    const Camera* cam = camera.get();  // looked up once, not for every renderer
    const CameraView view = cam ? cam->view() : CameraView{};
    walkCamera(cam, view);
    // One pass resolves each handle once: the gone drop out, the rest are looked at in their order.
    // One still out of reach needs no handle: in this epoch none was freed.
    size_t kept = 0;
    for (size_t i = 0; i < watched_.size(); ++i) {
        Watched& at = watched_[i];
        const bool stillFar = cam && at.epoch == epoch_ && travelled_ < at.farUntil && stands(at);
        Renderer* r = stillFar ? nullptr : at.renderer.get();
        if (!stillFar && !r) continue;
        if (kept != i) watched_[kept] = std::move(at);
        Watched& w = watched_[kept++];
        if (stillFar) continue;  // not in view, as when last looked at
        w.epoch = 0;             // looked at afresh: far again only if found so now
        if (!cam || !mayBeSeen(*cam, view, *r, w) || !sees(*cam, view, *r, w)) {
            w.inView = false;
            w.look.clear();
            continue;
        }
        std::string look = looks(*r);
        if (!w.inView || look != w.look) engine_.trace().emit(kKind, r->gameObject().path(), look);
        w.inView = true;
        w.look = std::move(look);
    }
    watched_.resize(kept);
}

}  // namespace engine
