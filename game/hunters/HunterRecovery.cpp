/*
 * Carries a hunter from knock-out to respawn and times its stuns. hunterKnockedOut raises the
 * profile's wait flag; knockOutWait runs that wait out, loads timerCount through setTime2 and arms
 * startTimer2; countdown takes timerCount below zero and calls respawn, which moves the hunter and
 * clears its chase through noArrow. The haveFinishedSpawn latch ties the ends together: the wait
 * opens it, respawn closes it. With playerDead set the respawn comes without waiting for zero, and
 * a won game holds it back.
 */
#include "game/hunters/HunterRecovery.h"

#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/days/CheckExitDoors.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/SettingsKeys.h"

namespace game {

namespace {

// Read anew at each use, so a changed setting also applies to a wait or stun already running.
int difficulty() {
    return engine::settings().getInt(keys::kDifficulty);
}

}  // namespace

// Loads the countdown without arming it. The respawn test is timerCount < 0, so a start at 0 is
// over on the first counted frame in which time has passed.
void HunterRecovery::setTime() {
    switch (difficulty()) {
        case 0:
            timerCount = 90.0f;
            break;
        case 1:
            timerCount = 30.0f;
            break;
        case 2:
        case 3:
            timerCount = 0.0f;
            break;
        default:
            break;
    }
}

void HunterRecovery::setTime2() {
    switch (difficulty()) {
        case 0:
            timerCount = 120.0f;
            break;
        case 1:
            timerCount = 60.0f;
            break;
        case 2:
            timerCount = 30.0f;
            break;
        case 3:
            timerCount = 15.0f;
            break;
        default:
            break;  // practice keeps whatever the countdown holds
    }
}

// A further knock-out during the wait does not restart it, since RagdolltimerCount is left alone;
// a further stun does start its count over.
void HunterRecovery::hunterKnockedOut() {
    this->*profile().ragdollSpawn = true;
}

void HunterRecovery::hunterStunned() {
    this->*profile().isStunned = true;
    stunnedTimer = 0.0f;
}

HunterBlackboard& HunterRecovery::hunter() const {
    return *(this->*profile().hunter)->get<HunterBlackboard>();
}

void HunterRecovery::start() {
    beforeFirstFrame();
    playerOnCellarFloor = true;
}

void HunterRecovery::update() {
    knockOutWait();
    afterKnockOutWait();
    countdown(startTimer);
    countdown(startTimer2);
    countStun();
}

bool HunterRecovery::playerWon() const {
    return gameController->getKept(exitDoors_)->playerWon;
}

void HunterRecovery::knockOutWait() {
    bool& waiting = this->*profile().ragdollSpawn;
    if (!waiting || playerDead || playerWon()) return;
    RagdolltimerCount += engine::time().deltaTime();
    // On difficulty 3 the 15 s here and the 15 s from setTime2 put the respawn about 30 s after
    // the knock-out.
    const float limit = difficulty() == 3 ? 15.0f : afterFadeStartTimer;
    if (RagdolltimerCount > limit) {
        setTime2();
        // The last respawn left the latch closed; unless it is opened here, the countdown would
        // pass zero without a respawn.
        haveFinishedSpawn = false;
        startTimer2 = true;
        waiting = false;
        RagdolltimerCount = 0.0f;
    }
}

// playerDead runs this even when unarmed. Both countdowns draw on the same timerCount, so when
// both run, a frame of 0.02 s takes 0.04 s off it.
void HunterRecovery::countdown(bool& armed) {
    if (!armed && !playerDead && !playerWon()) return;
    timerCount -= engine::time().deltaTime();
    // The latch, not the countdown, keeps a second respawn from following in the same frame.
    if ((timerCount < 0.0f || playerDead) && !playerWon() && !haveFinishedSpawn) {
        armed = false;
        respawn();
    }
}

void HunterRecovery::respawn() {
    const RecoveryProfile& p = profile();
    auto& hunterObject = this->*p.hunter;
    hunterObject->setActive(false);
    haveFinishedSpawn = true;

    const int roll = engine::random().range(1, 5);
    RandomNR = static_cast<float>(roll);
    // On the fourth floor no flag is set and the hunter gets up where it fell.
    for (size_t floor = 0; floor < kFloorFlags.size(); ++floor) {
        // The first flag set wins, cellar before the others. With a roll of 3 and only the
        // first-floor flag set, row 2, column 1 is read; a 4 there means startPos[3].
        if (!(this->*kFloorFlags[floor])) continue;
        const int point = p.startPointByRoll[roll - 1][floor];
        hunterObject->transform().setPosition((this->*p.startPos[point - 1])->transform().position());
        break;
    }

    hunterObject->setActive(true);
    (this->*p.body)->setActive(true);
    noArrow();
}

// playerDead and the latch must be reset together: an open latch with playerDead still true would
// respawn the hunter again at the next countdown.
void HunterRecovery::newDay() {
    startTimer2 = false;
    playerDead = false;
    haveFinishedSpawn = false;
}

void HunterRecovery::noArrow() {
    HunterBlackboard& h = hunter();
    h.hitByGun = false;
    h.ragdollSpawn = false;
    h.huntPlayer = false;
    h.hexinaIsFollow = false;
    h.seePlayer = false;
    h.waypointStop = true;  // back on her feet, she starts with a wait
    h.hexinaHearObject = false;
    h.setEnabled(true);
    hunterEnabled();
    h.disableOnlyHeadFollow();
    h.getStunned = false;
    stunLatch() = false;
    h.playerHaveTeddy = false;
    h.safeTimer = 100.0f;
    h.navComponent->speed = 2.0f;
    hunterReset();

    RagdolltimerCount = 0.0f;
    this->*profile().ragdollSpawn = false;
    starsStunned->setActive(false);
    managerReset();
    // setTime2 overwrites this on difficulties 0 to 3. In practice it writes nothing, so the next
    // knock-out goes on from what is left of these 30 s.
    timerCount = 30.0f;
}

void HunterRecovery::countStun() {
    if (!(this->*profile().isStunned)) return;
    // A knock-out, a capture, the end of a day or an escape outweighs the stun.
    if (hunter().ragdollSpawn || playerDead || playerWon()) {
        endStun(false);
        return;
    }
    stunnedTimer += engine::time().deltaTime();
    starsStunned->setActive(true);
    float limit = 0.0f;
    switch (difficulty()) {
        case 0:
            limit = 60.0f;
            break;
        case 1:
            limit = 25.0f;
            break;
        case 2:
            limit = 10.0f;
            break;
        case 3:
            limit = 5.0f;
            break;
        default:
            return;  // in practice a stun lasts until something else ends it
    }
    if (stunnedTimer > limit) endStun(true);
}

void HunterRecovery::endStun(bool byTime) {
    HunterBlackboard& h = hunter();
    stunnedTimer = 0.0f;
    this->*profile().isStunned = false;
    h.getStunned = false;
    stunLatch() = false;
    // Only a stun that ran its full time drops the chase; one cut short leaves both flags to
    // whatever outweighed it.
    if (byTime) {
        h.huntPlayer = false;
        h.hexinaIsFollow = false;
    }
    starsStunned->setActive(false);
    stunEnded();
}

}  // namespace game
