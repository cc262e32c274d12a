#include "game/house/disableClockSound.h"

#include "game/house/PropVocabulary.h"

void disableClockSound::describe(engine::Schema<disableClockSound>& s) {
    s.field("clock", &disableClockSound::clock);
}

void disableClockSound::onEnable() {
    startRoutine(retag());
}

// Switching the object off within the wait drops the step, so the clock keeps its tag.
engine::Routine disableClockSound::retag() {
    co_await engine::seconds(2.0f);
    clock->tag = game::props::tags::kBackyardClock;
    gameObject().setActive(false);
}

ENGINE_REGISTER(disableClockSound);
