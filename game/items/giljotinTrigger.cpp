/*
 * Runs one routine for each collider that enters, and only a blade gets past its first check. The
 * blade disarms the lever, splits a coconut if one is in place, alerts the hunter and hands over a
 * new noise marker. The lever gets its tag back after the last wait.
 */
#include "game/items/giljotinTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/house/DoorVocabulary.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void giljotinTrigger::onTriggerEnter(engine::Collider& other) {
    // Each blade that arrives runs its own sequence, side by side with one still waiting.
    startRoutine(bladeDown(engine::Ref<engine::Collider>(&other)));
}

engine::Routine giljotinTrigger::bladeDown(engine::Ref<engine::Collider> other) {
    if (!other->gameObject().compareTag(game::tags::kGiljotinKlinga)) co_return;
    // The lever's tag is its state: until it is restored below, nothing that looks for the lever
    // by its own tag will match it.
    game::guardedStep(*this, "blade: lever", [&] { spak->tag = game::tags::kUntagged; });
    // Only the split depends on the coconut; an empty guillotine still raises the alert and leaves
    // the marker.
    if (coconutInPlace) {
        game::switchGuarded(*this, "blade: coconut", coconut, false);
        game::switchGuarded(*this, "blade: split coconut", deladCoconut, true);
        game::switchGuarded(*this, "blade: key", keyShow, true);
        // Uses the coconut up, so the next blade does not replay the split.
        coconutInPlace = false;
        game::guardedStep(*this, "blade: sound",
                          [&] { get<engine::AudioSource>()->playOneShot(ObjectLjud); });
    }
    // Her safe timer's latch is left as it is.
    game::guardedStep(*this, "blade: Hexina",
                      [&] { game::writeAlert(*game::hunterBelow(Hexina), game::kAlertKeepingLatch); });
    // Declared outside the step because it is awaited afterwards, and a co_await inside the lambda
    // would belong to the lambda, not to this routine.
    game::Handover handover;
    game::guardedStep(*this, "blade: marker", [&] {
        static_cast<void>(*spawnObject);  // an unset template is named in the log, not just skipped
        handover = game::renameHandover(spawnObject, game::names::kHexinaNoiseMarker, spawnPlace->transform(),
                                        game::OnlyOld::Clear);
    });
    co_await game::finishHandover(std::move(handover));
    // Counted from the end of the handover, not from the blade's arrival.
    co_await engine::seconds(1.6f);
    game::guardedStep(*this, "blade: lever", [&] { spak->tag = game::doors::tags::kGiljotinSpak; });
}

void giljotinTrigger::describe(engine::Schema<giljotinTrigger>& s) {
    s.field("coconut", &giljotinTrigger::coconut)
        .field("deladCoconut", &giljotinTrigger::deladCoconut)
        .field("keyShow", &giljotinTrigger::keyShow)
        .field("coconutInPlace", &giljotinTrigger::coconutInPlace)
        .field("spak", &giljotinTrigger::spak)
        .field("Hexina", &giljotinTrigger::Hexina)
        .field("spawnObject", &giljotinTrigger::spawnObject)
        .field("spawnPlace", &giljotinTrigger::spawnPlace)
        .field("ObjectLjud", &giljotinTrigger::ObjectLjud);
}

ENGINE_REGISTER(giljotinTrigger);
