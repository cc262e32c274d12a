/*
 * Pairs a set of clip fields with public methods named after sound events, so callers name the
 * event and need not handle a clip. The clips are public and described in the schema, while
 * playback goes through the private playHere.
 */
#pragma once
// The player's one-shot sounds: each operation plays its clip once at the holder's position.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

// Holds no playback state: it offers no way to stop a sound or to ask whether it has ended.
class soundEffects : public engine::Behaviour {
public:
    engine::AudioClip PCaught;
    // Played on top of PCaught by playerCaughtNightmare, not instead of it.
    engine::AudioClip PCaughtNightmare;
    engine::AudioClip exitDoorOpen;
    engine::AudioClip playerHit;
    engine::AudioClip hukaSig;
    engine::AudioClip stand;
    engine::AudioClip bedNer;
    engine::AudioClip bedUpp;
    engine::AudioClip taserGunShoot;
    engine::AudioClip taserGunLoad;
    engine::AudioClip inCoffin;
    engine::AudioClip OutCoffin;
    engine::AudioClip landSound;
    engine::AudioClip landBRSound;
    engine::AudioClip landJumpSound;
    engine::AudioClip fallFloor;
    // Played at half volume, unlike gunShotOpen.
    engine::AudioClip gunShot;
    engine::AudioClip gunShotOpen;
    engine::AudioClip shotgunLoad;
    engine::AudioClip shotgunEmpty;
    engine::AudioClip shotslingshot;
    engine::AudioClip pickUpLoaded;
    engine::AudioClip ClickStartButton;
    engine::AudioClip plaskljud;
    engine::AudioClip seeplayerNear;
    engine::AudioClip seeplayerFar;
    engine::AudioClip loadslingshot;

    void playerCaught();
    void playerCaughtNightmare();
    void openExitDoor();
    void playerGetHit();
    void hukarSig();
    void standUp();
    void underBed();
    void fromBed();
    void CrossbowShoot();
    void CrossbowLoad();
    void CoffinIn();
    void CoffinUt();
    void playerLandSound();
    void playerLandBRSound();
    void playerLandJumpSound();
    void playerFallFloor();
    void GunShoot();
    void GunShootOpen();
    void loadShotgun();
    void emptyShotgun();
    void loadedPickup();
    void clickStartButton();
    void landInWater();
    void seePlayerNear();
    void seePlayerFar();
    void shootSlinshot();
    void loadSlingshot();

    static void describe(engine::Schema<soundEffects>& s);

private:
    // The default volume lets every method but GunShoot pass only a clip.
    void playHere(const engine::AudioClip& clip, float volume = 1.0f);
};
