/*
 * Plays the old man's footsteps and carries his shot from the firing call to the hit.
 * granpaShoot() only raises a flag; the next update() shows flash and smoke, and after a short
 * delay fly() casts a ray on each frame until one strikes an object. The result is left as flags
 * on the player's and the hunters' components. Inaccuracy is drawn ahead of each shot, first in
 * start() and then in endShot().
 */
#include "game/hunters/GranpaFootstep.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace {

// Copies of the smoke and of the impact go after this long.
constexpr float kGranpaFootstepEffectLife = 2.0f;
// The ray leaves the muzzle this long after the firing moment.
constexpr float kShotDelay = 0.15f;
// Closer than this to the player's camera he does not miss.
constexpr float kPointBlank = 8.0f;

}  // namespace

void GranpaFootstep::describe(engine::Schema<GranpaFootstep>& s) {
    using F = GranpaFootstep;
    s.field("footstepHexina", &F::footstepHexina)
        .field("footstepGrusHexina", &F::footstepGrusHexina)
        .field("footstepWaterHexina", &F::footstepWaterHexina)
        .field("shotgunSound", &F::shotgunSound)
        .field("walkGrus", &F::walkGrus)
        .field("walkFloor", &F::walkFloor)
        .field("walkWater", &F::walkWater)
        .field("granpa", &F::granpa)
        .field("shoot", &F::shoot)
        .field("shootPoint", &F::shootPoint)
        .field("player", &F::player)
        .field("playerHitpoint", &F::playerHitpoint)
        .field("hexina", &F::hexina)
        .field("weaponRange", &F::weaponRange)
        .field("muzzleFlash", &F::muzzleFlash)
        .field("impactSound", &F::impactSound)
        .field("muzzleSmoke", &F::muzzleSmoke)
        .field("shootHitTime", &F::shootHitTime)
        .field("bulletHit", &F::bulletHit)
        .field("Inaccuracy", &F::Inaccuracy)
        .field("hitAccMin", &F::hitAccMin)
        .field("hitAccMax", &F::hitAccMax)
        .op("granpaShoot", &F::granpaShoot)
        .op("granpaNoRotate", &F::granpaNoRotate)
        .op("granpaRotate", &F::granpaRotate)
        .op("step", &F::step);
}

void GranpaFootstep::start() {
    // At or below 0 Inaccuracy means a straight aim at the player, so the part of the range below
    // 0 sets how often he is sure to aim true: 0.1 of 0.5 on difficulty 0, but 1.2 of 1.4 on 3.
    // Any other value keeps the limits the fields already hold.
    switch (engine::settings().getInt(game::keys::kDifficulty)) {
        case 0:
            hitAccMin = -0.1f;
            hitAccMax = 0.4f;
            break;
        case 1:
            hitAccMin = -0.5f;
            hitAccMax = 0.4f;
            break;
        case 2:
            hitAccMin = -0.9f;
            hitAccMax = 0.3f;
            break;
        case 3:
            hitAccMin = -1.2f;
            hitAccMax = 0.2f;
            break;
        default:
            break;
    }
    drawAccuracy();
}

void GranpaFootstep::drawAccuracy() {
    Inaccuracy = engine::random().range(hitAccMin, hitAccMax);
}

void GranpaFootstep::granpaShoot() {
    shoot = true;
}

// The hold lasts until granpaRotate() is called; nothing else in this class releases it.
void GranpaFootstep::granpaNoRotate() {
    granpa->get<EnemyAIGrandpa>()->noRotate = true;
}

void GranpaFootstep::granpaRotate() {
    granpa->get<EnemyAIGrandpa>()->noRotate = false;
}

void GranpaFootstep::step() {
    // Hidden or in practice his model walks on unheard.
    if (outOfPlay()) return;
    // walkGrus wins if both flags are set; with neither, footstepHexina plays.
    const auto& clips = walkGrus ? footstepGrusHexina : walkWater ? footstepWaterHexina : footstepHexina;
    // An empty set has no valid index to draw. The latch is shared by all three sets, so only the
    // first silent step is logged.
    if (clips.empty()) {
        if (!silentStepLogged_) {
            silentStepLogged_ = true;
            engine::logError(gameObject().path() + ": GranpaFootstep has no footstep clips for this ground");
        }
        return;
    }
    const int i = engine::random().range(0, static_cast<int>(clips.size()));
    get<engine::AudioSource>()->playOneShot(clips[static_cast<size_t>(i)]);
}

void GranpaFootstep::update() {
    if (shoot) {
        bulletHit = true;
        muzzleFlash->setActive(true);
        const auto& muzzle = shootPoint->transform();
        engine::destroy(engine::instantiate(muzzleSmoke, muzzle.position(), muzzle.rotation()),
                        kGranpaFootstepEffectLife);
        // Cleared so that one call gives one puff of smoke; from here bulletHit alone keeps the
        // shot going.
        shoot = false;
    }
    if (!bulletHit) return;
    shootHitTime += engine::time().deltaTime();
    // The firing frame's own time counts too: with frames of 0.04 s the sum reaches 0.16 on the
    // fourth, and the ray leaves then.
    if (!(shootHitTime > kShotDelay)) return;
    fly();
}

void GranpaFootstep::fly() {
    const engine::Vec3 from = shootPoint->transform().position();
    engine::Vec3 direction;
    if (Inaccuracy <= 0.0f || granpa->get<EnemyAIGrandpa>()->distance < kPointBlank) {
        direction = playerHitpoint->transform().position() - from;
    } else {
        // The spread is drawn afresh on every cast, while Inaccuracy stays the same until the shot
        // ends.
        const engine::Vec2 spread = engine::random().insideUnitCircle();
        direction = transform().forward();
        direction.x += Inaccuracy * spread.x;
        direction.y += Inaccuracy * spread.y;
    }
    const auto hit = engine::physics::raycast(from, direction, weaponRange);
    // A miss stays in flight: the next frame aims again.
    if (!hit || !hit->gameObject) return;
    const auto& struck = *hit->gameObject;
    // Unseen in practice or left out, he fires at nobody: neither the player nor she is hit.
    if (outOfPlay()) {
        endShot(hit->point);
        return;
    }
    if (struck.compareTag(game::tags::kPlayer)) {
        // One hit is told to three places: the player's own state, her brain, which learns that he
        // has the player, and his brain, which counts the player as caught.
        player->get<playerCaught>()->playerIsShot = true;
        hexina->get<EnemyAIHexina>()->granpaGetPlayer = true;
        granpa->get<EnemyAIGrandpa>()->playerGetCaught = true;
    } else if (struck.compareTag(game::tags::kHexina)) {
        // Her physics step answers this with knockOut(), which goes before a stun while the flag
        // is set.
        hexina->get<EnemyAIHexina>()->hitByGun = true;
    }
    endShot(hit->point);
}

void GranpaFootstep::endShot(const engine::Vec3& at) {
    engine::destroy(engine::instantiate(impactSound, at, engine::math::identity()),
                    kGranpaFootstepEffectLife);
    // Both must be reset together: a leftover time would let the next shot's ray leave without its
    // delay.
    bulletHit = false;
    shootHitTime = 0.0f;
    drawAccuracy();
}

// The settings are read at every call, so a change counts from the next step or hit.
bool GranpaFootstep::outOfPlay() {
    return engine::settings().getInt(game::keys::kDifficulty) == 4 ||
           engine::settings().getInt(game::keys::kHunters) == 1;
}

ENGINE_REGISTER(GranpaFootstep);
