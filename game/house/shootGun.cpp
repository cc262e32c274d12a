/*
 * Turns a fire request into a shotgun shot and, a moment later, into its hit. Each update first
 * takes the request, which checks and spends ammunition and starts the show, then advances the
 * delay until one ray is cast. What the ray strikes decides the effects, by tag or by name. The
 * flags shooting, readyToShoot and bulletHit carry the state from frame to frame.
 */
#include "game/house/shootGun.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/checkShotgun.h"
#include "game/house/explode.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/HexinaOrGranpaBreakWood.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/hunters/granpaKilledSleep.h"
#include "game/player/soundEffects.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr float kHitDelay = 0.15f;           // the ray leaves this long after the shot
constexpr float kShootGunEffectLife = 2.0f;  // smoke and impact copies

}  // namespace

void shootGun::update() {
    // Handled before hitRay, so the firing frame's own time already counts towards the delay.
    fireRequest();
    hitRay();
}

void shootGun::fireRequest() {
    if (!shooting) return;
    // Cleared before the ammunition check, so one request gives one attempt, even with an empty
    // gun.
    shooting = false;
    // A remainder below 1 counts as empty: 0.5 clicks, 1.0 fires and leaves 0.
    if (gameController->get<checkShotgun>()->HowMuchAmmo < 1.0f) {
        readyToShoot = false;
        game::guardedStep(*this, "empty click", [&] { soundHolder->get<soundEffects>()->emptyShotgun(); });
        return;
    }
    // A press while the last shot cycles is lost.
    if (!readyToShoot) fire();
}

void shootGun::fire() {
    // Despite its name, this flag marks a ray still to be cast, not a hit. readyToShoot below
    // likewise blocks further shots while it is true.
    bulletHit = true;
    readyToShoot = true;
    auto stock = gameController->get<checkShotgun>();
    stock->HowMuchAmmo -= 1.0f;
    stock->haveShot = true;
    // The shot has gone whatever its show lacks.
    game::guardedStep(*this, "shot sound", [&] { soundHolder->get<soundEffects>()->GunShoot(); });
    game::guardedStep(*this, "gun clip",
                      [&] { shotgunAnim->get<engine::Animation>()->play(game::clips::kShotgunShoot); });
    game::guardedStep(*this, "arms clip",
                      [&] { playerShootAnim->get<engine::Animation>()->play(game::clips::kPlayerShoot); });
    game::guardedStep(*this, "muzzle smoke", [&] {
        const auto& at = shootPoint->transform();
        engine::destroy(engine::instantiate(muzzleSmoke, at.position(), at.rotation()), kShootGunEffectLife);
    });
    game::guardedStep(*this, "shot noise", [&] {
        const auto& at = noiceDP->transform();
        engine::instantiate(theyHearSound, at.position(), at.rotation());
    });
}

void shootGun::hitRay() {
    if (!bulletHit) return;
    shootHitTime += engine::time().deltaTime();
    // With frames of 0.04 s the sum goes 0.04, 0.08, 0.12, 0.16, so the ray leaves on the fourth
    // update, counting the one that fired.
    if (shootHitTime <= kHitDelay) return;
    // Resolved now, hit or miss: a miss must not stay armed for whatever the aim crosses later.
    bulletHit = false;
    shootHitTime = 0.0f;
    const auto& ray = SeeRay1->transform();
    const engine::Vec3 direction = ray.forward();
    const auto hit = engine::physics::raycast(ray.position(), direction, weaponRange);
    // A miss ends here, so the impact sound is made only where something was struck.
    if (!hit) return;
    applyTargets(*hit, direction);
    engine::destroy(engine::instantiate(impactSound, hit->point, engine::math::identity()),
                    kShootGunEffectLife);
}

