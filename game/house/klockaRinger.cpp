/*
 * Polls startKlock each frame and turns a request into one chime and one swing.
 */
#include "game/house/klockaRinger.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/house/PropVocabulary.h"
#include "game/shared/guardedStep.h"

void klockaRinger::describe(engine::Schema<klockaRinger>& s) {
    s.field("startKlock", &klockaRinger::startKlock).field("klockljud", &klockaRinger::klockljud);
}

void klockaRinger::update() {
    if (!startKlock) return;
    // Cleared before the work, so a request rings once; several made before the next update merge
    // into one.
    startKlock = false;
    game::guardedStep(*this, "update: klockljud",
                      [this] { get<engine::AudioSource>()->playOneShot(klockljud); });
    get<engine::Animation>()->play(game::props::clips::kKlocka);
}

ENGINE_REGISTER(klockaRinger);
