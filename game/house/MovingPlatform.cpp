/*
 * Moves the platform in fixed steps towards current_target, and once there waits until the next
 * stop is due. fixedUpdate() chooses between the two by comparing positions, move() stamps the
 * arrival time and updateTarget() measures the wait from it. The sound goes on at a departure and
 * off at an arrival. The player is made a child of the platform while he touches its trigger,
 * which is what carries him.
 */
#include "game/house/MovingPlatform.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void MovingPlatform::describe(engine::Schema<MovingPlatform>& s) {
    using M = MovingPlatform;
    s.field("points", &M::points)
        .field("point_number", &M::point_number)
        .field("current_target", &M::current_target)
        .field("tolerance", &M::tolerance)
        .field("speed", &M::speed)
        .field("delay_time", &M::delay_time)
        .field("delay_start", &M::delay_start)
        .field("automatic", &M::automatic)
        .field("soundHolder", &M::soundHolder)
        .field("soundPlaying", &M::soundPlaying);
}

void MovingPlatform::start() {
    if (points.empty()) {
        engine::logError("MovingPlatform on '" + gameObject().path() +
                         "' has no points: it stays where it is");
        return;
    }
    current_target = points.front();
    // One step's travel: the platform can never step over its stop, whatever the frame time.
    tolerance = speed * engine::time().fixedDeltaTime();
}

void MovingPlatform::fixedUpdate() {
    if (points.empty()) return;
    // The exact comparison works because move() ends a trip by setting the position to the target
    // itself.
    if (transform().position() != current_target)
        move();
    else
        updateTarget();
}

// The distance is measured before the step. At speed 3 and a step of 0.02 s both the travel and
// the tolerance are 0.06; with 0.05 left the step overshoots by 0.01, and the platform is then put
// exactly on the stop.
void MovingPlatform::move() {
    const engine::Vec3 d = current_target - transform().position();
    const float length = engine::math::magnitude(d);
    transform().translate(d / length * speed * engine::time().deltaTime(), engine::Space::World);
    if (length >= tolerance) return;
    transform().setPosition(current_target);
    delay_start = static_cast<float>(engine::time().time());
    if (soundPlaying) {
        soundPlaying = false;
        soundHolder->setActive(false);
    }
}

void MovingPlatform::updateTarget() {
    if (!automatic || engine::time().time() - delay_start <= delay_time) return;
    // Wraps after the last stop: with three points, index 2 is followed by 0.
    point_number = (point_number + 1) % static_cast<int>(points.size());
    current_target = points[static_cast<size_t>(point_number)];
    if (!soundPlaying) {
        soundPlaying = true;
        soundHolder->setActive(true);
    }
}

void MovingPlatform::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().name != game::names::kPlayer) return;
    engine::Transform& player = other.gameObject().transform();
    // This runs at each contact step, but his size is saved only while he is not yet a child of
    // the platform. Afterwards his local scale is relative to the platform and must not overwrite
    // the saved one.
    if (player.parent() != &transform()) riderScale_ = player.localScale();
    player.setParent(&transform());
}

// A fixed scale here would flatten him (its z is 0): his eye and shoot point would move with it.
void MovingPlatform::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().name != game::names::kPlayer) return;
    engine::Transform& player = other.gameObject().transform();
    // He is detached first, because the saved scale is set relative to whatever parent he has at
    // that moment.
    player.setParent(nullptr);
    player.setLocalScale(riderScale_);
}

ENGINE_REGISTER(MovingPlatform);