// Every row whose test holds, in order; a row that lacks its scene reference is logged and the
// others still act.
void shootGun::applyTargets(const engine::RaycastHit& hit, const engine::Vec3& direction) {
    namespace tags = game::tags;
    namespace names = game::names;
    const engine::Ref<engine::GameObject> target = hit.gameObject;
    const auto row = [&](const char* where, auto&& effect) { game::guardedStep(*this, where, effect); };
    // The push needs a body, but the tests below do not: a struck object without one still gets
    // its tag and name effects.
    if (hit.rigidbody)
        row("hit push",
            [&] { hit.rigidbody->addForceAtPosition(direction * static_cast<float>(power), hit.point); });
    if (target->compareTag(tags::kGascan) && !shootingOnGascan) {
        // Set before the explosion and not cleared by these methods, so further gas can hits are
        // ignored while it stays true.
        shootingOnGascan = true;
        row("hit gascan", [&] { target->get<explode>()->explodeNow(); });
    }
    if (target->compareTag(tags::kHexina))
        row("hit hexina", [&] { hexina->get<EnemyAIHexina>()->hitByGun = true; });
    if (target->compareTag(tags::kGranpa))
        row("hit granpa", [&] { granpa->get<EnemyAIGrandpa>()->hitByGun = true; });
    if (target->compareTag(tags::kGranpaSoffa)) {
        // Split into two steps so that a failure in marking the hunter does not keep
        // granpaKilledSleep from being told.
        row("hit granpasoffa", [&] { granpa->get<EnemyAIGrandpa>()->hitByGun = true; });
        row("hit granpasoffa", [&] { gameController->get<granpaKilledSleep>()->granpaHitByGun(); });
    }
    if (target->compareTag(tags::kCrowNest)) {
        row("hit crownest", [&] { crow->setActive(false); });
        row("hit crownest", [&] { gameController->get<FireplaceTimer>()->crowDead = true; });
        row("hit crownest", [&] { crowFeathers->setActive(true); });
        // The crow's death sends both hunters into the rage chase.
        row("hit crownest", [&] { hexina->get<EnemyAIHexina>()->playerHaveTeddy = true; });
        row("hit crownest", [&] { granpa->get<EnemyAIGrandpa>()->playerHaveTeddy = true; });
    }
    if (target->compareTag(tags::kMonster))
        row("hit monster", [&] { Monster->get<MoatMonsterControls>()->hitByGun = true; });
    if (target->compareTag(tags::kRobot))
        row("hit robot", [&] { Robot->get<TicketRobotScript>()->RobotGetShot(); });
    // The window and the block are known by object name, not by tag, so renaming them in the scene
    // without changing the constants would end these effects.
    if (target->name == names::kTicketRoomWindow) {
        row("hit window", [&] { Subway_window->setActive(false); });
        row("hit window", [&] { Subway_BrokenWindow->setActive(true); });
    }
    if (target->name == names::kBlockSkiva) {
        row("hit block", [&] { target->get<engine::Rigidbody>()->isKinematic = false; });
        // The block has just been released to physics, so its wood-breaking component is switched
        // off along with it.
        row("hit block", [&] { target->get<HexinaOrGranpaBreakWood>()->setEnabled(false); });
    }
}

void shootGun::describe(engine::Schema<shootGun>& s) {
    s.field("gameController", &shootGun::gameController)
        .field("SeeRay1", &shootGun::SeeRay1)
        .field("hexina", &shootGun::hexina)
        .field("granpa", &shootGun::granpa)
        .field("crow", &shootGun::crow)
        .field("crowFeathers", &shootGun::crowFeathers)
        .field("Monster", &shootGun::Monster)
        .field("Robot", &shootGun::Robot)
        .field("Subway_window", &shootGun::Subway_window)
        .field("Subway_BrokenWindow", &shootGun::Subway_BrokenWindow)
        .field("playerShootAnim", &shootGun::playerShootAnim)
        .field("shooting", &shootGun::shooting)
        .field("power", &shootGun::power)
        .field("shotgunAnim", &shootGun::shotgunAnim)
        .field("soundHolder", &shootGun::soundHolder)
        .field("theyHearSound", &shootGun::theyHearSound)
        .field("noiceDP", &shootGun::noiceDP)
        .field("readyToShoot", &shootGun::readyToShoot)
        .field("shootingOnGascan", &shootGun::shootingOnGascan)
        .field("bulletHit", &shootGun::bulletHit)
        .field("muzzleSmoke", &shootGun::muzzleSmoke)
        .field("shootPoint", &shootGun::shootPoint)
        .field("weaponRange", &shootGun::weaponRange)
        .field("shootHitTime", &shootGun::shootHitTime)
        .field("impactSound", &shootGun::impactSound);
}

ENGINE_REGISTER(shootGun);
