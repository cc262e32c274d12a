/*
 * Runs the nest spider from a set of flags that its own timers and other behaviours set. Each
 * frame update() turns the flags into movement toward the player, the food plate, the waiting
 * point or the nest, and counts down meals, retreats and the time after death. attack() leads
 * through playerDead() into a routine that holds the bite, moves the spider and finally calls
 * releaseBite() and backInNest(). Death cuts that short and releases the player itself. What a
 * bite takes is recorded in biteHoldsHer_ and biteHidCrouch_, so the release gives back no more
 * than that.
 */
#include "game/hunters/spiderControll.h"

#include <utility>

#include "engine/core/Api.h"
#include "game/days/PlayerFreeze.h"
#include "game/days/TrapHold.h"
#include "game/hunters/CreatureSteps.h"
#include "game/hunters/CreatureVocabulary.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/hunters/spiderSoundEffects.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/playerCrawl.h"
#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
namespace creatureClips = game::creatures::clips;
using game::guardedStep;
using game::switchGuarded;

// Feeding uses this fixed pace; the other walks use the spiderSpeed field.
constexpr float kFoodSpeed = 10.0f;
constexpr float kMealTime = 10.0f;
constexpr float kBackoffTime = 7.0f;
constexpr float kBeforePlace = 1.0f;
// Follows the one second of kBeforePlace, so a bite lasts about 8 seconds in all.
constexpr float kAtPlayerPoint = 7.0f;
// The standing walk, as the crouch button gives it back.
constexpr float kWalkForward = 6.0f;
constexpr float kWalkBackward = 4.0f;
constexpr float kWalkSideways = 6.0f;

// The freeze trap's countdown holds him.
bool frozen() {
    // With no game controller, or none carrying a PlayerFreeze, he counts as not frozen.
    auto controller = engine::find(game::names::kGameController);
    auto freeze = controller ? controller->get<PlayerFreeze>() : engine::Ref<PlayerFreeze>();
    return freeze && freeze->playerStuckTimer;
}

void placeAt(const engine::Ref<engine::GameObject>& what, const engine::Ref<engine::GameObject>& at) {
    const auto& t = at->transform();
    what->transform().setPositionAndRotation(t.position(), t.rotation());
}
}  // namespace

void spiderControll::describe(engine::Schema<spiderControll>& s) {
    using T = spiderControll;
    s.field("spiderDead", &T::spiderDead)
        .field("spiderInNest", &T::spiderInNest)
        .field("huntPlayer", &T::huntPlayer)
        .field("playerCaught", &T::playerCaught)
        .field("foodTime", &T::foodTime)
        .field("spiderStartEat", &T::spiderStartEat)
        .field("spiderResetNow", &T::spiderResetNow)
        .field("spiderBackoff", &T::spiderBackoff)
        .field("spiderRunToNest", &T::spiderRunToNest)
        .field("SpiderBitePlayer", &T::SpiderBitePlayer)
        .field("soundSeePlayed", &T::soundSeePlayed)
        .field("soundAttackPlayed", &T::soundAttackPlayed)
        .field("spiderDeadTimer", &T::spiderDeadTimer)
        .field("spiderEatTimer", &T::spiderEatTimer)
        .field("beforeBackToNestTimer", &T::beforeBackToNestTimer)
        .field("spiderSpeed", &T::spiderSpeed)
        .field("damping", &T::damping)
        .field("spider2AnimHolder", &T::spider2AnimHolder)
        .field("spiderParent", &T::spiderParent)
        .field("spiderStartPosition", &T::spiderStartPosition)
        .field("spiderPlayerPosition", &T::spiderPlayerPosition)
        .field("spiderNestPosition", &T::spiderNestPosition)
        .field("spiderNotHuntPosition", &T::spiderNotHuntPosition)
        .field("PlayerPos", &T::PlayerPos)
        .field("FoodPlate", &T::FoodPlate)
        .field("Hexina", &T::Hexina)
        .field("foodCollider", &T::foodCollider)
        .field("playerCollider", &T::playerCollider)
        .field("spiderTrigger2", &T::spiderTrigger2)
        .field("inactivateSpider", &T::inactivateSpider)
        .field("inactivateSpiderTrigger", &T::inactivateSpiderTrigger)
        .field("leavetrigger", &T::leavetrigger)
        .field("meatOnPlate", &T::meatOnPlate)
        .field("soundEffectHolder", &T::soundEffectHolder)
        .field("playerHukaKnapp", &T::playerHukaKnapp)
        .field("playerHukaKnappParent", &T::playerHukaKnappParent)
        .op("running", &T::running)
        .op("idle", &T::idle)
        .op("attack", &T::attack)
        .op("playerDead", &T::playerDead)
        .op("hexinaCaughtPlayer", &T::hexinaCaughtPlayer)
        .op("hexinaCaughtPlayerReset", &T::hexinaCaughtPlayerReset)
        .op("spiderIsDead", &T::spiderIsDead);
}

void spiderControll::start() {
    idle();
}

