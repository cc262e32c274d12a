/*
 * Unlocks the steel door from either of two inputs: the doorUnlocked flag, polled each frame, or a
 * collider with the arrow tag entering the trigger. Both lead to unlock(), which retags the door,
 * plays the lock's animations and sound, and starts the routine that destroys this object.
 */
#include "game/items/SkjutplattaDoor.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void SkjutplattaDoor::update() {
    if (!doorUnlocked) return;
    // The flag is a request, not a state: it is cleared here so that one request gives one unlock.
    doorUnlocked = false;
    unlock();
}

void SkjutplattaDoor::onTriggerEnter(engine::Collider& other) {
    // The latch keeps a second arrow from replaying the unlock before the object is gone.
    if (!other.gameObject().compareTag(game::tags::kArrow) || doorUnlockedArrow) return;
    doorUnlockedArrow = true;
    unlock();
}

void SkjutplattaDoor::unlock() {
    game::guardedStep(*this, "unlock: steel door", [&] { steelDoor->tag = game::tags::kInnerDoorClosedC; });
    game::guardedStep(*this, "unlock: lock part 1",
                      [&] { lockDel1->get<engine::Animation>()->play(game::clips::kSkjutPlatta); });
    game::guardedStep(*this, "unlock: lock part 2",
                      [&] { lockDel2->get<engine::Animation>()->play(game::clips::kSkjutPlattaDel1); });
    game::guardedStep(*this, "unlock: sound", [&] { get<engine::AudioSource>()->playOneShot(unlockLjud); });
    startRoutine(removeTarget());
}

engine::Routine SkjutplattaDoor::removeTarget() {
    // The sound plays from this object's own source, so the wait gives it time to be heard.
    co_await engine::seconds(1.0f);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

void SkjutplattaDoor::describe(engine::Schema<SkjutplattaDoor>& s) {
    s.field("doorUnlocked", &SkjutplattaDoor::doorUnlocked)
        .field("doorUnlockedArrow", &SkjutplattaDoor::doorUnlockedArrow)
        .field("steelDoor", &SkjutplattaDoor::steelDoor)
        .field("lockDel1", &SkjutplattaDoor::lockDel1)
        .field("lockDel2", &SkjutplattaDoor::lockDel2)
        .field("unlockLjud", &SkjutplattaDoor::unlockLjud);
}

ENGINE_REGISTER(SkjutplattaDoor);
