#include "engine/core/Engine.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/MathissControls.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/backgroundSound.h"
#include "game/house/checkShotgun.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/fadeUpDownTeddyMusic.h"
#include "game/registerTypes.h"

namespace game {

void registerHouse(engine::Engine& e) {
    e.registry().add<OpenDoorsSystem>("OpenDoorsSystem");
    e.registry().add<fadeUpDownTeddyMusic>("fadeUpDownTeddyMusic");
    e.registry().add<FireplaceTimer>("FireplaceTimer");
    e.registry().add<MathissControls>("MathissControls");
    e.registry().add<fadeUpDownHexinaHunt>("fadeUpDownHexinaHunt");
    e.registry().add<backgroundSound>("backgroundSound");
    e.registry().add<checkShotgun>("checkShotgun");
    e.registry().add<CheckSlingshot>("CheckSlingshot");
}

}  // namespace game
