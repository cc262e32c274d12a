#include "game/player/FootstepScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"

void FootstepScript::walk() {
    startWalking = true;
}

void FootstepScript::stopwalk() {
    step = false;
    startWalking = false;
    // A step still waiting must not end early and start a second one beside the next walk's.
    if (stepRoutine_) stopRoutine(stepRoutine_);
    stepRoutine_ = 0;
    get<engine::AudioSource>()->stop();
}

// Switching the object off drops the step's wait, so nothing would clear `step` again and the
// script would stay silent for good. A step cut short here is simply over; stopping it also keeps a
// merely disabled component from running an old wait beside the next one.
void FootstepScript::onDisable() {
    if (!stepRoutine_) return;
    stopRoutine(stepRoutine_);
    stepRoutine_ = 0;
    step = false;
}

void FootstepScript::update() {
    if (!startWalking || step) return;
    step = true;
    stepRoutine_ = startRoutine(Playerwalk());
}

engine::Routine FootstepScript::Playerwalk() {
    auto src = get<engine::AudioSource>();
    if (footstepConcrete.empty()) {
        engine::logError(gameObject().path() + "#FootstepScript: footstepConcrete has no clips");
    } else {
        const int i = engine::random().range(0, static_cast<int>(footstepConcrete.size()));
        src->clip = footstepConcrete[static_cast<size_t>(i)];
        src->volume = 1.0f;
        src->play();
    }
    co_await engine::seconds(audioStepLengthWalk);
    step = false;
    stepRoutine_ = 0;
}

void FootstepScript::describe(engine::Schema<FootstepScript>& s) {
    s.field("footstepConcrete", &FootstepScript::footstepConcrete)
        .field("step", &FootstepScript::step)
        .field("startWalking", &FootstepScript::startWalking)
        .field("audioStepLengthWalk", &FootstepScript::audioStepLengthWalk);
    s.op("walk", &FootstepScript::walk).op("stopwalk", &FootstepScript::stopwalk);
}

ENGINE_REGISTER(FootstepScript);