void spiderControll::running() {
    spider2AnimHolder->play(creatureClips::kWalk);
}
void spiderControll::idle() {
    spider2AnimHolder->play(creatureClips::kIdle);
}
// The animation is asked for even when playerDead() then refuses the bite.
void spiderControll::attack() {
    spider2AnimHolder->play(creatureClips::kAttack);
    playerDead();
}

// Hunting turns on the player's collider, walks to food, nest or waiting point turn on the food
// one, and death turns off both.
void spiderControll::colliders(bool food, bool player) {
    switchGuarded(*this, "foodCollider", foodCollider, food);
    switchGuarded(*this, "playerCollider", playerCollider, player);
}

// Steps along the present facing first and turns afterwards, so the path bends toward the point
// instead of snapping to it. There is no arrival test: the walk lasts until the flags that called
// for it change.
void spiderControll::walkToward(const engine::Ref<engine::GameObject>& point) {
    const float dt = engine::time().deltaTime();
    transform().translate(transform().forward() * spiderSpeed * dt, engine::Space::World);
    game::slerpTowardFlat(transform(), point->transform().position(), damping * dt);
    colliders(true, false);
    running();
}

void spiderControll::update() {
    const float dt = engine::time().deltaTime();
    if (!spiderDead) {
        // A reset in progress holds back both hunting and feeding, whatever their flags say.
        if (!spiderResetNow) {
            if (huntPlayer && !playerCaught) {
                // shootSpiderButton reads this to choose between shutting the spider in and
                // shutting it out.
                spiderInNest = false;
                transform().translate(transform().forward() * spiderSpeed * dt, engine::Space::World);
                game::slerpTowardFlat(transform(), PlayerPos->transform().position(), damping * dt);
                colliders(false, true);
                running();
                // One sound for each hunt; the latch opens again in backInNest() or on death.
                if (!soundSeePlayed) {
                    soundSeePlayed = true;
                    guardedStep(*this, "soundEffectHolder",
                                [&] { soundEffectHolder->get<spiderSoundEffects>()->spiderSeePlayer(); });
                }
            }
            if (foodTime) {
                spiderInNest = false;
                transform().translate(transform().forward() * kFoodSpeed * dt, engine::Space::World);
                // Faces the plate at once, without the gradual turn of the other walks.
                transform().lookAt(FoodPlate->transform().position());
                colliders(true, false);
                running();
            }
        }
        // Both walks wait while the spider eats, and a hunt overrides them.
        if (spiderResetNow && !spiderStartEat && !huntPlayer) walkToward(spiderNotHuntPosition);
        if (spiderRunToNest && !spiderStartEat && !huntPlayer) walkToward(spiderNestPosition);
    } else {
        // Counts down from the value set on the object; a start of 0 or less puts the body away on
        // the first update after death.
        spiderDeadTimer -= dt;
        if (spiderDeadTimer <= 0.0f) {
            switchGuarded(*this, "inactivateSpider", inactivateSpider, false);
            switchGuarded(*this, "inactivateSpiderTrigger", inactivateSpiderTrigger, false);
        }
    }
    // The nest walk was tested earlier in this update, so it begins on the frame after the meal
    // ends.
    if (spiderStartEat) {
        spiderEatTimer += dt;
        if (spiderEatTimer >= kMealTime) {
            spiderStartEat = false;
            switchGuarded(*this, "spiderTrigger2", spiderTrigger2, true);
            switchGuarded(*this, "meatOnPlate", meatOnPlate, false);
            spiderRunToNest = true;
        }
    }
    // Cleared before the next retreat, the timer gives each one the full 7 seconds.
    if (spiderBackoff) {
        beforeBackToNestTimer += dt;
        if (beforeBackToNestTimer >= kBackoffTime) {
            beforeBackToNestTimer = 0.0f;
            spiderRunToNest = true;
            spiderBackoff = false;
        }
    }
}

void spiderControll::playerDead() {
    // SpiderBitePlayer stays set until the routine ends, so repeated contact does not start a
    // second routine beside the first.
    if (spiderDead || SpiderBitePlayer) return;
    switchGuarded(*this, "bite: foodCollider", foodCollider, false);
    SpiderBitePlayer = true;
    guardedStep(*this, "bite: Hexina", [&] {
        auto her = game::hunterBelow(Hexina);
        // Noted before the flag is set: if it was already true, someone else holds it and the
        // release must leave it alone.
        biteHoldsHer_ = !her->playerGetCaught;
        her->playerGetCaught = true;
    });
    huntPlayer = false;
    guardedStep(*this, "bite: attack", [&] { spider2AnimHolder->play(creatureClips::kAttack); });
    guardedStep(*this, "bite: playerHukaKnapp", [&] { playerHukaKnapp->get<playerCrawl>()->standUp(); });
    // Remembers whether the crouch button was showing, so that one hidden beforehand is not
    // brought up by the release.
    biteHidCrouch_ = playerHukaKnappParent && playerHukaKnappParent->activeSelf();
    switchGuarded(*this, "bite: playerHukaKnappParent", playerHukaKnappParent, false);
    if (!soundAttackPlayed) {
        soundAttackPlayed = true;
        guardedStep(*this, "bite: soundEffectHolder",
                    [&] { soundEffectHolder->get<spiderSoundEffects>()->spiderAttackPlayer(); });
    }
    startRoutine(spiderToStartPos());
}

