#pragma once
// What both hunters' eyes share: the sight values by difficulty, the dark-zone values, the line
// toward one point on the player, and the eye itself. An eye casts three lines each frame toward
// three points on the player and writes its hunter's seen flag; the two eyes differ only in their
// view-cone test and in the hunter they write to.
#include <array>
#include <optional>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace game {

class HunterBlackboard;

struct SightValues {
    float seeAngle;  // half-angle of the cone, degrees
    float seeRange;  // compared with the squared distance
};
// By "DifficultyData"; none for values outside the table (the scene's values stay).
std::optional<SightValues> sightValues(int difficulty);
// While the player hides in a dark zone.
inline constexpr SightValues kShadowSight{45.0f, 65.0f};

enum class SightLine { Nothing, Blocked, Reached };

// An eye's lines in one frame, all from one origin, against every layer but the sight-ignored
// one. A line is Reached when the first thing hit carries its point's name (names, not objects,
// are compared). Lines aimed at a point already cast to this frame reuse what that cast met.
class SightLines {
public:
    explicit SightLines(const engine::Vec3& from) : from_(from) {}
    SightLine to(const engine::GameObject& point);

private:
    struct Cast {
        engine::Vec3 at;
        engine::Ref<engine::GameObject> first;  // empty when the line met nothing
    };
    engine::Vec3 from_;
    std::array<Cast, 3> casts_{};
    size_t count_ = 0;
};

class HunterSight : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> myTransform;  // origin of the lines and of the range
    engine::Ref<engine::GameObject> target;       // the central point on the player
    bool seePlayer = false;
    engine::Ref<engine::GameObject> targetR;
    bool seePlayerR = false;
    engine::Ref<engine::GameObject> targetL;
    bool seePlayerL = false;
    engine::Ref<engine::Component> cam;
    float seeRange = 0.0f;        // against the squared distance
    float SeeAngle = 0.0f;        // degrees either side of the eye's forward direction
    bool notTouchPlayer = false;  // the player is locked in the start room
    engine::Ref<engine::GameObject> cellardoor;

    void PlayerhideShadow();
    void PlayerUnhideShadow();

    // The fields above and the shadow operations, for an eye's describe().
    template <class T>
    static void describeShared(engine::Schema<T>& s);

protected:
    void start() override;
    void update() override;

    // The hunter whose seen flag this eye writes.
    virtual HunterBlackboard& hunter() const = 0;
    // Whether the player counts as inside the view cone this frame; one answer serves all three lines.
    virtual bool lookInCone() const = 0;
    // The angle between the eye's forward direction and the direction to `point` is within SeeAngle.
    bool withinCone(const engine::GameObject& point) const;

private:
    void difficultySight();
    // One side point's line: it sets or clears its own flag and, in the cone, the hunter's.
    void sideLine(HunterBlackboard& brain, SightLines& lines, const engine::Vec3& origin,
                  const engine::GameObject& point, bool& own, bool other1, bool other2, bool inCone);
    bool blinded() const;
};

template <class T>
void HunterSight::describeShared(engine::Schema<T>& s) {
    using E = HunterSight;
    s.field("myTransform", &E::myTransform)
        .field("target", &E::target)
        .field("seePlayer", &E::seePlayer)
        .field("targetR", &E::targetR)
        .field("seePlayerR", &E::seePlayerR)
        .field("targetL", &E::targetL)
        .field("seePlayerL", &E::seePlayerL)
        .field("seeRange", &E::seeRange)
        .field("SeeAngle", &E::SeeAngle)
        .field("notTouchPlayer", &E::notTouchPlayer)
        .field("cellardoor", &E::cellardoor)
        .op("PlayerhideShadow", &E::PlayerhideShadow)
        .op("PlayerUnhideShadow", &E::PlayerUnhideShadow);
}

}  // namespace game
