#pragma once
// The end of a day on "GameController": fades out and resets the actors and the house; after the
// fifth day, the game over. From the scene's start it also places the hunters and the moat monster
// and, every frame, shows the blood screen and the gaze music while the ghost looks at the player.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

namespace engine {
class AudioSource;
}
namespace game {
class HunterBlackboard;
class HunterRecovery;
}  // namespace game

class EndDay : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    bool enDayStart = false;   // an end of day runs; a second one ends at once
    bool FadingBlood = false;  // the ghost looks at the player; she writes it
    engine::Ref<engine::Image> blackScreenTexture;
    Object gameController;   // the recovery managers, the food lift, resetDay, StartNewDay, playerDead
    Object daysCountHolder;  // its StartNewDay starts the next morning
    Object Player;           // FPSControllerNEW, playerCaught, the character capsule
    Object playerCam;        // the camera
    Object playerHead;
    Object ScreenSwipe;  // the look component and Footsteps
    Object swipe;
    Object PlayerSpawnPosition_1;
    Object shootButtonHolder;
    Object playerHukarSigButton;  // playerCrawl
    Object PickUpHolder;          // PickUpSystem
    Object DoorHolder;            // OpenDoorsSystem
    Object hexina, granpa;
    Object hexinaStartPos1, granpaStartPos1;
    Object hexinaEye, granpaEye;
    Object boneControllerHexina, boneControllerGranpa;  // the head motors
    Object granpaWeapon;
    Object monster;
    Object monsterStartPos1;  // position and rotation
    Object duskmaid;
    Object bobHuntMusicHolder;  // fadeUpDownHexinaHunt
    Object teddyMusicHolder;    // fadeUpDownTeddyMusic
    Object backgroundSound, backgroundSoundOutside;
    Object FireplaceHolder;  // FireplaceTimer
    Object Fire, Crow;
    Object bedButton1, bedButton2, bedButton3;
    std::vector<Object> NPoints;   // the noise markers the last day end removed
    bool noHexina_Granpa = false;  // the scene places the hunters itself
    engine::Ref<engine::Image> bloodScreenTexture;
    bool fadeUpMusic = false;  // the gaze music is at full volume

    // The end-of-day sequence; runs on whichever component starts it.
    engine::Routine endDay();
    // The game over, started on this component by the end of the fifth day.
    engine::Routine GameOver();

    static void describe(engine::Schema<EndDay>& s);

protected:
    void start() override;
    void update() override;

private:
    void stopTheDay();
    void resetPlayer();
    void placeHunters();
    void resetHunters();
    static void dayReset(game::HunterBlackboard& hunter);
    void resetMonster();
    void putOutFire();
    void nextMorning();
    // One action of the routine; a missing reference in it is logged and the routine goes on.
    template <class Fn>
    void step(const char* where, Fn&& fn);

    // The player's size as the scene made him; each day end gives it back.
    engine::Vec3 playerScale_{1.0f};
    engine::Ref<engine::AudioSource> music_;  // its own, faded every frame
};
