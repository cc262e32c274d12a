/*
 * Lets the subway train, on entering this trigger, play the gate's opening clip and then switch on
 * the crash sparks.
 */
#include "game/days/TrainHitGateTrigger.h"

#include "engine/animation/Animation.h"
#include "game/days/EndingVocabulary.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void TrainHitGateTrigger::onTriggerEnter(engine::Collider& other) {
    // The match is by exact object name, so renaming the train stops both steps.
    if (other.gameObject().name != game::names::kSubwayTrain) return;
    game::guardedStep(*this, "onTriggerEnter: gate",
                      [this] { get<engine::Animation>()->play(game::ending::clips::kSubwayGatesOpen); });
    game::switchGuarded(*this, "onTriggerEnter: Crash_Gnistor", Crash_Gnistor, true);
}

ENGINE_REGISTER(TrainHitGateTrigger);
