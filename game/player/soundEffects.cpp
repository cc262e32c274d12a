/*
 * Turns named sound events into clips played at this object's position. The public methods are
 * thin: they pass their clip fields to playHere, which reads the position at the moment of the
 * call, so the holder has to be in place before a method is called. Nothing here remembers what is
 * playing, so a repeated call simply asks for the clip again. describe lists clips and operations
 * by name, and a new one needs a line there as well as in the class.
 */
#include "game/player/soundEffects.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Transform.h"

// Full volume is the default, set in the declaration; a caller passes a volume only to differ from
// 1.0.
void soundEffects::playHere(const engine::AudioClip& clip, float volume) {
    engine::playClipAtPoint(clip, transform().position(), volume);
}

void soundEffects::playerCaught() {
    playHere(PCaught);
}
// Both clips are started in the same call at full volume, so the ordinary capture sound is added
// to, not replaced.
void soundEffects::playerCaughtNightmare() {
    playHere(PCaught);
    playHere(PCaughtNightmare);
}
void soundEffects::openExitDoor() {
    playHere(exitDoorOpen);
}
void soundEffects::playerGetHit() {
    playHere(playerHit);
}
// playerCrawl calls this from the click that crouches; its forced getDown does not.
void soundEffects::hukarSig() {
    playHere(hukaSig);
}
// playerCrawl calls this on every way up: from the click, from standUp and from standUpFromBed.
void soundEffects::standUp() {
    playHere(stand);
}
void soundEffects::underBed() {
    playHere(bedNer);
}
void soundEffects::fromBed() {
    playHere(bedUpp);
}
// The method says crossbow but the clip field says taserGun; the same pairing holds in
// CrossbowLoad.
void soundEffects::CrossbowShoot() {
    playHere(taserGunShoot);
}
void soundEffects::CrossbowLoad() {
    playHere(taserGunLoad);
}
void soundEffects::CoffinIn() {
    playHere(inCoffin);
}
void soundEffects::CoffinUt() {
    playHere(OutCoffin);
}
void soundEffects::playerLandSound() {
    playHere(landSound);
}
void soundEffects::playerLandBRSound() {
    playHere(landBRSound);
}
void soundEffects::playerLandJumpSound() {
    playHere(landJumpSound);
}
void soundEffects::playerFallFloor() {
    playHere(fallFloor);
}
// The one sound not at full volume: 0.5, against 1.0 for gunShotOpen.
void soundEffects::GunShoot() {
    playHere(gunShot, 0.5f);
}
void soundEffects::GunShootOpen() {
    playHere(gunShotOpen);
}
void soundEffects::loadShotgun() {
    playHere(shotgunLoad);
}
void soundEffects::emptyShotgun() {
    playHere(shotgunEmpty);
}
void soundEffects::loadedPickup() {
    playHere(pickUpLoaded);
}
void soundEffects::clickStartButton() {
    playHere(ClickStartButton);
}
void soundEffects::landInWater() {
    playHere(plaskljud);
}
void soundEffects::seePlayerNear() {
    playHere(seeplayerNear);
}
void soundEffects::seePlayerFar() {
    playHere(seeplayerFar);
}
// The operation name in describe repeats this spelling, so a rename has to cover both.
void soundEffects::shootSlinshot() {
    playHere(shotslingshot);
}
void soundEffects::loadSlingshot() {
    playHere(loadslingshot);
}

// Each string matches its member's name letter for letter, including mixed case such as OutCoffin
// beside inCoffin; the compiler does not compare them.
void soundEffects::describe(engine::Schema<soundEffects>& s) {
    s.field("PCaught", &soundEffects::PCaught)
        .field("PCaughtNightmare", &soundEffects::PCaughtNightmare)
        .field("exitDoorOpen", &soundEffects::exitDoorOpen)
        .field("playerHit", &soundEffects::playerHit)
        .field("hukaSig", &soundEffects::hukaSig)
        .field("stand", &soundEffects::stand)
        .field("bedNer", &soundEffects::bedNer)
        .field("bedUpp", &soundEffects::bedUpp)
        .field("taserGunShoot", &soundEffects::taserGunShoot)
        .field("taserGunLoad", &soundEffects::taserGunLoad)
        .field("inCoffin", &soundEffects::inCoffin)
        .field("OutCoffin", &soundEffects::OutCoffin)
        .field("landSound", &soundEffects::landSound)
        .field("landBRSound", &soundEffects::landBRSound)
        .field("landJumpSound", &soundEffects::landJumpSound)
        .field("fallFloor", &soundEffects::fallFloor)
        .field("gunShot", &soundEffects::gunShot)
        .field("gunShotOpen", &soundEffects::gunShotOpen)
        .field("shotgunLoad", &soundEffects::shotgunLoad)
        .field("shotgunEmpty", &soundEffects::shotgunEmpty)
        .field("shotslingshot", &soundEffects::shotslingshot)
        .field("pickUpLoaded", &soundEffects::pickUpLoaded)
        .field("ClickStartButton", &soundEffects::ClickStartButton)
        .field("plaskljud", &soundEffects::plaskljud)
        .field("seeplayerNear", &soundEffects::seeplayerNear)
        .field("seeplayerFar", &soundEffects::seeplayerFar)
        .field("loadslingshot", &soundEffects::loadslingshot);
    // Operations and clips have different names, for example underBed plays bedNer, so the two
    // lists cannot be matched by name.
    s.op("playerCaught", &soundEffects::playerCaught)
        .op("playerCaughtNightmare", &soundEffects::playerCaughtNightmare)
        .op("openExitDoor", &soundEffects::openExitDoor)
        .op("playerGetHit", &soundEffects::playerGetHit)
        .op("hukarSig", &soundEffects::hukarSig)
        .op("standUp", &soundEffects::standUp)
        .op("underBed", &soundEffects::underBed)
        .op("fromBed", &soundEffects::fromBed)
        .op("CrossbowShoot", &soundEffects::CrossbowShoot)
        .op("CrossbowLoad", &soundEffects::CrossbowLoad)
        .op("CoffinIn", &soundEffects::CoffinIn)
        .op("CoffinUt", &soundEffects::CoffinUt)
        .op("playerLandSound", &soundEffects::playerLandSound)
        .op("playerLandBRSound", &soundEffects::playerLandBRSound)
        .op("playerLandJumpSound", &soundEffects::playerLandJumpSound)
        .op("playerFallFloor", &soundEffects::playerFallFloor)
        .op("GunShoot", &soundEffects::GunShoot)
        .op("GunShootOpen", &soundEffects::GunShootOpen)
        .op("loadShotgun", &soundEffects::loadShotgun)
        .op("emptyShotgun", &soundEffects::emptyShotgun)
        .op("loadedPickup", &soundEffects::loadedPickup)
        .op("clickStartButton", &soundEffects::clickStartButton)
        .op("landInWater", &soundEffects::landInWater)
        .op("seePlayerNear", &soundEffects::seePlayerNear)
        .op("seePlayerFar", &soundEffects::seePlayerFar)
        .op("shootSlinshot", &soundEffects::shootSlinshot)
        .op("loadSlingshot", &soundEffects::loadSlingshot);
}

ENGINE_REGISTER(soundEffects);
