/*
 * Runs the crow's turning in update and its timed clips in routines. Enabling starts a wait that
 * ends in the idle clip, while update follows the player and turns a raised playerSteal into one
 * attack. A stone comes in through CrowShot, which starts the dodge. The flags isAttacking and
 * crowGetShot each keep their routine from being started again while it runs, and crowDead keeps
 * new actions from starting.
 */
#include "game/hunters/CrowControl.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "game/hunters/CreatureSteps.h"
#include "game/hunters/CreatureVocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
namespace creatureClips = game::creatures::clips;
namespace math = engine::math;

constexpr float kArrival = 3.8f;
constexpr float kWatchRange = 6.0f;
constexpr float kAttackClipSpeed = 3.0f;
constexpr float kAttackTime = 1.5f;
constexpr float kDodgeTime = 0.33f;
}  // namespace

void CrowControl::onEnable() {
    if (!crowDead) startRoutine(CrowFlying());
}

engine::Routine CrowControl::CrowFlying() {
    if (crowDead) co_return;
    co_await engine::seconds(kArrival);
    game::crossFadeClip(CrowAnimHolder, creatureClips::kIdle);
}

void CrowControl::update() {
    if (crowDead) return;
    if (playerNear && !crowGetShot) {
        const engine::Vec3 to = target->transform().position() - transform().position();
        distanceTarget = math::magnitude(to);
        if (distanceTarget < kWatchRange) {
            // The largest turn is in radians: speed 2 over a 0.02 s frame gives 0.04. The height
            // difference stays in the direction, so the crow tilts toward the player as well.
            const engine::Vec3 dir =
                math::rotateTowards(transform().forward(), to, speed * engine::time().deltaTime(), 0.0f);
            transform().setRotation(math::lookRotation(dir));
        }
    }
    if (playerSteal && !isAttacking) {
        // Set before the routine starts, because playerSteal stays true through the whole attack
        // and update would otherwise start another one each frame.
        isAttacking = true;
        startRoutine(crowProtectItem());
    }
}

engine::Routine CrowControl::crowProtectItem() {
    if (crowDead) co_return;
    game::guardedStep(*this, "crowProtectItem", [&] {
        auto anim = CrowAnimHolder->get<engine::Animation>();
        anim->state(creatureClips::kAttack).speed = kAttackClipSpeed;
        anim->crossFade(creatureClips::kAttack);
    });
    co_await engine::seconds(kAttackTime);
    game::guardedStep(*this, "crowProtectItem",
                      [&] { game::crossFadeClip(CrowAnimHolder, creatureClips::kIdle); });
    // Both flags fall together after the 1.5 s, so a theft raised again during the attack is
    // dropped with it.
    isAttacking = false;
    playerSteal = false;
}

void CrowControl::CrowShot() {
    if (crowDead || crowGetShot) return;
    startRoutine(AvoidShot());
}

engine::Routine CrowControl::AvoidShot() {
    // For the 0.33 s of the dodge this stops the turning in update and makes CrowShot ignore
    // further stones.
    crowGetShot = true;
    if (crowDead) co_return;
    game::guardedStep(*this, "AvoidShot: FlyShoot",
                      [&] { get<engine::Animation>()->play(creatureClips::kFlyShoot); });
    game::guardedStep(*this, "AvoidShot: fly",
                      [&] { game::crossFadeClip(CrowAnimHolder, creatureClips::kFly); });
    game::switchGuarded(*this, "AvoidShot: crowShootLjud", crowShootLjud, true);
    co_await engine::seconds(kDodgeTime);
    game::guardedStep(*this, "AvoidShot: idle",
                      [&] { game::crossFadeClip(CrowAnimHolder, creatureClips::kIdle); });
    crowGetShot = false;
    game::switchGuarded(*this, "AvoidShot: crowShootLjud", crowShootLjud, false);
}

ENGINE_REGISTER(CrowControl);
