/*
 * Decides when the ghost appears, what a look at her does and when she leaves. Each fixed step
 * measures the distance first, since the decisions rest on it, then runs the capture hiding and
 * the farewell, and last turns her and counts the pause. Teleportaway ends an appearance and
 * raises waitToTeleport, which holds back both the decisions and the repeating TeleportEnemy until
 * the pause has run out. A capture and the farewell take her over from that cycle, and
 * startDuskmaid returns her to it after a capture.
 */
#include "game/hunters/EnemyAIDuskmaid.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/days/EndDay.h"
#include "game/days/TrapHold.h"
#include "game/days/playerCaught.h"
#include "game/hunters/GhostFades.h"
#include "game/items/disableText.h"
#include "game/player/soundEffects.h"
#include "game/shared/Vocabulary.h"

namespace {

constexpr float kBackAfter = 20.0f;
constexpr float kPauseAfterLeaving = 40.0f;
constexpr float kPeriodFactor = 1.3f;
constexpr float kLiftDivisor = 6.0f;
// The farewell: fade in until 5 s, hold, fade out from 7 s.
constexpr float kFadeInUntil = 5.0f;
constexpr float kFadeOutFrom = 7.0f;
constexpr float kBodyAlpha = 0.4f;
constexpr float kHairAlpha = 0.5f;
constexpr float kFadeInRate = 0.3f;
constexpr float kFadeOutRate = 0.15f;

// No hit, or a hit without an object, counts as not tagged.
bool isTagged(const std::optional<engine::RaycastHit>& hit, const char* tag) {
    return hit && hit->gameObject && hit->gameObject->compareTag(tag);
}

}  // namespace

void EnemyAIDuskmaid::describe(engine::Schema<EnemyAIDuskmaid>& s) {
    s.field("target", &EnemyAIDuskmaid::target)
        .field("targetSeePoint", &EnemyAIDuskmaid::targetSeePoint)
        .field("duskmaidEyes", &EnemyAIDuskmaid::duskmaidEyes)
        .field("duskmaidRight", &EnemyAIDuskmaid::duskmaidRight)
        .field("duskmaidLeft", &EnemyAIDuskmaid::duskmaidLeft)
        .field("playerRight", &EnemyAIDuskmaid::playerRight)
        .field("playerLeft", &EnemyAIDuskmaid::playerLeft)
        .field("playerCheckPos", &EnemyAIDuskmaid::playerCheckPos)
        .field("playerCam", &EnemyAIDuskmaid::playerCam)
        .field("Player", &EnemyAIDuskmaid::Player)
        .field("PlayerAnim", &EnemyAIDuskmaid::PlayerAnim)
        .field("gameController", &EnemyAIDuskmaid::gameController)
        .field("SeeSound", &EnemyAIDuskmaid::SeeSound)
        .field("DuskmaidParent", &EnemyAIDuskmaid::DuskmaidParent)
        .field("duskmaidHidePos", &EnemyAIDuskmaid::duskmaidHidePos)
        .field("duskmaidVaggaPos", &EnemyAIDuskmaid::duskmaidVaggaPos)
        .field("duskmaidTexture", &EnemyAIDuskmaid::duskmaidTexture)
        .field("hairTexture", &EnemyAIDuskmaid::hairTexture)
        .field("keyDropPosition", &EnemyAIDuskmaid::keyDropPosition)
        .field("myTransform", &EnemyAIDuskmaid::myTransform)
        .optional("its own object, set at start")
        .field("offScreenDot", &EnemyAIDuskmaid::offScreenDot)
        .field("isDuskmaid", &EnemyAIDuskmaid::isDuskmaid)
        .field("minimumRangeSqr", &EnemyAIDuskmaid::minimumRangeSqr)
        .field("middleRangeSqr", &EnemyAIDuskmaid::middleRangeSqr)
        .field("maximumRangeSqr", &EnemyAIDuskmaid::maximumRangeSqr)
        .field("DuskmaidTeleportPos", &EnemyAIDuskmaid::DuskmaidTeleportPos)
        .field("teleportStart", &EnemyAIDuskmaid::teleportStart)
        .field("teleportRepeating", &EnemyAIDuskmaid::teleportRepeating)
        .field("sqrDist", &EnemyAIDuskmaid::sqrDist)
        .field("isVisible", &EnemyAIDuskmaid::isVisible)
        .field("duskmaidSeePlayer", &EnemyAIDuskmaid::duskmaidSeePlayer)
        .field("duskmaidActive", &EnemyAIDuskmaid::duskmaidActive)
        .field("waitToTeleport", &EnemyAIDuskmaid::waitToTeleport)
        .field("timeWaitTeleport", &EnemyAIDuskmaid::timeWaitTeleport)
        .field("hasPlayedSeenSound", &EnemyAIDuskmaid::hasPlayedSeenSound)
        .field("hasPlayedSeenSoundFar", &EnemyAIDuskmaid::hasPlayedSeenSoundFar)
        .field("goHide", &EnemyAIDuskmaid::goHide)
        .field("duskmaidVagga", &EnemyAIDuskmaid::duskmaidVagga)
        .field("timerCount", &EnemyAIDuskmaid::timerCount)
        .field("duskmaidIsGone", &EnemyAIDuskmaid::duskmaidIsGone)
        .field("NotInGame", &EnemyAIDuskmaid::NotInGame)
        .field("playerIsDead", &EnemyAIDuskmaid::playerIsDead)
        .field("duskmaidPassive", &EnemyAIDuskmaid::duskmaidPassive)
        .field("teddyInVagga", &EnemyAIDuskmaid::teddyInVagga)
        .op("Teleportaway", &EnemyAIDuskmaid::Teleportaway)
        .op("TeleportEnemy", &EnemyAIDuskmaid::TeleportEnemy)
        .op("waitForTeleport", &EnemyAIDuskmaid::waitForTeleport);
}

