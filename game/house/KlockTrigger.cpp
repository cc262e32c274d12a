/*
 * Answers one named door entering the trigger with three steps in order: the bell's animation, its
 * sound, and switching callHexina on. Nothing here switches callHexina off again.
 */
#include "game/house/KlockTrigger.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/house/PropVocabulary.h"
#include "game/shared/guardedStep.h"

void KlockTrigger::describe(engine::Schema<KlockTrigger>& s) {
    s.field("klocka", &KlockTrigger::klocka)
        .field("klockaSound", &KlockTrigger::klockaSound)
        .field("callHexina", &KlockTrigger::callHexina);
}

void KlockTrigger::onTriggerEnter(engine::Collider& other) {
    // The door is known by its object name alone, so renaming it in the scene would silence the
    // bell.
    if (other.gameObject().name != game::props::names::kSubwayShopDoor) return;
    game::guardedStep(*this, "onTriggerEnter: klocka",
                      [this] { klocka->get<engine::Animation>()->play(game::props::clips::kShopBell); });
    // The audio source is taken from the trigger's own object, not from klocka.
    game::guardedStep(*this, "onTriggerEnter: klockaSound",
                      [this] { get<engine::AudioSource>()->playOneShot(klockaSound); });
    game::switchGuarded(*this, "onTriggerEnter: callHexina", callHexina, true);
}

ENGINE_REGISTER(KlockTrigger);
