/*
 * Fits the shared HunterRecovery logic to the old man. A constant profile tells the base which
 * fields hold his object, body, start points and flags, and the overridden hooks add what concerns
 * him in particular: his guns, his sleep and his shooting. His stun latch lives in EnemyAIGrandpa
 * and is reached through him().
 */
#include "game/hunters/granpaRestartReal.h"

#include "game/hunters/EnemyAIGrandpa.h"
#include "game/shared/Vocabulary.h"

namespace {

using game::managerField;
using G = granpaRestartReal;

// The fields are named by member pointer, so the profile holds no state of its own. The table's
// entries run from 1 to 4 like the start points: a roll of 3 has {3, 1, 4, 3}, so on the second
// floor it gives start point 4.
const game::RecoveryProfile kGranpaRestartRealProfile{
    .hunter = managerField(&G::Grandpa),
    .body = managerField(&G::GrandpaBody),
    .startPos = {managerField(&G::GrandpaStartPos1), managerField(&G::GrandpaStartPos2),
                 managerField(&G::GrandpaStartPos3), managerField(&G::GrandpaStartPos4)},
    .ragdollSpawn = managerField(&G::granpaRagdollSpawn),
    .isStunned = managerField(&G::GranpaIsStunned),
    // Rolls 1 to 4; in each, the cellar, first, second and third floor.
    .startPointByRoll = {{{1, 1, 1, 3}, {2, 2, 3, 4}, {3, 1, 4, 3}, {4, 2, 3, 4}}},
};

}  // namespace

void granpaRestartReal::describe(engine::Schema<granpaRestartReal>& s) {
    describeShared(s);
    s.field("Grandpa", &G::Grandpa)
        .field("GrandpaBody", &G::GrandpaBody)
        .field("GrandpaStartPos1", &G::GrandpaStartPos1)
        .field("GrandpaStartPos2", &G::GrandpaStartPos2)
        .field("GrandpaStartPos3", &G::GrandpaStartPos3)
        .field("GrandpaStartPos4", &G::GrandpaStartPos4)
        .field("granpaRagdollSpawn", &G::granpaRagdollSpawn)
        .field("GranpaIsStunned", &G::GranpaIsStunned)
        .field("granpaHoldWeapon", &G::granpaHoldWeapon)
        .field("GrandpaShotgun", &G::GrandpaShotgun)
        .field("GrandpaSleepShotgun", &G::GrandpaSleepShotgun);
}

const game::RecoveryProfile& granpaRestartReal::profile() const {
    return kGranpaRestartRealProfile;
}

// Looks the component up at each call and does not test the result, so Grandpa must be set and
// carry an EnemyAIGrandpa before a hook that uses it runs.
EnemyAIGrandpa& granpaRestartReal::him() const {
    return *Grandpa->get<EnemyAIGrandpa>();
}

// Returns a reference, so a write through it lands in the hunter's own flag. GranpaIsStunned on
// this manager is a separate flag, which the profile names.
bool& granpaRestartReal::stunLatch() {
    return him().granpaIsStunned;
}

// He starts every game armed.
void granpaRestartReal::beforeFirstFrame() {
    granpaHoldWeapon = true;
}

// While he holds the weapon both guns stay as they are; once he has lost it, neither the one in
// his hands nor the one on the sofa may show.
void granpaRestartReal::afterKnockOutWait() {
    if (granpaHoldWeapon) return;
    GrandpaShotgun->setActive(false);
    GrandpaSleepShotgun->setActive(false);
}

// His stun let the player take the gun from his hands; now he holds on to it again.
void granpaRestartReal::stunEnded() {
    GrandpaShotgun->tag = game::tags::kGranpa;
}

// Clears the sleep flag and the bed timer together, so that no earlier sleep is carried over.
void granpaRestartReal::hunterEnabled() {
    him().timerBed = 0.0f;
    him().granpaSleeping = false;
}

void granpaRestartReal::hunterReset() {
    him().granpaWillShoot = false;
}

// Sets the gun's tag as stunEnded does, so that a reset which cuts a stun short also leaves the
// gun tagged as his.
void granpaRestartReal::managerReset() {
    GranpaIsStunned = false;
    GrandpaShotgun->tag = game::tags::kGranpa;
}

ENGINE_REGISTER(granpaRestartReal);
