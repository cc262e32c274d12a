#include "engine/core/Engine.h"
#include "game/registerTypes.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/FootstepScript.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/hideCrouchButton.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerFallingSound.h"
#include "game/player/playerLandBR.h"
#include "game/player/soundEffects.h"
#include "game/player/stratFallTimer.h"

namespace game {

void registerPlayer(engine::Engine& e) {
    e.registry().add<FPSControllerNEW>("FPSControllerNEW");
    e.registry().add<NewJoystickScript>("NewJoystickScript");
    e.registry().add<Footsteps>("Footsteps");
    e.registry().add<playerCrawl>("playerCrawl");
    e.registry().add<soundEffects>("soundEffects");
    e.registry().add<hideCrouchButton>("hideCrouchButton");
    e.registry().add<playerFallingSound>("playerFallingSound");
    e.registry().add<playerLandBR>("playerLandBR");
    e.registry().add<stratFallTimer>("stratFallTimer");
    e.registry().add<FootstepScript>("FootstepScript");
    e.registry().add<CameraFollowExample>("CameraFollowExample");
}

}  // namespace game
