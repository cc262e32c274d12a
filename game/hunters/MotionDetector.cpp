/*
 * Turns the player's entry into one run of the alarm. onTriggerEnter() sets detectingPlayer,
 * starts LampBlink() and places the noise-making copy; LampBlink() clears the flag at its end, and
 * entries before that are ignored.
 */
#include "game/hunters/MotionDetector.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/render/Renderer.h"
#include "game/shared/Vocabulary.h"

void MotionDetector::describe(engine::Schema<MotionDetector>& s) {
    s.field("NoiceObject", &MotionDetector::NoiceObject)
        .field("NoiceSP", &MotionDetector::NoiceSP)
        .field("Lamp", &MotionDetector::Lamp)
        .field("detectingPlayer", &MotionDetector::detectingPlayer)
        .field("alarmLjud", &MotionDetector::alarmLjud);
}

void MotionDetector::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || detectingPlayer) return;
    detectingPlayer = true;
    startRoutine(LampBlink());
    // No alert of its own: the copy makes the noise.
    engine::instantiate(NoiceObject, NoiceSP->transform().position(), NoiceSP->transform().rotation());
}

void MotionDetector::lamp(bool red) {
    Lamp->get<engine::Renderer>()->material.setColor(
        "_Color", red ? engine::Color{1.0f, 0.0f, 0.0f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

engine::Routine MotionDetector::LampBlink() {
    // Red and white by turns, half a second each; the alarm with the first five reds.
    for (int step = 0; step < 15; ++step) {
        // Even steps are red, so the 15 steps hold eight reds. Those below 10 are steps 0, 2, 4, 6
        // and 8, which sound the alarm at 0, 1, 2, 3 and 4 s.
        const bool red = step % 2 == 0;
        lamp(red);
        if (red && step < 10) get<engine::AudioSource>()->playOneShot(alarmLjud);
        co_await engine::seconds(0.5f);
    }
    // The last step, 14, is red, so the lamp has to be turned white here.
    lamp(false);
    detectingPlayer = false;
}

ENGINE_REGISTER(MotionDetector);
