/*
 * The player's touch plays the lock's clip and sound, lets him pass through it and starts the
 * routine that destroys the object.
 */
#include "game/house/moveTunnellock.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/DeviceVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kMoveTunnellockGoneAfter = 20.0f;
}

void moveTunnellock::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || LockMoved) return;
    // Set at once, so a second touch cannot replay the clip or start another removal.
    LockMoved = true;
    get<engine::Animation>()->play(game::devices::clips::kTunnelLock);
    get<engine::AudioSource>()->playOneShot(ObjectLjud);
    // Covers each collider on the object, since one left out would still block him while the clip
    // runs.
    for (auto& own : gameObject().getAll<engine::Collider>()) engine::physics::ignoreCollision(*own, other);
    startRoutine(removeLock());
}

engine::Routine moveTunnellock::removeLock() {
    co_await engine::seconds(kMoveTunnellockGoneAfter);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(moveTunnellock);
