/*
 * Handles a click on the remote's button according to the playerNearDoorLock flag of the lock's
 * trigger. Near the lock, it latches doorUnlocked, retags the door, swaps the closed lock for the
 * open one and turns the lamp green. Otherwise it shows the hint and starts the hint's timer,
 * which lives in remoteTextScript.
 */
#include "game/items/UseRemote.h"

#include "game/items/remoteLocktrigger.h"
#include "game/items/remoteTextScript.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr engine::Color kUseRemoteGreen{0, 1, 0, 1};

}  // namespace

void UseRemote::start() {
    btn1->onClick.addListener(*this, &UseRemote::TaskOnClick);
}

void UseRemote::TaskOnClick() {
    // Once the lock is open a click does nothing at all, so the hint cannot appear any more
    // either.
    if (doorUnlocked) return;
    // The flag is read only at the moment of the click: a player who comes closer afterwards has
    // to click again.
    if (doorLock->get<remoteLocktrigger>()->playerNearDoorLock) {
        doorUnlocked = true;
        game::guardedStep(*this, "TaskOnClick: door", [&] { door->tag = game::tags::kSmallDoorClosed; });
        game::switchGuarded(*this, "TaskOnClick: open lock", doorLockOpen, true);
        game::switchGuarded(*this, "TaskOnClick: closed lock", doorLockClosed, false);
        game::switchGuarded(*this, "TaskOnClick: lock collider", doorLockCollider, false);
        game::switchGuarded(*this, "TaskOnClick: lock sound", lockSound, true);
        game::guardedStep(*this, "TaskOnClick: lamp",
                          [&] { lamp->material.setColor("_Color", kUseRemoteGreen); });
        return;
    }
    game::switchGuarded(*this, "TaskOnClick: hint", needToGetCloserText, true);
    game::guardedStep(*this, "TaskOnClick: hint timer", [&] {
        auto hint = remoteTextHolder->get<remoteTextScript>();
        // Zeroed on each click from afar, so time counted for an earlier click does not shorten
        // this showing.
        hint->textTimer = 0.0f;
        hint->textTimerOnOff = true;
    });
}

void UseRemote::describe(engine::Schema<UseRemote>& s) {
    s.field("btn1", &UseRemote::btn1)
        .field("doorLock", &UseRemote::doorLock)
        .field("lamp", &UseRemote::lamp)
        .field("doorLockCollider", &UseRemote::doorLockCollider)
        .field("lockSound", &UseRemote::lockSound)
        .field("door", &UseRemote::door)
        .field("doorLockOpen", &UseRemote::doorLockOpen)
        .field("doorLockClosed", &UseRemote::doorLockClosed)
        .field("needToGetCloserText", &UseRemote::needToGetCloserText)
        .field("remoteTextHolder", &UseRemote::remoteTextHolder)
        .field("doorUnlocked", &UseRemote::doorUnlocked)
        .op("TaskOnClick", &UseRemote::TaskOnClick);
}

ENGINE_REGISTER(UseRemote);