engine::Routine spiderControll::spiderToStartPos() {
    // Death can come during either wait, so it is tested again after each one; otherwise a dead
    // spider would be moved.
    if (spiderDead) co_return;
    co_await engine::seconds(kBeforePlace);
    // Killed meanwhile, it lies where it died; its death has let the player go.
    if (spiderDead) co_return;
    guardedStep(*this, "spiderToStartPos", [&] { placeAt(spiderParent, spiderPlayerPosition); });
    co_await engine::seconds(kAtPlayerPoint);
    if (spiderDead) co_return;
    guardedStep(*this, "spiderToStartPos", [&] { placeAt(spiderParent, spiderStartPosition); });
    SpiderBitePlayer = false;
    releaseBite();
    backInNest();
}

void spiderControll::releaseBite() {
    // Both notes are read and cleared before the early return, so a hold is given back at most
    // once, and a real capture cancels the claim for good.
    const bool holdsHer = std::exchange(biteHoldsHer_, false);
    const bool hidCrouch = std::exchange(biteHidCrouch_, false);
    // A real capture (or a day's end) has him now: it holds and frees him itself.
    if (PlayerPos && (game::captureRunning(PlayerPos) || PlayerPos->get<FPSControllerNEW>()->playerCaught))
        return;
    if (holdsHer)
        guardedStep(*this, "release: Hexina", [&] {
            auto her = game::hunterBelow(Hexina);
            // While she is attacking, the flag belongs to her own capture and stays set.
            if (!her->attackingPlayer) her->playerGetCaught = false;
        });
    guardedStep(*this, "release: playerHukaKnapp", [&] {
        auto crawl = playerHukaKnapp->get<playerCrawl>();
        auto controller = crawl->player->get<FPSControllerNEW>();
        // Only the bite's own stop: a trap that took him meanwhile keeps him.
        const bool stopped = controller->forwardSpeed == 0.0f && controller->backwardSpeed == 0.0f &&
                             controller->sidestepSpeed == 0.0f;
        // All three speeds must be 0. If even one is not, say forward is 6 and the others 0,
        // something else has set his pace and it is kept.
        if (stopped && !crawl->playerIsStuck && !frozen()) {
            controller->forwardSpeed = kWalkForward;
            controller->backwardSpeed = kWalkBackward;
            controller->sidestepSpeed = kWalkSideways;
        }
    });
    if (hidCrouch) switchGuarded(*this, "release: playerHukaKnappParent", playerHukaKnappParent, true);
}

// Also opens the sound latches, so the next hunt and bite are heard again.
void spiderControll::backInNest() {
    spiderInNest = true;
    soundSeePlayed = false;
    soundAttackPlayed = false;
    switchGuarded(*this, "spiderTrigger2", spiderTrigger2, false);
    switchGuarded(*this, "inactivateSpiderTrigger", inactivateSpiderTrigger, true);
    guardedStep(*this, "idle", [&] { idle(); });
}

void spiderControll::hexinaCaughtPlayer() {
    if (spiderDead) return;
    // Holds off the hunt in update() even though huntPlayer may still be set;
    // hexinaCaughtPlayerReset() clears both.
    playerCaught = true;
    guardedStep(*this, "idle", [&] { idle(); });
    SpiderBitePlayer = false;
    backInNest();
}

void spiderControll::hexinaCaughtPlayerReset() {
    guardedStep(*this, "hexinaCaughtPlayerReset", [&] { placeAt(spiderParent, spiderStartPosition); });
    huntPlayer = false;
    playerCaught = false;
    idle();
}

void spiderControll::spiderIsDead() {
    // Dead once: a later stone meets a body.
    if (spiderDead) return;
    // Saved before SpiderBitePlayer is cleared below, since the release at the end depends on it.
    const bool biting = SpiderBitePlayer;
    // Set early, because the sleeping bite routine tests it on waking and then ends without
    // releasing anyone.
    spiderDead = true;
    guardedStep(*this, "die", [&] { spider2AnimHolder->play(creatureClips::kDie); });
    SpiderBitePlayer = false;
    soundSeePlayed = false;
    soundAttackPlayed = false;
    colliders(false, false);
    switchGuarded(*this, "spiderTrigger2", spiderTrigger2, false);
    switchGuarded(*this, "leavetrigger", leavetrigger, false);
    guardedStep(*this, "soundEffectHolder",
                [&] { soundEffectHolder->get<spiderSoundEffects>()->spiderDie(); });
    // Stands in for the release the routine will no longer reach; without it the player would stay
    // held after the spider's death.
    if (biting) releaseBite();
}

ENGINE_REGISTER(spiderControll);
