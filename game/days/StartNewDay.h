#pragma once
// The game scene's start, its intro and every morning, on "GameController". The start puts the house
// in its opening state and plays the intro unless it is skipped or switched off; then the new-day
// routine counts the day, lays out the items on the first morning, applies the modes and the day's
// extras, shows the day's picture, stands the player up and sends the hunters out.
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class FPSControllerNEW;
class Footsteps;

namespace game {
class HunterBlackboard;

// The player moved to `point`, switched off for the move; both are looked up first, so a missing
// point leaves him where he is and never switched off.
void movePlayerTo(const engine::Ref<engine::GameObject>& player,
                  const engine::Ref<engine::GameObject>& point);
// The player back at the spawn point for a new day, his step surfaces forgotten.
void putPlayerAtSpawn(const engine::Ref<engine::GameObject>& player,
                      const engine::Ref<engine::GameObject>& spawn, Footsteps& steps);
// A hunter moved to its start point, switched off for the move so its agent takes the new place.
void putHunterAt(const engine::Ref<engine::GameObject>& hunter, const engine::Ref<engine::GameObject>& at);
// A day's end lets go of the player: he stands frozen, upright and no longer held, until the morning.
void releaseHeldPlayer(FPSControllerNEW& controller);
// Whether each hunter plays under the stored "hexinagrampsboth" (0 both, 1 only her, 2 only him).
bool hexinaPlays(int hunters);
bool granpaPlays(int hunters);
}  // namespace game

class StartNewDay : public engine::Behaviour {
public:
    // The scene start and the intro.
    engine::Ref<engine::Image> blackScreenStartTexture;  // faded out over 2 s when the intro plays
    engine::Ref<engine::Image> blackScreenTexture;       // every fade of the day flow
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::GameObject> savedValue;  // carries saveSensitivityData
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> PlayerCam;  // Footsteps and the "PlayerRise" clip
    engine::Ref<engine::GameObject> PlayerSpawnPosition_1;
    engine::Ref<engine::GameObject> hexina, granpa;
    engine::Ref<engine::GameObject> Duskmaid;
    engine::Ref<engine::GameObject> backgroundSoundOutside, backgroundSoundInside;
    engine::Ref<engine::GameObject> joystick, crouchButtonParent, optionButton, mittPrick, pickUpButton,
        openDoorButton, swipeControl, lockpickButton;
    engine::Ref<engine::GameObject> pianoLucka;
    engine::Ref<engine::GameObject> IntroScene;       // the cut-scene set
    engine::Ref<engine::GameObject> startIntroScene;  // plays "IntroAnimation"
    engine::Ref<engine::GameObject> SkipIntroButton;
    engine::Ref<engine::GameObject> Grind, GrindLock, Brygga;
    bool abortIntroScene = false;  // skip request, consumed by the next frame
    bool IntroSceneStop = false;   // skipped; never cleared in the scene

    // The mornings.
    float DayCounter = 0.0f;
    bool objectsPlaceIsChosen = false;
    engine::Ref<engine::GameObject> objectsPlace1, objectsPlace2, objectsPlace3, objectsPlace4, objectsPlace5,
        objectsPlace6;
    engine::Ref<engine::GameObject> op1_1, op1_2, op2_1, op2_2, op2_3, op3_1, op3_2, op3_3, op3_4, op4_1,
        op4_2, op5_1, op5_2, op6_1, op6_2;
    engine::Ref<engine::GameObject> padlockKey_Duskmaid, safeKey_Duskmaid;
    engine::Ref<engine::GameObject> padlockKey_Coconut, safeKey_Coconut, Coin_Coconut;
    float RandomObjectsStart = 0.0f;  // the layout drawn when the stored cycle is out of range
    engine::Ref<engine::GameObject> hexinaSkin, granpaSkin;  // their renderers hide the hunters
    engine::Ref<engine::GameObject> hexinaBone, granpaBone;
    engine::Ref<engine::GameObject> bloodOnGround, bloodDay4;
    engine::Ref<engine::Image> day1, day2, day3, day4, day5;
    engine::Ref<engine::GameObject> day1Text, day2Text, day3Text, day4Text, day5Text;
    float fadeTextSpeed = 1.0f;                    // fraction of a picture fade per second
    engine::Ref<engine::GameObject> soundHolder;   // active while the day's picture shows
    engine::Ref<engine::GameObject> soundHolder2;  // an ambience holder
    engine::Ref<engine::GameObject> AllStoneSpawnAreas;
    engine::Ref<engine::GameObject> playerStop;       // "Main Camera", found every morning
    engine::Ref<engine::Behaviour> playerStopscript;  // its look component
    engine::Ref<engine::GameObject> joystickScript;   // carries NewJoystickScript
    engine::Ref<engine::GameObject> crouchButton, allBedButtons, beartrapButton;
    engine::Ref<engine::GameObject> musicHolder;
    engine::Ref<engine::GameObject> fadeMusicHolder;  // carries fadeUpDownHexinaHunt
    engine::Ref<engine::GameObject> hexinaStartPos1, hexinaStartPos2, hexinaStartPos3;
    engine::Ref<engine::GameObject> granpaStartPos1, granpaStartPos2, granpaStartPos3, granpaStartPos4;
    float RandomStarthexina = 0.0f, RandomStartgranpa = 0.0f;
    engine::Ref<engine::GameObject> ticketRobot;
    engine::Ref<engine::GameObject> Crow;

    // One morning; whoever starts it hosts it.
    engine::Routine newDay();
    // The day pictures' fades. The speed is `fadeTextSpeed`; `duration` is not used.
    engine::Routine FadeText1(float startLevel, float endLevel, float duration);
    engine::Routine FadeText2(float startLevel, float endLevel, float duration);
    engine::Routine FadeText3(float startLevel, float endLevel, float duration);
    engine::Routine FadeText4(float startLevel, float endLevel, float duration);
    engine::Routine FadeText5(float startLevel, float endLevel, float duration);

    // The skip button's click.
    void skipIntro();
    engine::Routine skippingIntroScene();

    // The advertising service's interstitial events. An advert that ends, however it ends, gives
    // the game its time back.
    void InterstitialAdReadyEvent() {}
    void InterstitialAdLoadFailedEvent(const std::string& error);
    void InterstitialAdShowSucceededEvent() {}
    void InterstitialAdShowFailedEvent(const std::string& error);
    void InterstitialAdClickedEvent() {}
    void InterstitialAdOpenedEvent() {}
    void InterstitialAdClosedEvent();

    static void describe(engine::Schema<StartNewDay>& s);

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    engine::Routine sceneStart();
    engine::Routine fadePicture(engine::Ref<engine::Image> picture, float startLevel, float endLevel);
    // FadeText1 ... FadeText5 by day number.
    engine::Routine dayPictureFade(int day, float startLevel, float endLevel);
    // 1 to 5 when DayCounter is exactly that day, else 0.
    int pictureDay() const;
    void hideControls();
    void placePlayer();
    void chooseLayout();
    void activateLayout(int layout);
    void hideHunter(const engine::Ref<engine::GameObject>& body, const engine::Ref<engine::GameObject>& skin,
                    const engine::Ref<engine::GameObject>& bone);
    void dayExtras();
    void showAdvertIfReady();
    void handOver();
    static void armHunter(game::HunterBlackboard& hunter);
    // One action of the morning; a missing reference in it is logged and the morning goes on.
    template <class Fn>
    void step(const char* where, Fn&& fn);
};
