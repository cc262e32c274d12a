/*
 * Adds the player's component types to the engine's registry, each under a string equal to its
 * class name. The pairing is made by hand: the compiler checks the type but not the string, so a
 * typo still compiles and leaves the type under another name. The headers are there because each
 * add names its type, and every player header included here has one matching line in
 * registerPlayer. A new component added here therefore needs both its include and its line.
 */
#include "engine/core/Engine.h"
#include "game/player/BastuTrigger.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/DestroyText.h"
#include "game/player/DownFromLadder.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/FadeUIimage.h"
#include "game/player/FlashlightButton.h"
#include "game/player/FootstepScript.h"
#include "game/player/Footsteps.h"
#include "game/player/HealthBarStretch.h"
#include "game/player/HideDarkness.h"
#include "game/player/LeaveLadder.h"
#include "game/player/NeedToGetOuttrigger.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/PlayerHealthOwn.h"
#include "game/player/PlayerIsOnCellarFloor.h"
#include "game/player/PlayerIsOnFirstFloor.h"
#include "game/player/PlayerIsOnFourthFloor.h"
#include "game/player/PlayerIsOnSecondFloor.h"
#include "game/player/PlayerIsOnThirdFloor.h"
#include "game/player/PlayerWindowController.h"
#include "game/player/PlayerclimbLadder.h"
#include "game/player/TextInactivate.h"
#include "game/player/TextInactive2.h"
#include "game/player/UpFromLadder.h"
#include "game/player/WaterTrigger.h"
#include "game/player/bedButton.h"
#include "game/player/bedButton2.h"
#include "game/player/bedButton3.h"
#include "game/player/bedButton4.h"
#include "game/player/bedButtonController.h"
#include "game/player/bedEyes.h"
#include "game/player/bedEyes2.h"
#include "game/player/bedEyes3.h"
#include "game/player/bedEyes4.h"
#include "game/player/bedTrigger.h"
#include "game/player/bloodOnScreen.h"
#include "game/player/checkMapFloor.h"
#include "game/player/checkplayerPos.h"
#include "game/player/climbLadder.h"
#include "game/player/climbRay.h"
#include "game/player/closePrisonDoorSimple.h"
#include "game/player/coffinButton.h"
#include "game/player/coffinButtonBackyard.h"
#include "game/player/crawlHoleTrigger.h"
#include "game/player/crawlVentilTrumma.h"
#include "game/player/crouchButtonController.h"
#include "game/player/floor1Trigger.h"
#include "game/player/floor2Trigger.h"
#include "game/player/floor3Trigger.h"
#include "game/player/gardeTrigger.h"
#include "game/player/hideCrouchButton.h"
#include "game/player/hideNotTouchTrigger.h"
#include "game/player/hideTrigger.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerFallingSound.h"
#include "game/player/playerLandBR.h"
#include "game/player/playerResetFloor.h"
#include "game/player/playerStartPosNotTouch.h"
#include "game/player/playerWalkingWater.h"
#include "game/player/pushRigidbody.h"
#include "game/player/soundEffects.h"
#include "game/player/soundEffectsBeds.h"
#include "game/player/stratFallTimer.h"
#include "game/registerTypes.h"

