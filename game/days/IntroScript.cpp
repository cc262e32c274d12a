/*
 * Carries out the moments of the intro cut-scene: each mark plays a clip, switches a sound holder
 * or places a figure. The marks share no flag or timer, so their order comes wholly from whatever
 * calls them. The gate, its lock, the bridge and the old man are animated through one small
 * helper, while the old man and the player's ragdoll take their places from marker objects.
 */
#include "game/days/IntroScript.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Api.h"
#include "game/shared/Vocabulary.h"

namespace {

// The component is dereferenced at once, so the holder passed in has to carry an Animation.
engine::Animation& introAnimation(const engine::Ref<engine::GameObject>& holder) {
    return *holder->get<engine::Animation>();
}

}  // namespace

void IntroScript::describe(engine::Schema<IntroScript>& s) {
    s.field("Grind", &IntroScript::Grind)
        .field("GrindLock", &IntroScript::GrindLock)
        .field("Brygga", &IntroScript::Brygga)
        .field("granpa", &IntroScript::granpa)
        .field("granpaAnim", &IntroScript::granpaAnim)
        .field("granpaPos", &IntroScript::granpaPos)
        .field("playerCamEye", &IntroScript::playerCamEye)
        .field("playerRagdoll", &IntroScript::playerRagdoll)
        .field("playerRagdollPos", &IntroScript::playerRagdollPos)
        .field("granpaJumpscareSound", &IntroScript::granpaJumpscareSound)
        .field("playerWalkSound", &IntroScript::playerWalkSound)
        .field("introMusic", &IntroScript::introMusic)
        .field("gateOpenSound", &IntroScript::gateOpenSound)
        .field("gateCloseSound", &IntroScript::gateCloseSound)
        .field("BryggaUppSound", &IntroScript::BryggaUppSound)
        .op("startWalkSound", &IntroScript::startWalkSound)
        .op("openGrind", &IntroScript::openGrind)
        .op("closeGrind", &IntroScript::closeGrind)
        .op("bryggaUp", &IntroScript::bryggaUp)
        .op("granpaJumpScare", &IntroScript::granpaJumpScare)
        .op("granpaStandBehind", &IntroScript::granpaStandBehind)
        .op("granpaShoot", &IntroScript::granpaShoot)
        .op("playerGetShot", &IntroScript::playerGetShot);
}

void IntroScript::start() {
    // The bridge lies lowered until the intro raises it.
    Brygga->transform().setLocalRotation(engine::math::euler(engine::Vec3(-0.983f, 0.0f, 0.0f)));
}

void IntroScript::startWalkSound() {
    playerWalkSound->setActive(true);
    introMusic->setActive(true);
}

void IntroScript::openGrind() {
    introAnimation(Grind).play(game::clips::kIntroGrindOpen);
    gateOpenSound->setActive(true);
}

void IntroScript::closeGrind() {
    introAnimation(Grind).play(game::clips::kIntroGrindClose);
    introAnimation(GrindLock).play(game::clips::kGrindLocked);
    gateCloseSound->setActive(true);
    // Switching the opening sound's holder off cuts it short if it still sounds when the gate
    // shuts.
    gateOpenSound->setActive(false);
}

void IntroScript::bryggaUp() {
    introAnimation(Brygga).play(game::clips::kBryggaUpp);
    BryggaUppSound->setActive(true);
}

void IntroScript::granpaJumpScare() {
    engine::playClipAtPoint(granpaJumpscareSound, transform().position());
}

void IntroScript::granpaStandBehind() {
    // The figure is inactive while position and rotation change, and the idle clip starts only
    // once it is active again.
    granpa->setActive(false);
    granpa->transform().setPosition(granpaPos->transform().position());
    granpa->transform().setRotation(granpaPos->transform().rotation());
    granpa->setActive(true);
    introAnimation(granpaAnim).play(game::clips::kGranpaIdle);
}

void IntroScript::granpaShoot() {
    engine::Animation& anim = introAnimation(granpaAnim);
    // The speed belongs to the clip's state and is set before the blend, so the shot runs forward
    // at normal pace whatever was left there.
    anim.state(game::clips::kShootGun).speed = 1.0f;
    anim.crossFade(game::clips::kShootGun);
}

void IntroScript::playerGetShot() {
    playerCamEye->setActive(false);
    // No reference to the copy is kept here, so its removal has to go by name, as
    // StartNewDay::placePlayer does.
    engine::instantiate(playerRagdoll, playerRagdollPos->transform().position(),
                        playerRagdollPos->transform().rotation());
}

ENGINE_REGISTER(IntroScript);
