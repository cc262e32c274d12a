/*
 * Stores position, rotation and scale relative to the parent and derives the world values by
 * walking up the tree. World setters convert to local values and pass them to the local setters,
 * which end in touch(). That gives the node a new stamp, which tells caches that they are out of
 * date, and puts it on the engine's moved list if a watched transform is at or below it. setParent
 * has to keep the child lists, the watch counts and the stamps of both the old and the new
 * ancestors in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// One counter for all transforms, so stamps of different nodes can be compared: the higher one was
// changed later.
uint64_t g_stamp = 0;

// A zero scale axis must not turn into NaN on the way back from world space.
Vec3 safeInverse(const Vec3& s) {
    // Scale (2, 0, 4) gives (0.5, 0, 0.25).
    auto inv = [](float v) { return std::abs(v) < 1e-12f ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}

// Returns true in every case, so that a setter can log and leave within a single condition.
bool refuse(const GameObject& o, const char* what) {
    engine::logError("Transform of '" + o.path() + "': non-finite " + what + " refused");
    return true;
}
}  // namespace

Transform::~Transform() {
    // The engine's list holds raw pointers, so a listed transform has to take itself out before it
    // goes.
    if (moved_) {
        auto& list = owner_->engine().movedTransforms_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Transform::touch() {
    stamp_ = ++g_stamp;
    // Ancestors get the stamp too, so that a change anywhere below a node shows on the node
    // itself.
    for (Transform* t = this; t; t = t->parent_) t->subtreeStamp_ = stamp_;
    // moved_ keeps a transform from being listed again however often it is touched while the flag
    // is set.
    if (watchedBelow_ > 0 && !moved_) {
        moved_ = true;
        owner_->engine().movedTransforms_.push_back(this);
    }
}

void Transform::addWatchedBelow(int64_t n) {
    for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += n;
}

void Transform::watch(bool on) {
    // Watches are counted, so two calls with true need two with false. A false without a matching
    // true is ignored, which keeps the counts from going below zero.
    if (!on && watches_ == 0) return;
    watches_ += on ? 1 : -1;
    addWatchedBelow(on ? 1 : -1);
}

uint64_t Transform::lastStamp() {
    return g_stamp;
}

Vec3 Transform::localEulerAngles() const {
    return math::eulerAngles(localRotation_);
}

void Transform::setLocalPosition(const Vec3& p) {
    if (!math::isFinite(p) && refuse(*owner_, "position")) return;
    localPosition_ = p;
    touch();
}

void Transform::setLocalRotation(const Quat& q) {
    if (!math::isFinite(q) && refuse(*owner_, "rotation")) return;
    const float len = glm::length(q);
    // Kept at unit length, so that rotating a vector does not also scale it. A quaternion of
    // almost no length has no direction to keep and becomes the identity.
    localRotation_ = len > 1e-6f ? q / len : math::identity();
    touch();
}

void Transform::setLocalScale(const Vec3& s) {
    if (!math::isFinite(s) && refuse(*owner_, "scale")) return;
    localScale_ = s;
    touch();
}

void Transform::setLocalEulerAngles(const Vec3& d) {
    setLocalRotation(math::euler(d));
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    const uint64_t stamp = worldStamp();
    // The cached value holds while worldStamp() gives the stamp it was computed under. A root
    // needs no cache, since its local position is its world position.
    if (positionStamp_ != stamp) {
        worldPosition_ = parent_->transformPoint(localPosition_);
        positionStamp_ = stamp;
    }
    return worldPosition_;
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    const uint64_t stamp = worldStamp();
    if (rotationStamp_ != stamp) {
        worldRotation_ = parent_->rotation() * localRotation_;
        rotationStamp_ = stamp;
    }
    return worldRotation_;
}

Vec3 Transform::eulerAngles() const {
    return math::eulerAngles(rotation());
}

// A product per axis that leaves rotation out, so under a rotated parent with uneven scale it only
// approximates the real stretch.
Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const Vec3& p) {
    if (!math::isFinite(p) && refuse(*owner_, "position")) return;
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
    if (!math::isFinite(q) && refuse(*owner_, "rotation")) return;
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setEulerAngles(const Vec3& d) {
    setRotation(math::euler(d));
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::forward() const {
    return rotation() * math::kForward;
}
Vec3 Transform::right() const {
    return rotation() * math::kRight;
}
Vec3 Transform::up() const {
    return rotation() * math::kUp;
}

void Transform::setForward(const Vec3& f) {
    // A direction shorter than about 1e-6 gives nothing to look along, so the rotation stays as it
    // was.
    if (math::sqrMagnitude(f) < 1e-12f) return;
    setRotation(math::lookRotation(f, math::kUp));
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 dir = worldPoint - position();
    if (math::sqrMagnitude(dir) < 1e-12f) return;
    setRotation(math::lookRotation(dir, worldUp));
}

void Transform::rotate(const Vec3& e, Space space) {
    const Quat q = math::euler(e);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat q = math::angleAxis(degrees, axis);
    // Turns the offset from the pivot: with the pivot at x = 1 and the transform at x = 3, 180
    // degrees about y turns the offset 2 into -2 and puts it at x = -1. Its own rotation then
    // turns by the same amount, so the same side keeps facing the pivot.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::translate(const Vec3& d, Space space) {
    // Self uses the rotation alone, so scale does not change the distance moved.
    setPosition(position() + (space == Space::Self ? transformDirection(d) : d));
}

Vec3 Transform::transformPoint(const Vec3& p) const {
    // Scale, then rotation, then position: unrotated, with scale 2 and position x = 1, the point x
    // = 3 becomes 7.
    const Vec3 local = localRotation_ * (localScale_ * p) + localPosition_;
    return parent_ ? parent_->transformPoint(local) : local;
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(p) : p;
    // Undoes transformPoint in reverse, starting from the outermost parent: (7 - 1) / 2 is 3
    // again.
    return safeInverse(localScale_) * (glm::inverse(localRotation_) * (inParent - localPosition_));
}

Vec3 Transform::transformDirection(const Vec3& d) const {
    return rotation() * d;
}
Vec3 Transform::inverseTransformDirection(const Vec3& d) const {
    return glm::inverse(rotation()) * d;
}

glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

glm::mat4 Transform::worldToLocal() const {
    // Built from the parts, not by inverting the matrix: a zero scale gives zeros instead of NaN.
    const glm::mat4 m = glm::scale(glm::mat4(1.0f), safeInverse(localScale_)) *
                        glm::mat4_cast(glm::inverse(localRotation_)) *
                        glm::translate(glm::mat4(1.0f), -localPosition_);
    return parent_ ? m * parent_->worldToLocal() : m;
}

Transform* Transform::child(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

// Takes the first child of the right name at each level and does not go back. With two children A
// of which only the second has a B, "A/B" finds nothing. An empty path gives this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::findActive(std::string_view path) const {
    if (!owner_->activeInHierarchy()) return nullptr;
    if (path.empty()) return const_cast<Transform*>(this);
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Unlike find, tries the next child of the same name when the rest of the path fails below
    // this one. Each step of the path must be active, this transform included.
    for (Transform* c : children_)
        if (c->owner_->name == part)
            if (Transform* t = c->findActive(rest)) return t;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Counts a transform as its own child, which is how setParent also refuses to parent one to
// itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) {
        logError("Transform of '" + owner_->path() + "': cannot be parented under its own child");
        return;
    }
    // World values are read before the links change, while they still go through the old parent.
    const Vec3 p = position();
    const Quat r = rotation();
    const Vec3 s = lossyScale();
    Transform* const left = parent_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        // The whole subtree's watches move along: a branch with 3 takes 3 from each old ancestor
        // and later adds 3 to each new one.
        if (watchedBelow_ > 0) parent_->addWatchedBelow(-watchedBelow_);
    }
    parent_ = parent;
    owner_->engine().structureChanged();
    if (left) left->owner_->treeChanged();
    owner_->treeChanged();
    if (parent_) {
        parent_->children_.push_back(this);
        if (watchedBelow_ > 0) parent_->addWatchedBelow(watchedBelow_);
    }
    // Runs with the new parent in place, so the setters convert into its space. Without it the
    // local values stay and the object moves along with its new parent's frame.
    if (worldPositionStays) {
        setPosition(p);
        setRotation(r);
        // World scale 2 under a parent of scale 4 gives a local 0.5.
        localScale_ = parent_ ? s * safeInverse(parent_->lossyScale()) : s;
    }
    touch();
    // touch() reaches only the new ancestors, yet the old ones changed too by losing this branch.
    for (Transform* t = left; t; t = t->parent_) t->subtreeStamp_ = stamp_;
    owner_->parentChanged();
}

}  // namespace engine
