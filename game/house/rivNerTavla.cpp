/*
 * Drops a painting once when the player enters its trigger. The entry releases and pushes the
 * body, plays the sound and starts destroyObject, which switches on the noise object and later
 * removes the painting.
 */
#include "game/house/rivNerTavla.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void rivNerTavla::describe(engine::Schema<rivNerTavla>& s) {
    s.field("pushPower", &rivNerTavla::pushPower)
        .field("rb", &rivNerTavla::rb)
        .optional("its own body, found at start")
        .field("pushSound", &rivNerTavla::pushSound)
        .field("havePushed", &rivNerTavla::havePushed)
        .field("noiceTrigger", &rivNerTavla::noiceTrigger);
}

void rivNerTavla::start() {
    rb = get<engine::Rigidbody>();
}

void rivNerTavla::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || havePushed) return;
    // Latched before any effect, so a second entry cannot push again or start a second routine.
    havePushed = true;
    game::guardedStep(*this, "onTriggerEnter: rb", [this] {
        // Released before the push, because a kinematic body does not respond to forces.
        get<engine::Rigidbody>()->isKinematic = false;
        rb->addForce(-transform().up() * pushPower, engine::ForceMode::Force);
    });
    game::guardedStep(*this, "onTriggerEnter: pushSound",
                      [this] { get<engine::AudioSource>()->playOneShot(pushSound); });
    startRoutine(destroyObject());
}

engine::Routine rivNerTavla::destroyObject() {
    co_await engine::seconds(0.5f);
    game::switchGuarded(*this, "destroyObject: noiceTrigger", noiceTrigger, true);
    co_await engine::seconds(30.0f);
    // Reached 0.5 + 30 = 30.5 seconds after the push.
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(rivNerTavla);
