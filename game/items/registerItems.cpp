#include "engine/core/Engine.h"
#include "game/items/InventorySystem.h"
#include "game/items/LockpickDoor.h"
#include "game/items/PedistalsController.h"
#include "game/items/PickUpSystem.h"
#include "game/items/SeeObjects.h"
#include "game/items/disableText.h"
#include "game/items/handObjectMoves.h"
#include "game/items/haveObjects.h"
#include "game/items/teddyFalls.h"
#include "game/registerTypes.h"

// Lock-picking's hold button, and the guillotine the use targets load.
#include "game/items/giljotinTrigger.h"
#include "game/items/lockpickButton.h"

namespace game {

void registerItems(engine::Engine& e) {
    e.registry().add<PickUpSystem>("PickUpSystem");
    e.registry().add<SeeObjects>("SeeObjects");
    e.registry().add<InventorySystem>("InventorySystem");
    e.registry().add<disableText>("disableText");
    e.registry().add<handObjectMoves>("handObjectMoves");
    e.registry().add<teddyFalls>("teddyFalls");
    e.registry().add<haveObjects>("haveObjects");
    e.registry().add<LockpickDoor>("LockpickDoor");
    e.registry().add<PedistalsController>("PedistalsController");
    e.registry().add<lockpickButton>("lockpickButton");
    e.registry().add<giljotinTrigger>("giljotinTrigger");
}

}  // namespace game