namespace game {

// The calls follow no alphabetical order, unlike the player includes. Nothing is returned or
// tested here, so this function itself reports no failed or repeated name. Some names differ by
// little, such as climbLadder and PlayerclimbLadder, or Footsteps and FootstepScript, so compare
// type and string together when editing a line.
void registerPlayer(engine::Engine& e) {
    e.registry().add<FPSControllerNEW>("FPSControllerNEW");
    e.registry().add<NewJoystickScript>("NewJoystickScript");
    e.registry().add<Footsteps>("Footsteps");
    // playerCrawl looks up FPSControllerNEW on the player and soundEffects on its sound holder, so
    // a crouch needs all three types.
    e.registry().add<playerCrawl>("playerCrawl");
    e.registry().add<soundEffects>("soundEffects");
    e.registry().add<hideCrouchButton>("hideCrouchButton");
    e.registry().add<playerFallingSound>("playerFallingSound");
    // Like playerCrawl, this type finds soundEffects through a soundHolder reference of its own.
    e.registry().add<playerLandBR>("playerLandBR");
    // The spelling "strat" is part of the class name and has to stay the same in the string.
    e.registry().add<stratFallTimer>("stratFallTimer");
    e.registry().add<FootstepScript>("FootstepScript");
    e.registry().add<CameraFollowExample>("CameraFollowExample");
    // PlayerclimbLadder has a small c in the middle, and the string repeats it exactly.
    e.registry().add<PlayerclimbLadder>("PlayerclimbLadder");
    e.registry().add<climbLadder>("climbLadder");
    e.registry().add<DownFromLadder>("DownFromLadder");
    e.registry().add<UpFromLadder>("UpFromLadder");
    e.registry().add<LeaveLadder>("LeaveLadder");
    e.registry().add<climbRay>("climbRay");
    e.registry().add<PlayerWindowController>("PlayerWindowController");
    // Like stratFallTimer, it acts by setting a flag on the FPSControllerNEW of its player
    // reference.
    e.registry().add<playerWalkingWater>("playerWalkingWater");
    e.registry().add<WaterTrigger>("WaterTrigger");
    e.registry().add<FadeUIimage>("FadeUIimage");
    e.registry().add<pushRigidbody>("pushRigidbody");
    e.registry().add<TextInactivate>("TextInactivate");
    e.registry().add<TextInactive2>("TextInactive2");
    e.registry().add<DestroyText>("DestroyText");
    e.registry().add<NeedToGetOuttrigger>("NeedToGetOuttrigger");
    e.registry().add<HealthBarStretch>("HealthBarStretch");
    e.registry().add<bloodOnScreen>("bloodOnScreen");
    e.registry().add<checkplayerPos>("checkplayerPos");
    e.registry().add<PlayerHealthOwn>("PlayerHealthOwn");
    e.registry().add<crouchButtonController>("crouchButtonController");
    e.registry().add<FlashlightButton>("FlashlightButton");
    e.registry().add<bedButtonController>("bedButtonController");
    // The unnumbered bedEyes is the first of four; bedEyes4 comes further down, after bedTrigger.
    e.registry().add<bedEyes>("bedEyes");
    e.registry().add<bedEyes2>("bedEyes2");
    e.registry().add<bedEyes3>("bedEyes3");
    // A separate type from soundEffects, although both offer a playerCaught operation and a
    // PCaught clip.
    e.registry().add<soundEffectsBeds>("soundEffectsBeds");
    e.registry().add<playerStartPosNotTouch>("playerStartPosNotTouch");
    // playerResetFloor needs Footsteps on its footstepScriptHolder when he enters the moat, so it
    // depends on that type too.
    e.registry().add<playerResetFloor>("playerResetFloor");
    // Five types with the floor spelled out, not to be confused with floor1Trigger to
    // floor3Trigger below.
    e.registry().add<PlayerIsOnCellarFloor>("PlayerIsOnCellarFloor");
    e.registry().add<PlayerIsOnFirstFloor>("PlayerIsOnFirstFloor");
    e.registry().add<PlayerIsOnSecondFloor>("PlayerIsOnSecondFloor");
    e.registry().add<PlayerIsOnThirdFloor>("PlayerIsOnThirdFloor");
    e.registry().add<PlayerIsOnFourthFloor>("PlayerIsOnFourthFloor");
    e.registry().add<checkMapFloor>("checkMapFloor");
    e.registry().add<floor1Trigger>("floor1Trigger");
    e.registry().add<floor2Trigger>("floor2Trigger");
    e.registry().add<floor3Trigger>("floor3Trigger");
    // bedButton to bedButton4 are four separate types, distinct again from bedButtonController
    // above.
    e.registry().add<bedButton>("bedButton");
    e.registry().add<bedButton2>("bedButton2");
    e.registry().add<bedButton3>("bedButton3");
    e.registry().add<bedButton4>("bedButton4");
    e.registry().add<bedTrigger>("bedTrigger");
    e.registry().add<bedEyes4>("bedEyes4");
    e.registry().add<hideNotTouchTrigger>("hideNotTouchTrigger");
    e.registry().add<gardeTrigger>("gardeTrigger");
    e.registry().add<hideTrigger>("hideTrigger");
    e.registry().add<crawlHoleTrigger>("crawlHoleTrigger");
    e.registry().add<crawlVentilTrumma>("crawlVentilTrumma");
    e.registry().add<BastuTrigger>("BastuTrigger");
    e.registry().add<closePrisonDoorSimple>("closePrisonDoorSimple");
    e.registry().add<coffinButton>("coffinButton");
    e.registry().add<coffinButtonBackyard>("coffinButtonBackyard");
    e.registry().add<HideDarkness>("HideDarkness");
}

}  // namespace game