void EnemyAIDuskmaid::start() {
    if (NotInGame) return;
    myTransform = engine::Ref<engine::GameObject>(&gameObject());
    if (auto body = get<engine::Rigidbody>()) body->freezeRotation = true;
    // This also raises waitToTeleport, so even with a short teleportStart her first appearance
    // waits out the 40 s pause.
    Teleportaway();
    // A teleportRepeating of 10 gives a try every 13 s. A try that fails its tests is simply lost
    // until the next one.
    if (isDuskmaid) invokeRepeating("TeleportEnemy", teleportStart, teleportRepeating * kPeriodFactor);
    if (auto player = engine::find(game::names::kPlayer)) target = player;
}

void EnemyAIDuskmaid::fixedUpdate() {
    // Kept out of the game she has no player to measure to, yet her farewell still plays.
    if (target) sqrDist = engine::math::distance(target->transform().position(), transform().position());
    // During the pause no decisions run, so isVisible and the sound flags keep their last values
    // until it ends.
    if (isDuskmaid && !waitToTeleport) DuskmaidDecisions();
    hideForCapture();
    if (teddyInVagga) farewell();
    if (NotInGame) return;
    // She turns about the vertical only.
    engine::Vec3 at = target->transform().position();
    at.y = transform().position().y;
    transform().lookAt(at);
    if (!waitToTeleport) return;
    timeWaitTeleport += engine::time().deltaTime();
    // Teleportaway does not reset this count, so a touch during the pause does not lengthen it.
    if (timeWaitTeleport > kPauseAfterLeaving) {
        timeWaitTeleport = 0.0f;
        waitToTeleport = false;
    }
}

void EnemyAIDuskmaid::onTriggerEnter(engine::Collider& other) {
    if (NotInGame) return;
    const auto& toucher = other.gameObject();
    if (toucher.compareTag(game::tags::kPlayer) || toucher.compareTag(game::tags::kHexina) ||
        toucher.compareTag(game::tags::kGranpa))
        Teleportaway();
}

void EnemyAIDuskmaid::visibilityTest() {
    if (NotInGame) return;
    const engine::Vec3 toEyes = engine::math::normalized(duskmaidEyes->transform().position() -
                                                         targetSeePoint->transform().position());
    // Both vectors have length 1, so the dot product is the cosine of the angle between them: 0.8
    // is about 37 degrees to either side. Walls play no part here; the sight lines in
    // gazeFromInRange test those.
    if (glm::dot(target->transform().forward(), toEyes) > offScreenDot) {
        isVisible = true;
    } else {
        isVisible = false;
        // Looking away ends the gaze, which lets TeleportEnemy move her again.
        duskmaidSeePlayer = false;
    }
}

void EnemyAIDuskmaid::DuskmaidDecisions() {
    if (NotInGame) return;
    visibilityTest();
    if (playerIsDead) return clearSoundFlags();
    // When she is inactive or passive, even a player looking her way falls through to
    // leaveAfterSighting.
    if (isVisible && duskmaidActive && !duskmaidPassive && !teddyInVagga) return gazeFromInRange();
    if (teddyInVagga) return clearSoundFlags();
    leaveAfterSighting();
}

