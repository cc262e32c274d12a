/*
 * On the player's touch, hands the part over to physics and schedules its removal 30 seconds
 * later.
 */
#include "game/house/carbumberTrigger.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kLiesFor = 30.0f;
}

void carbumberTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    get<engine::Rigidbody>()->isKinematic = false;
    // Detached, the part no longer follows its former parent's movement.
    transform().setParent(nullptr);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()), kLiesFor);
}

ENGINE_REGISTER(carbumberTrigger);
