/*
 * Plays a one-shot splash when the player enters, then switches its own object off a second later.
 * ljudSpelats blocks repeats during that second and is cleared before the switch-off, so the
 * trigger can fire again once reactivated.
 */
#include "game/house/plaskLjudTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void plaskLjudTrigger::describe(engine::Schema<plaskLjudTrigger>& s) {
    s.field("ljudSpelats", &plaskLjudTrigger::ljudSpelats).field("plaskljud", &plaskLjudTrigger::plaskljud);
}

void plaskLjudTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || ljudSpelats) return;
    ljudSpelats = true;
    get<engine::AudioSource>()->playOneShot(plaskljud);
    startRoutine(splashed());
}

engine::Routine plaskLjudTrigger::splashed() {
    co_await engine::seconds(1.0f);
    ljudSpelats = false;
    gameObject().setActive(false);
}

ENGINE_REGISTER(plaskLjudTrigger);
