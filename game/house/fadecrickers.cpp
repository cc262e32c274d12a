/*
 * A routine begun at start sets startFade after its wait, and from then on update raises the
 * source's volume by 0.2 per second, which is 5 s from silence to 1.0.
 */
#include "game/house/fadecrickers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"

void fadecrickers::describe(engine::Schema<fadecrickers>& s) {
    s.field("volume", &fadecrickers::volume).field("startFade", &fadecrickers::startFade);
}

void fadecrickers::start() {
    startRoutine(waitForCrickets());
}

engine::Routine fadecrickers::waitForCrickets() {
    co_await engine::seconds(7.0f);
    startFade = true;
}

void fadecrickers::update() {
    if (startFade) get<engine::AudioSource>()->volume += 0.2f * engine::time().deltaTime();
}

ENGINE_REGISTER(fadecrickers);