// She stands in his view: from beyond the far band only a look along the straight line; within the
// bands the side lines decide between a gaze, nothing, and leaving.
void EnemyAIDuskmaid::gazeFromInRange() {
    // Out here no gaze is fed and no sound plays; only myState can change.
    if (sqrDist > maximumRangeSqr) {
        if (isTagged(engine::physics::linecast(transform().position(), target->transform().position()),
                     game::tags::kPlayer))
            myState = NPC::Idle;
        return;
    }
    if (sqrDist == maximumRangeSqr) return;
    // With a middle range of 5 and a maximum of 12, a distance of 5 is near and 5.1 is far.
    const bool near = sqrDist <= middleRangeSqr;
    auto hit =
        engine::physics::linecast(duskmaidRight->transform().position(), playerRight->transform().position());
    // The left line is tried only when the right one met nothing, so an obstacle on the right
    // decides by itself.
    if (!hit)
        hit = engine::physics::linecast(duskmaidLeft->transform().position(),
                                        playerLeft->transform().position());
    // Neither line met anything, not even the player: no gaze is fed, but she stays.
    if (!hit) {
        myState = NPC::Chasing;
        return;
    }
    // The first thing met is not the player, so the view is blocked and she leaves.
    if (!isTagged(hit, game::tags::kPlayer)) {
        myState = NPC::Chasing;
        Teleportaway();
        return;
    }
    myState = NPC::Idle;
    // This and the two flags below come before the sound test, so they repeat on each step of the
    // gaze while the sound does not.
    Player->get<playerCaught>()->faceDuskmaid();
    gameController->get<EndDay>()->FadingBlood = true;
    duskmaidSeePlayer = true;
    // Each band has its own flag, so a player who walks from far to near hears both sounds once.
    bool& played = near ? hasPlayedSeenSound : hasPlayedSeenSoundFar;
    if (played) return;
    played = true;
    auto hub = SeeSound->get<soundEffects>();
    if (near)
        hub->seePlayerNear();
    else
        hub->seePlayerFar();
}

// The first decision after he looks away ends a sighting; still within its band, she leaves.
void EnemyAIDuskmaid::leaveAfterSighting() {
    // The distance is the one measured at the start of this step, so the tests below still use it
    // after she has moved. Seen only near and now beyond the middle range, she stays where she is.
    if (sqrDist < middleRangeSqr && hasPlayedSeenSound) {
        Teleportaway();
        waitToTeleport = true;
    }
    if (sqrDist < maximumRangeSqr && hasPlayedSeenSoundFar) {
        Teleportaway();
        waitToTeleport = true;
    }
    myState = sqrDist < minimumRangeSqr ? NPC::Idle : NPC::Chasing;
    // Cleared last, because both tests above read the flags; the next sighting can then sound
    // again.
    clearSoundFlags();
}

void EnemyAIDuskmaid::clearSoundFlags() {
    hasPlayedSeenSound = false;
    hasPlayedSeenSoundFar = false;
}

