#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// The pose of a GameObject and its place in the hierarchy. It lives inside its object.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const;
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    void setLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& degrees);
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    void setForward(const Vec3& f);  // zero length keeps the rotation

    void lookAt(const Vec3& worldPoint, const Vec3& worldUp = math::kUp);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void translate(const Vec3& delta, Space space = Space::Self);

    Vec3 transformPoint(const Vec3& p) const;
    Vec3 inverseTransformPoint(const Vec3& p) const;
    Vec3 transformDirection(const Vec3& d) const;
    Vec3 inverseTransformDirection(const Vec3& d) const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless told otherwise.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const;
    Transform* find(std::string_view path) const;  // "a/b/c" below this one, active or not
    // The same path, trying every child of each name in order: the first match active in the
    // hierarchy, or null. An empty path is this one, if active.
    Transform* findActive(std::string_view path) const;
    Transform& root();
    int siblingIndex() const;
    bool isChildOf(const Transform& other) const;  // itself counts

    // Rises whenever this transform or one of its ancestors is written.
    uint64_t worldStamp() const {
        uint64_t s = stamp_;
        for (const Transform* p = parent_; p; p = p->parent_) s = std::max(s, p->stamp_);
        return s;
    }
    // Rises whenever this transform or one below it is written, or one is taken from under it:
    // while it stands, every transform at or below it is where it was, under the same parents.
    uint64_t subtreeStamp() const { return subtreeStamp_; }
    // Rises whenever any transform is written: the highest stamp given so far.
    static uint64_t lastStamp();

    // A mirror of the scene (the physics world) watches the transforms it copies, so that it
    // visits only what moved: a write to a watched transform, or to one of its ancestors, puts the
    // written transform on its engine's moved list (Engine::takeMovedTransforms), once until taken.
    // Watches are counted; each watch(true) wants its watch(false).
    void watch(bool on);
    bool watched() const { return watches_ > 0; }
    // Calls `fn` for every watched transform at or below this one, itself first, depth first.
    template <class Fn>
    void forEachWatched(Fn&& fn) const {
        if (watchedBelow_ == 0) return;
        if (watches_ > 0) fn(*this);
        for (const Transform* c : children_) c->forEachWatched(fn);
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneBuilder;
    void touch();
    void addWatchedBelow(int64_t n);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    uint64_t stamp_ = 0;
    uint64_t subtreeStamp_ = 0;
    int64_t watches_ = 0;
    int64_t watchedBelow_ = 0;  // watches on this transform and every one below it
    bool moved_ = false;        // on the engine's moved list
    // The world pose as last worked out, and the world stamp it was worked out at: it is read again
    // and again between writes. (The friends that set fields directly do so on objects not yet in
    // play, and touch them, or on objects going away.)
    static constexpr uint64_t kNotWorkedOut = ~uint64_t{0};
    mutable Vec3 worldPosition_{0.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable uint64_t positionStamp_ = kNotWorkedOut, rotationStamp_ = kNotWorkedOut;
};

}  // namespace engine
