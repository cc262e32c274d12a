#pragma once
// The under-bed catch on "GameController": a hunter who pulls the player out from under a bed ends
// the day here rather than through a capture request, on an object nothing switches off, so the
// next morning always comes.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace game {
class HunterBlackboard;
}  // namespace game

class playerCaughtUnderBed : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object gameController;  // EndDay, resetDay, InventorySystem, playerDead, the recovery managers
    engine::Ref<engine::Image> blackScreenTexture;
    Object daysCountHolder;  // StartNewDay
    Object Hexina, Granpa;
    Object Player;  // FPSControllerNEW, playerCaught
    Object duskmaid;
    Object PlayerStartPos, PlayerSpawnPosition_1;
    Object HexinaStartPos, GranpaStartPos;
    Object playerCam, playerHead;
    Object joystick, crouchButton, optionButton;
    Object ScreenSwipe;           // Footsteps
    Object playerHukarSigButton;  // playerCrawl
    Object mittPrick;
    Object allBedButtons;
    Object bedCam1Holder, bedCam2Holder, bedCam3Holder;
    Object bedCam1, bedCam2, bedCam3;           // bedEyes, bedEyes2, bedEyes3
    Object bedButton1, bedButton2, bedButton3;  // bedButton, bedButton2, bedButton3
    Object playerStop;                          // "Main Camera", found by the sequence
    engine::Ref<engine::Behaviour> playerStopscript;
    Object DoorHolder, PickUpHolder;
    Object dropButtonHolder, shootButtonHolder, dropButton;
    Object teddyMusicHolder, hexinaHuntMusicHolder;
    Object soundHolder2, backgroundSound, backgroundSoundOutside;
    Object granpaWeapon;
    Object FireplaceHolder, Fire, Crow;
    std::vector<Object> beartraps;  // found by the last beartrapDestroy
    float fadeBlackSpeed2 = 0.0f;
    Object furnitureHolder;

    engine::Routine EndDayUnderBed();
    // Removes every trap that snapped on the player; the others stay.
    void beartrapDestroy();
    // The under-bed game over, after the fifth day.
    engine::Routine GameOver();

    static void describe(engine::Schema<playerCaughtUnderBed>& s);

private:
    template <class Fn>
    void step(const char* where, Fn&& fn);
    const char* captureName() const;
    void fadeIn();
    void clearTheDay();
    void outFromUnderBed();
    void resetBeds();
    void placeHunters();
    void resetHunter(game::HunterBlackboard& hunter);
    void resetHunters();
    void resetFire();
    void nextDayOrEnd();
};
