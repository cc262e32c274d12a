/*
 * Adds the item components to the engine's registry, one call for each class, under a string
 * spelled like the class. The calls are independent of each other: none uses the result of an
 * earlier one. A new item component needs its header included above and its own line in
 * registerItems.
 */
#include "engine/core/Engine.h"
#include "game/items/DotCodeController.h"
#include "game/items/InventorySystem.h"
#include "game/items/LockpickDoor.h"
#include "game/items/PedistalsController.h"
#include "game/items/PickUpSystem.h"
#include "game/items/PricktavlorVind.h"
#include "game/items/RandomDunkPlace.h"
#include "game/items/RandomKeyPlace.h"
#include "game/items/RandomKofotPlace.h"
#include "game/items/SafeLockController.h"
#include "game/items/SeeObjects.h"
#include "game/items/SkjutplattaDoor.h"
#include "game/items/SkjutplattorAnimTrigger.h"
#include "game/items/TriggerH.h"
#include "game/items/TriggerN.h"
#include "game/items/TriggerU.h"
#include "game/items/TriggerV.h"
#include "game/items/UseRemote.h"
#include "game/items/disableText.h"
#include "game/items/doorSlide.h"
#include "game/items/giljotinTrigger.h"
#include "game/items/handObjectMoves.h"
#include "game/items/haveObjects.h"
#include "game/items/movePlatta.h"
#include "game/items/plattaflyttas.h"
#include "game/items/remoteLocktrigger.h"
#include "game/items/remoteTextScript.h"
#include "game/items/skruvplatta.h"
#include "game/items/skruvplattaOutside.h"
#include "game/items/teddyFalls.h"
#include "game/items/tryckplatta.h"
#include "game/registerTypes.h"

// Lock-picking's hold button, and the guillotine the use targets load.
#include "game/items/lockpickButton.h"

namespace game {

// The name is a plain string beside the template argument, so the compiler does not notice when
// the two drift apart; when renaming a class, check both.
void registerItems(engine::Engine& e) {
    e.registry().add<PickUpSystem>("PickUpSystem");
    e.registry().add<SeeObjects>("SeeObjects");
    e.registry().add<InventorySystem>("InventorySystem");
    e.registry().add<disableText>("disableText");
    e.registry().add<handObjectMoves>("handObjectMoves");
    e.registry().add<teddyFalls>("teddyFalls");
    // tryckplatta looks this type up on its standOnPlatta object to report the player on the
    // plate.
    e.registry().add<haveObjects>("haveObjects");
    e.registry().add<LockpickDoor>("LockpickDoor");
    e.registry().add<PedistalsController>("PedistalsController");
    // Works as a pair with LockpickDoor, which it looks up through rayHolder to switch the picking
    // on and off.
    e.registry().add<lockpickButton>("lockpickButton");
    e.registry().add<giljotinTrigger>("giljotinTrigger");
    e.registry().add<SafeLockController>("SafeLockController");
    e.registry().add<DotCodeController>("DotCodeController");
    // movePlatta finds the tapped tile and plattaflyttas slides it, so the board needs both types.
    e.registry().add<movePlatta>("movePlatta");
    e.registry().add<plattaflyttas>("plattaflyttas");
    e.registry().add<TriggerU>("TriggerU");
    e.registry().add<TriggerH>("TriggerH");
    e.registry().add<TriggerN>("TriggerN");
    e.registry().add<TriggerV>("TriggerV");
    e.registry().add<RandomDunkPlace>("RandomDunkPlace");
    e.registry().add<RandomKeyPlace>("RandomKeyPlace");
    e.registry().add<RandomKofotPlace>("RandomKofotPlace");
    e.registry().add<PricktavlorVind>("PricktavlorVind");
    e.registry().add<SkjutplattorAnimTrigger>("SkjutplattorAnimTrigger");
    e.registry().add<SkjutplattaDoor>("SkjutplattaDoor");
    // The plate writes its state into doorSlide, the type added next.
    e.registry().add<tryckplatta>("tryckplatta");
    e.registry().add<doorSlide>("doorSlide");
    // Both panels derive from ScrewPanel and differ in their number of screws; only the concrete
    // panels are added here, not the base.
    e.registry().add<skruvplatta>("skruvplatta");
    e.registry().add<skruvplattaOutside>("skruvplattaOutside");
    e.registry().add<UseRemote>("UseRemote");
    e.registry().add<remoteLocktrigger>("remoteLocktrigger");
    e.registry().add<remoteTextScript>("remoteTextScript");
}

}  // namespace game