void EnemyAIDuskmaid::TeleportEnemy() {
    if (NotInGame || playerIsDead || duskmaidPassive || teddyInVagga || waitToTeleport) return;
    // Tested afresh because the decisions were held during the pause and duskmaidSeePlayer may be
    // left over from before it. Being in view does not stop the move by itself, only a gaze that
    // was fed.
    visibilityTest();
    if (duskmaidSeePlayer) return;
    const auto& player = target->transform();
    // The two factors multiply: a DuskmaidTeleportPos of 2 and a minimum range of 3 start the ray
    // 6 units ahead of him.
    const engine::Vec3 origin =
        player.position() + player.forward() * (DuskmaidTeleportPos * minimumRangeSqr);
    // She stands on ground: a zone that only watches for the player lies round his feet on the
    // floor, and would otherwise keep her from every spot that falls on one.
    const auto hit =
        engine::physics::raycast(origin, -transform().up(), engine::physics::kUnlimited,
                                 engine::physics::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
    // Over anything but the two ground tags she stays where she is until the next repeat.
    if (!isTagged(hit, game::tags::kGrus) && !isTagged(hit, game::tags::kFloor)) return;
    // A local height of 1.5 lifts her 0.25 above the point that was hit.
    const engine::Vec3 spot =
        hit->point + engine::math::kUp * (playerCheckPos->transform().localPosition().y / kLiftDivisor);
    // Her outer object carries her: it moves by what puts her own position on the spot.
    auto& outer = DuskmaidParent->transform();
    // With the outer object at x 10, herself at 12 and the spot at 20, the outer object goes to 18
    // and she lands on 20.
    outer.setPosition(outer.position() + (spot - transform().position()));
    duskmaidActive = true;
}

void EnemyAIDuskmaid::Teleportaway() {
    if (NotInGame) return;
    // During a capture or the farewell her place belongs to hideForCapture or farewell, so a touch
    // then only stops the look clip.
    if (!playerIsDead && !teddyInVagga) {
        waitToTeleport = true;
        duskmaidActive = false;
        DuskmaidParent->transform().setPosition(duskmaidHidePos->transform().position());
        // The gaze time starts from zero at her next appearance instead of adding to this one.
        Player->get<playerCaught>()->DuskmaidSeeTimer = 0.0f;
        gameController->get<EndDay>()->FadingBlood = false;
        straightenView();
    }
    stopLookClip();
}

void EnemyAIDuskmaid::straightenView() {
    playerCam->transform().setLocalRotation(engine::math::identity());
    playerCam->get<engine::Animation>()->setEnabled(true);
}

void EnemyAIDuskmaid::stopLookClip() {
    PlayerAnim->get<engine::Animation>()->stop(game::clips::kLookAtDuskmaid);
}

void EnemyAIDuskmaid::hideForCapture() {
    // goHide makes this run once per capture; startDuskmaid clears it for the next.
    if (NotInGame || !playerIsDead || goHide) return;
    goHide = true;
    duskmaidActive = false;
    DuskmaidParent->setActive(false);
    DuskmaidParent->transform().setPosition(duskmaidHidePos->transform().position());
    DuskmaidParent->setActive(true);
}

void EnemyAIDuskmaid::farewell() {
    const float dt = engine::time().deltaTime();
    // The setup runs once. It ends the gaze by itself because Teleportaway skips that part while
    // teddyInVagga is set, and does nothing at all when NotInGame is.
    if (!duskmaidVagga) {
        duskmaidVagga = true;
        duskmaidActive = false;
        game::setAlpha(duskmaidTexture, 0.0f);
        game::setAlpha(hairTexture, 0.0f);
        // Here she moves herself and not her outer object, unlike in the teleport.
        transform().setPositionAndRotation(duskmaidVaggaPos->transform().position(),
                                           duskmaidVaggaPos->transform().rotation());
        Player->get<playerCaught>()->DuskmaidSeeTimer = 0.0f;
        gameController->get<EndDay>()->FadingBlood = false;
        straightenView();
        stopLookClip();
    }
    if (duskmaidIsGone) return;
    timerCount += dt;
    if (timerCount < kFadeInUntil) {
        // The test comes before the step, so the alpha may pass its limit by one step. At 0.3 per
        // second the body reaches 0.4 after about 1.3 s and the hair 0.5 after about 1.7 s, and
        // both then hold.
        if (game::alphaOf(duskmaidTexture) < kBodyAlpha)
            game::addAlpha(duskmaidTexture, game::kMainColor, kFadeInRate * dt);
        if (game::alphaOf(hairTexture) < kHairAlpha)
            game::addAlpha(hairTexture, game::kMainColor, kFadeInRate * dt);
    }
    if (timerCount <= kFadeOutFrom) return;
    game::addAlpha(duskmaidTexture, game::kMainColor, -kFadeOutRate * dt);
    game::addAlpha(hairTexture, game::kMainColor, -kFadeOutRate * dt);
    // The body alone decides the end. From 0.4 at 0.15 per second it takes about 2.7 s, so she is
    // gone near 9.7 s, when the hair still has about 0.1 left.
    if (game::alphaOf(duskmaidTexture) >= 0.0f) return;
    // Stays set, so the fade does not run again even if the object is switched back on.
    duskmaidIsGone = true;
    setEnabled(false);
    if (!NotInGame) gameController->get<disableText>()->startDuskmaidGoneText();
    keyDropPosition->setActive(true);
    DuskmaidParent->transform().setPosition(duskmaidHidePos->transform().position());
    gameObject().setActive(false);
}

engine::Routine EnemyAIDuskmaid::startDuskmaid() {
    if (NotInGame) co_return;
    // Each start takes its own number. With starts at 0 s and 15 s, the first wakes at 20 s
    // holding 1 while releases_ is 2 and stops; the second brings her back at 35 s.
    const unsigned mine = ++releases_;
    co_await engine::seconds(kBackAfter);
    // A capture soon after a morning starts a second wait; the first must not free her early,
    // nor free her while that capture plays and before its own day's end has started the second.
    if (mine != releases_ || game::captureOrDayEnd(Player)) co_return;
    // Both must fall together: with goHide left set, the next capture would not hide her.
    playerIsDead = false;
    goHide = false;
}

ENGINE_REGISTER(EnemyAIDuskmaid);
