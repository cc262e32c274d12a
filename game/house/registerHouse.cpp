/*
 * Puts the house's component types into the engine's registry, each under a string that repeats
 * its class name. One function does it in a single straight run, with no condition, no early
 * return and no result for its caller. It keeps nothing of its own: what it changes is the
 * registry reached through the engine it is given. The includes supply the types that the add
 * calls name, so a new component needs both its header and its add line. The string is separate
 * from the template argument, so a rename has to change the two together.
 */
#include "engine/core/Engine.h"
#include "game/house/CanJumpIn.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/MathissControls.h"
#include "game/house/OpenCloseDoors.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/SeeDooropener.h"
#include "game/house/backgroundSound.h"
#include "game/house/checkShotgun.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/fadeUpDownTeddyMusic.h"
#include "game/house/generatorController.h"
#include "game/house/lockHealth.h"
#include "game/house/pressOpenDoor.h"
#include "game/registerTypes.h"

// The noise makers and the furniture hook.
#include "game/house/HandObjectFalls.h"
#include "game/house/HandObjectFallsOnes.h"
#include "game/house/KartongMakeSound.h"
#include "game/house/ObjectFallFloorDestroys.h"
#include "game/house/ObjectFallFloorMultiple.h"
#include "game/house/PlanksMakesSound.h"
#include "game/house/arrowFalls.h"
#include "game/house/furnitureControlls.h"
#include "game/house/kartongTrigger.h"
#include "game/house/ljusstakeFallFloar.h"
#include "game/house/noiceObjectFalls.h"
#include "game/house/objectFallFloor.h"
#include "game/house/objectSoundAndDestroys.h"
#include "game/house/objectsFallFloorTavla.h"

// The door watcher members, the train doors, and the padlock's neighbours: the door triggers.
#include "game/house/HyllaBlockDoor.h"
#include "game/house/OpenCloseBackdoor.h"
#include "game/house/OpenCloseDoorShed.h"
#include "game/house/OpenCloseDoorVind.h"
#include "game/house/OpenCloseGarde1.h"
#include "game/house/OpenCloseKitchenDoor1.h"
#include "game/house/OpenCloseKitchenDoor2.h"
#include "game/house/OpenCloseKyl.h"
#include "game/house/OpenCloseLeftOldDoor.h"
#include "game/house/OpenCloseLoda1.h"
#include "game/house/OpenCloseLoda2.h"
#include "game/house/OpenCloseLoda3.h"
#include "game/house/OpenCloseLoda4.h"
#include "game/house/OpenCloseOldDoor.h"
#include "game/house/OpenCloseSecDoor.h"
#include "game/house/OpenCloseSmallDoors.h"
#include "game/house/OpenCloseTrainDoor3.h"
#include "game/house/OpenCloseTrainDoors.h"
#include "game/house/OpenCloseTrainDoors2.h"
#include "game/house/OpenGallerDoors.h"
#include "game/house/closeSecDoor.h"
#include "game/house/enableDisableCarve.h"
#include "game/house/lockerdoorscript.h"
#include "game/house/moveHylla.h"
#include "game/house/openCloseBackyardDoor.h"
#include "game/house/openCloseBaklucka.h"
#include "game/house/openCloseCabinetdoor.h"
#include "game/house/openCloseLuckaL.h"
#include "game/house/openCloseLuckaR.h"
#include "game/house/openCloseSoprumDoor.h"
#include "game/house/openCloseVitrindoorR.h"
#include "game/house/openCloseVitrindoorVRL.h"
#include "game/house/openCloseVitrindoorVRR.h"
#include "game/house/openCloseWindow.h"
#include "game/house/openDoorTrigger.h"
#include "game/house/openElectricDoor.h"
#include "game/house/openSecretDoorTrigger.h"
#include "game/house/openSopdoorTrigger.h"
#include "game/house/playerTeddyDoorOpen.h"
// The weapons and what they hit.
#include "game/house/LaserShot.h"
#include "game/house/PepperSprayHit.h"
#include "game/house/StoneHitTrigger.h"
#include "game/house/StoneProjectileMoves.h"
#include "game/house/StoneSpawner.h"
#include "game/house/breakGlass.h"
#include "game/house/checkIfLoaded.h"
#include "game/house/checkSprayCounter.h"
#include "game/house/destroyDynamite.h"
#include "game/house/dynamiteTimer.h"
#include "game/house/explode.h"
#include "game/house/explodeHandgranat.h"
#include "game/house/explosionForce.h"
#include "game/house/laser.h"
#include "game/house/plasmaGunChecker.h"
#include "game/house/plasmaProjectileMove.h"
#include "game/house/shootGun.h"
#include "game/house/shootGunButton.h"
#include "game/house/shootSlingshotButton.h"
#include "game/house/spawnPlasmaProjectile.h"
#include "game/house/sprayPepper.h"
#include "game/house/teleportTaserArrow.h"

// The devices and the car.
#include "game/house/CheckMathiss.h"
#include "game/house/FallluckaTrigger.h"
#include "game/house/IfHgarderobDoorOpens.h"
#include "game/house/IfgarderobDoorOpens.h"
#include "game/house/MovingPlatform.h"
#include "game/house/PressPumpButton.h"
#include "game/house/PumpControl.h"
#include "game/house/SpinningPlatform.h"
#include "game/house/balkLockWeight.h"
#include "game/house/camLampBlink.h"
#include "game/house/carBackSensor.h"
#include "game/house/carFrontSensor.h"
#include "game/house/carPart.h"
#include "game/house/carbumberTrigger.h"
#include "game/house/checkTheCar.h"
#include "game/house/destroyCarDoor.h"
#include "game/house/fitCarParts.h"
#include "game/house/forwardCar.h"
#include "game/house/garageDoorWatch.h"
#include "game/house/generatorSound.h"
#include "game/house/insideCarButton.h"
#include "game/house/killByHiss.h"
#include "game/house/kuggSpin.h"
#include "game/house/moveTunnellock.h"
#include "game/house/placePlanka.h"
#include "game/house/playerVevar.h"
#include "game/house/reverseCar.h"
#include "game/house/snurrDoorControll.h"
#include "game/house/startTheCar.h"
#include "game/house/stopRopeTrigger.h"
#include "game/house/triggerCloseGarderobdoor.h"
#include "game/house/vevaBrunnsVev.h"
#include "game/house/vevarBrunnLjud.h"
// The small house scripts.
#include "game/house/AnimationSpeed.h"
#include "game/house/CameraSounds.h"
#include "game/house/DeliverShotgunParts.h"
#include "game/house/DestroyMotDec.h"
#include "game/house/DestroyParticleScript.h"
#include "game/house/ExtraLockPlaceLjud.h"
#include "game/house/InvinsibleObj.h"
#include "game/house/NoteChanging.h"
#include "game/house/OpenMetalBox.h"
#include "game/house/PlayHouseLock.h"
#include "game/house/PlayingRadioDisable.h"
#include "game/house/SafeSpawnKugg.h"
#include "game/house/SlowMotion.h"
#include "game/house/SteamTimer.h"
#include "game/house/TriggerDust.h"
#include "game/house/TriggerSilouettePlanka.h"
#include "game/house/WaterMovement.h"
#include "game/house/bomDestroyTrigger.h"
#include "game/house/camController.h"
#include "game/house/cameraSeeTrigger.h"
#include "game/house/coffinEyes.h"
#include "game/house/destroyInSeconds.h"
#include "game/house/destroyObjects.h"
#include "game/house/disableKinematic.h"
#include "game/house/disableScript.h"
#include "game/house/disableScript2.h"
#include "game/house/disablescript3.h"
#include "game/house/ignoreCollider.h"
#include "game/house/ignoreCollision.h"
#include "game/house/ignoreCollisionObject.h"
#include "game/house/inactivateButtons.h"
#include "game/house/objectIsMoving.h"
#include "game/house/particleCollider.h"
#include "game/house/playSkiva.h"
#include "game/house/sprintScript.h"
#include "game/house/tavelbitTrigger.h"
#include "game/house/triggerDestroy.h"
#include "game/house/turnOffFog.h"
#include "game/house/waterMoving.h"
// The mesh combiners and the light-map data.
#include "game/house/CombineMesh.h"
#include "game/house/CombineMesh2.h"
#include "game/house/PrefabLightmapData.h"

// The iron maiden, the cell door, the props, the clocks, the ambience and the music.
#include "game/house/AudioWhenAnimPlay.h"
#include "game/house/ChangeBackgroundSound.h"
#include "game/house/ClickOnOffMusic.h"
#include "game/house/FadeHuntMusic.h"
#include "game/house/FadeNightSound.h"
#include "game/house/KlockTrigger.h"
#include "game/house/PlayMusic.h"
#include "game/house/TriggerBastuOff.h"
#include "game/house/TriggerBastuOn.h"
#include "game/house/TriggerNightSoundHigh.h"
#include "game/house/TriggerNightSoundLow.h"
#include "game/house/WoodBoxControl.h"
#include "game/house/activatePlaskTrigger.h"
#include "game/house/activateRigi.h"
#include "game/house/boxFall.h"
#include "game/house/brokenPlankaFall.h"
#include "game/house/clockSound.h"
#include "game/house/disableClockSound.h"
#include "game/house/fadeBGsounds.h"
#include "game/house/fadeBGsoundsBR.h"
#include "game/house/fadeMusic.h"
#include "game/house/fadecrickers.h"
#include "game/house/hexinaClosePrisondoor.h"
#include "game/house/klockaRinger.h"
#include "game/house/klockaTrigger.h"
#include "game/house/musicControll.h"
#include "game/house/musicOnOffInGame.h"
#include "game/house/onlySound.h"
#include "game/house/openCloseIronlady.h"
#include "game/house/placePlankaHole.h"
#include "game/house/plankaHitSpot.h"
#include "game/house/plaskLjudTrigger.h"
#include "game/house/prisonDoorOpenClose.h"
#include "game/house/rivNerObject.h"
#include "game/house/rivNerTavla.h"
#include "game/house/skullTrigger.h"
#include "game/house/stopMusicMenu.h"
#include "game/house/stopMusik.h"
#include "game/house/tortyrtub.h"
#include "game/house/triggerBalkongIn.h"
#include "game/house/triggerBalkongOut.h"
#include "game/house/triggerForestSound.h"

namespace game {

// Component classes that sit in the global namespace, such as shootGun and reverseCar, are found
// from inside game because name lookup goes outward when game has no such name. A class of the
// same name declared in game would be taken instead, and registered without any change to these
// lines.
void registerHouse(engine::Engine& e) {
    // The literal is plain text to the compiler, so a misspelled one still builds and the type is
    // then filed under the wrong key. No key occurs twice in this list; keep it so when adding a
    // line.
    e.registry().add<OpenDoorsSystem>("OpenDoorsSystem");
    e.registry().add<fadeUpDownTeddyMusic>("fadeUpDownTeddyMusic");
    // shootGun looks this component up on its gameController and sets crowDead on it when a shot
    // strikes the crow's nest, so a change to that member reaches the weapons too.
    e.registry().add<FireplaceTimer>("FireplaceTimer");
    e.registry().add<MathissControls>("MathissControls");
    e.registry().add<fadeUpDownHexinaHunt>("fadeUpDownHexinaHunt");
    e.registry().add<backgroundSound>("backgroundSound");
    // shootGun finds this one on its gameController as well. HowMuchAmmo must be at least 1 for a
    // shot; the shot takes 1 from it and sets haveShot. With 1 left, the shot leaves 0 and the
    // next press only clicks.
    e.registry().add<checkShotgun>("checkShotgun");
    e.registry().add<CheckSlingshot>("CheckSlingshot");
    // The noise makers and the furniture hook stand between two runs of the first include block:
    // OpenDoorsSystem to CheckSlingshot come before them, OpenCloseDoors to generatorController
    // after them. The order of the add calls therefore does not follow the order of the includes.
    e.registry().add<objectFallFloor>("objectFallFloor");
    e.registry().add<kartongTrigger>("kartongTrigger");
    // Capital O here and in the next entry, small o in objectFallFloor above: these are three
    // separate types, and each key keeps the case of its class.
    e.registry().add<ObjectFallFloorMultiple>("ObjectFallFloorMultiple");
    e.registry().add<ObjectFallFloorDestroys>("ObjectFallFloorDestroys");
    e.registry().add<ljusstakeFallFloar>("ljusstakeFallFloar");
    e.registry().add<KartongMakeSound>("KartongMakeSound");
    e.registry().add<PlanksMakesSound>("PlanksMakesSound");
    e.registry().add<objectSoundAndDestroys>("objectSoundAndDestroys");
    // This name has an s after object, unlike objectFallFloor, so a text search for the shorter
    // name does not find it.
    e.registry().add<objectsFallFloorTavla>("objectsFallFloorTavla");
    e.registry().add<noiceObjectFalls>("noiceObjectFalls");
    e.registry().add<arrowFalls>("arrowFalls");
    // HandObjectFalls is a prefix of this name, so a plain text replace meant for the shorter type
    // would change this entry as well.
    e.registry().add<HandObjectFallsOnes>("HandObjectFallsOnes");
    e.registry().add<HandObjectFalls>("HandObjectFalls");
    e.registry().add<furnitureControlls>("furnitureControlls");
    e.registry().add<OpenCloseDoors>("OpenCloseDoors");
    e.registry().add<pressOpenDoor>("pressOpenDoor");
    e.registry().add<CanJumpIn>("CanJumpIn");
    e.registry().add<SeeDooropener>("SeeDooropener");
    e.registry().add<lockHealth>("lockHealth");
    e.registry().add<generatorController>("generatorController");
    // From here to lockerdoorscript the entries match the include block of the door watchers,
    // train doors and door triggers, though in another order. A door added to that block belongs
    // in this run as well.
    e.registry().add<OpenCloseDoorShed>("OpenCloseDoorShed");
    // OpenCloseSecDoor and closeSecDoor, further down, are two types with two keys. Their names
    // overlap once case is ignored, so a replace that ignores case would touch both.
    e.registry().add<OpenCloseSecDoor>("OpenCloseSecDoor");
    e.registry().add<OpenCloseBackdoor>("OpenCloseBackdoor");
    e.registry().add<OpenCloseDoorVind>("OpenCloseDoorVind");
    e.registry().add<OpenCloseSmallDoors>("OpenCloseSmallDoors");
    e.registry().add<OpenGallerDoors>("OpenGallerDoors");
    e.registry().add<openCloseBackyardDoor>("openCloseBackyardDoor");
    e.registry().add<openCloseSoprumDoor>("openCloseSoprumDoor");
    e.registry().add<OpenCloseGarde1>("OpenCloseGarde1");
    e.registry().add<OpenCloseKyl>("OpenCloseKyl");
    e.registry().add<openCloseCabinetdoor>("openCloseCabinetdoor");
    // The three vitrindoor entries differ only in their endings R, VRL and VRR. Each key must keep
    // the ending of its own class: exchange two of the literals and the code still compiles, with
    // each name then leading to the other type.
    e.registry().add<openCloseVitrindoorR>("openCloseVitrindoorR");
    e.registry().add<openCloseVitrindoorVRL>("openCloseVitrindoorVRL");
    e.registry().add<openCloseVitrindoorVRR>("openCloseVitrindoorVRR");
    e.registry().add<OpenCloseKitchenDoor1>("OpenCloseKitchenDoor1");
    e.registry().add<OpenCloseKitchenDoor2>("OpenCloseKitchenDoor2");
    e.registry().add<OpenCloseOldDoor>("OpenCloseOldDoor");
    e.registry().add<OpenCloseLeftOldDoor>("OpenCloseLeftOldDoor");
    // Loda1 to Loda4 are four classes, not one class entered four times, so a fifth would need its
    // own header, include and add call.
    e.registry().add<OpenCloseLoda1>("OpenCloseLoda1");
    e.registry().add<OpenCloseLoda2>("OpenCloseLoda2");
    e.registry().add<OpenCloseLoda3>("OpenCloseLoda3");
    e.registry().add<OpenCloseLoda4>("OpenCloseLoda4");
    e.registry().add<openCloseLuckaL>("openCloseLuckaL");
    e.registry().add<openCloseLuckaR>("openCloseLuckaR");
    e.registry().add<openCloseWindow>("openCloseWindow");
    e.registry().add<openElectricDoor>("openElectricDoor");
    e.registry().add<openCloseBaklucka>("openCloseBaklucka");
    e.registry().add<enableDisableCarve>("enableDisableCarve");
    e.registry().add<OpenCloseTrainDoors>("OpenCloseTrainDoors");
    e.registry().add<OpenCloseTrainDoors2>("OpenCloseTrainDoors2");
    // The third train entry is OpenCloseTrainDoor3, without the s that OpenCloseTrainDoors and
    // OpenCloseTrainDoors2 have. Its header name and its key leave the s out too, so the three
    // places agree.
    e.registry().add<OpenCloseTrainDoor3>("OpenCloseTrainDoor3");
    e.registry().add<openDoorTrigger>("openDoorTrigger");
    e.registry().add<openSopdoorTrigger>("openSopdoorTrigger");
    e.registry().add<closeSecDoor>("closeSecDoor");
    e.registry().add<playerTeddyDoorOpen>("playerTeddyDoorOpen");
    e.registry().add<HyllaBlockDoor>("HyllaBlockDoor");
    e.registry().add<moveHylla>("moveHylla");
    e.registry().add<openSecretDoorTrigger>("openSecretDoorTrigger");
    e.registry().add<lockerdoorscript>("lockerdoorscript");
    // The weapons and what they hit run from here to teleportTaserArrow. shootGun also works with
    // types outside this run: it draws its ammunition from checkShotgun and marks FireplaceTimer,
    // both registered near the top.
    e.registry().add<shootGun>("shootGun");
    e.registry().add<shootGunButton>("shootGunButton");
    e.registry().add<shootSlingshotButton>("shootSlingshotButton");
    e.registry().add<StoneProjectileMoves>("StoneProjectileMoves");
    e.registry().add<StoneHitTrigger>("StoneHitTrigger");
    e.registry().add<StoneSpawner>("StoneSpawner");
    e.registry().add<breakGlass>("breakGlass");
    e.registry().add<plasmaGunChecker>("plasmaGunChecker");
    e.registry().add<checkIfLoaded>("checkIfLoaded");
    e.registry().add<spawnPlasmaProjectile>("spawnPlasmaProjectile");
    e.registry().add<plasmaProjectileMove>("plasmaProjectileMove");
    e.registry().add<dynamiteTimer>("dynamiteTimer");
    e.registry().add<destroyDynamite>("destroyDynamite");
    e.registry().add<explosionForce>("explosionForce");
    e.registry().add<explodeHandgranat>("explodeHandgranat");
    // shootGun fetches explode from the very object it has hit, when that object carries the gas
    // can tag, and calls explodeNow on it. For that path the component has to sit on the struck
    // object and not on gameController.
    e.registry().add<explode>("explode");
    e.registry().add<laser>("laser");
    e.registry().add<LaserShot>("LaserShot");
    // sprayPepper and PepperSprayHit, two entries below, put the same two words in opposite order.
    // They are separate types, so neither name can be used for the other.
    e.registry().add<sprayPepper>("sprayPepper");
    e.registry().add<checkSprayCounter>("checkSprayCounter");
    e.registry().add<PepperSprayHit>("PepperSprayHit");
    e.registry().add<teleportTaserArrow>("teleportTaserArrow");
    // The devices and the car start here and run to garageDoorWatch. Three types of the same
    // include block are not in this run: triggerCloseGarderobdoor, IfgarderobDoorOpens and
    // IfHgarderobDoorOpens are added further down, after PrefabLightmapData.
    e.registry().add<generatorSound>("generatorSound");
    e.registry().add<PumpControl>("PumpControl");
    e.registry().add<PressPumpButton>("PressPumpButton");
    e.registry().add<CheckMathiss>("CheckMathiss");
    e.registry().add<killByHiss>("killByHiss");
    e.registry().add<playerVevar>("playerVevar");
    // This name starts with veva and has an s after Brunn, while the next one starts with vevar
    // and has no s there. The keys follow their classes letter for letter.
    e.registry().add<vevaBrunnsVev>("vevaBrunnsVev");
    e.registry().add<vevarBrunnLjud>("vevarBrunnLjud");
    e.registry().add<stopRopeTrigger>("stopRopeTrigger");
    e.registry().add<snurrDoorControll>("snurrDoorControll");
    e.registry().add<kuggSpin>("kuggSpin");
    e.registry().add<placePlanka>("placePlanka");
    e.registry().add<balkLockWeight>("balkLockWeight");
    e.registry().add<moveTunnellock>("moveTunnellock");
    // The three l in a row belong to the class, the header and the key alike. Dropping one in the
    // type or the include breaks the build; dropping one in the string builds, but files the type
    // under another key.
    e.registry().add<FallluckaTrigger>("FallluckaTrigger");
    e.registry().add<MovingPlatform>("MovingPlatform");
    e.registry().add<SpinningPlatform>("SpinningPlatform");
    e.registry().add<camLampBlink>("camLampBlink");
    e.registry().add<checkTheCar>("checkTheCar");
    e.registry().add<insideCarButton>("insideCarButton");
    e.registry().add<startTheCar>("startTheCar");
    e.registry().add<forwardCar>("forwardCar");
    // The string here names the type as a whole, while reverseCar::describe names its fields and
    // its TaskOnClick op. Renaming a member is therefore a matter for describe and leaves this
    // entry alone.
    e.registry().add<reverseCar>("reverseCar");
    e.registry().add<carFrontSensor>("carFrontSensor");
    e.registry().add<carBackSensor>("carBackSensor");
    e.registry().add<carbumberTrigger>("carbumberTrigger");
    e.registry().add<destroyCarDoor>("destroyCarDoor");
    e.registry().add<fitCarParts>("fitCarParts");
    e.registry().add<carPart>("carPart");
    e.registry().add<garageDoorWatch>("garageDoorWatch");

    // The small house scripts.
    e.registry().add<ignoreCollider>("ignoreCollider");
    // ignoreCollision is a prefix of ignoreCollisionObject, and ignoreCollider differs from it
    // only at the end. All three are registered as separate types, so match the whole word when
    // searching or renaming.
    e.registry().add<ignoreCollision>("ignoreCollision");
    e.registry().add<ignoreCollisionObject>("ignoreCollisionObject");
    e.registry().add<destroyObjects>("destroyObjects");
    e.registry().add<destroyInSeconds>("destroyInSeconds");
    e.registry().add<triggerDestroy>("triggerDestroy");
    e.registry().add<DestroyParticleScript>("DestroyParticleScript");
    e.registry().add<sprintScript>("sprintScript");
    e.registry().add<PlayingRadioDisable>("PlayingRadioDisable");
    e.registry().add<disableScript>("disableScript");
    // disablescript3 has a small s, while disableScript and disableScript2 have a capital one. The
    // header name is spelled the same way, which matters on file systems that tell case apart.
    e.registry().add<disablescript3>("disablescript3");
    e.registry().add<disableScript2>("disableScript2");
    e.registry().add<SteamTimer>("SteamTimer");
    e.registry().add<TriggerDust>("TriggerDust");
    e.registry().add<TriggerSilouettePlanka>("TriggerSilouettePlanka");
    e.registry().add<SafeSpawnKugg>("SafeSpawnKugg");
    e.registry().add<disableKinematic>("disableKinematic");
    e.registry().add<objectIsMoving>("objectIsMoving");
    e.registry().add<inactivateButtons>("inactivateButtons");
    e.registry().add<particleCollider>("particleCollider");
    e.registry().add<DestroyMotDec>("DestroyMotDec");
    e.registry().add<camController>("camController");
    e.registry().add<CameraSounds>("CameraSounds");
    e.registry().add<playSkiva>("playSkiva");
    // waterMoving and WaterMovement are two types, each with its own header and key; neither entry
    // is a duplicate to be tidied away.
    e.registry().add<waterMoving>("waterMoving");
    e.registry().add<WaterMovement>("WaterMovement");
    e.registry().add<InvinsibleObj>("InvinsibleObj");
    e.registry().add<NoteChanging>("NoteChanging");
    e.registry().add<AnimationSpeed>("AnimationSpeed");
    e.registry().add<SlowMotion>("SlowMotion");
    e.registry().add<turnOffFog>("turnOffFog");
    e.registry().add<ExtraLockPlaceLjud>("ExtraLockPlaceLjud");
    e.registry().add<PlayHouseLock>("PlayHouseLock");
    e.registry().add<OpenMetalBox>("OpenMetalBox");
    e.registry().add<bomDestroyTrigger>("bomDestroyTrigger");
    e.registry().add<coffinEyes>("coffinEyes");
    e.registry().add<cameraSeeTrigger>("cameraSeeTrigger");
    e.registry().add<tavelbitTrigger>("tavelbitTrigger");
    e.registry().add<DeliverShotgunParts>("DeliverShotgunParts");

    // The mesh combiners and the light-map data.
    e.registry().add<CombineMesh>("CombineMesh");
    e.registry().add<CombineMesh2>("CombineMesh2");
    e.registry().add<PrefabLightmapData>("PrefabLightmapData");
    // This type and the next two have their includes among the devices and the car, although they
    // are added below the mesh combiners and the light-map data. Keep that in mind when moving
    // either group as a block.
    e.registry().add<triggerCloseGarderobdoor>("triggerCloseGarderobdoor");
    // One capital H separates this key from the next one. Swapping the two literals would still
    // compile, and each name would then lead to the other type.
    e.registry().add<IfgarderobDoorOpens>("IfgarderobDoorOpens");
    e.registry().add<IfHgarderobDoorOpens>("IfHgarderobDoorOpens");

    // The iron maiden, the cell door, the props, the clocks, the ambience and the music.
    e.registry().add<openCloseIronlady>("openCloseIronlady");
    e.registry().add<tortyrtub>("tortyrtub");
    // The cell door derives from game::DoorWatcher but is entered as a type of its own, since it
    // overrides row, start, update and onTriggerEnter and adds the state of its two pins.
    e.registry().add<prisonDoorOpenClose>("prisonDoorOpenClose");
    e.registry().add<hexinaClosePrisondoor>("hexinaClosePrisondoor");
    // rivNerTavla and rivNerObject both let go of their body when the player enters the trigger,
    // but one cannot replace the other. The first reacts once, pushes the body, plays a sound and
    // destroys its object 30.5 seconds later; the second only releases the body and has no latch.
    e.registry().add<rivNerTavla>("rivNerTavla");
    e.registry().add<rivNerObject>("rivNerObject");
    e.registry().add<skullTrigger>("skullTrigger");
    e.registry().add<activateRigi>("activateRigi");
    e.registry().add<brokenPlankaFall>("brokenPlankaFall");
    e.registry().add<WoodBoxControl>("WoodBoxControl");
    e.registry().add<boxFall>("boxFall");
    e.registry().add<plankaHitSpot>("plankaHitSpot");
    // placePlanka, registered among the devices, is a prefix of this name. The two are separate
    // types, so a rename of the shorter one must not spill over into this entry.
    e.registry().add<placePlankaHole>("placePlankaHole");
    // klockaTrigger and KlockTrigger, the last entry of the list, differ by one a and by the case
    // of the k. Both keys exist, so a wrong pick between them still names a registered type.
    e.registry().add<klockaTrigger>("klockaTrigger");
    e.registry().add<klockaRinger>("klockaRinger");
    e.registry().add<triggerBalkongIn>("triggerBalkongIn");
    e.registry().add<triggerBalkongOut>("triggerBalkongOut");
    e.registry().add<ChangeBackgroundSound>("ChangeBackgroundSound");
    e.registry().add<fadeBGsounds>("fadeBGsounds");
    // Only the ending BR sets this key apart from fadeBGsounds; the two have separate headers and
    // classes.
    e.registry().add<fadeBGsoundsBR>("fadeBGsoundsBR");
    e.registry().add<FadeNightSound>("FadeNightSound");
    e.registry().add<TriggerNightSoundHigh>("TriggerNightSoundHigh");
    e.registry().add<TriggerNightSoundLow>("TriggerNightSoundLow");
    e.registry().add<fadecrickers>("fadecrickers");
    e.registry().add<triggerForestSound>("triggerForestSound");
    e.registry().add<TriggerBastuOn>("TriggerBastuOn");
    e.registry().add<TriggerBastuOff>("TriggerBastuOff");
    e.registry().add<plaskLjudTrigger>("plaskLjudTrigger");
    e.registry().add<activatePlaskTrigger>("activatePlaskTrigger");
    e.registry().add<onlySound>("onlySound");
    e.registry().add<AudioWhenAnimPlay>("AudioWhenAnimPlay");
    e.registry().add<stopMusicMenu>("stopMusicMenu");
    e.registry().add<musicOnOffInGame>("musicOnOffInGame");
    e.registry().add<ClickOnOffMusic>("ClickOnOffMusic");
    // Spelled with a k, while stopMusicMenu, musicOnOffInGame and ClickOnOffMusic have a c. A
    // search for Music alone passes this entry by.
    e.registry().add<stopMusik>("stopMusik");
    e.registry().add<musicControll>("musicControll");
    e.registry().add<fadeMusic>("fadeMusic");
    e.registry().add<FadeHuntMusic>("FadeHuntMusic");
    e.registry().add<PlayMusic>("PlayMusic");
    e.registry().add<clockSound>("clockSound");
    e.registry().add<disableClockSound>("disableClockSound");
    // An include without an add call compiles without complaint and leaves its type out of this
    // list, so compare both places after adding a component.
    e.registry().add<KlockTrigger>("KlockTrigger");
}

}  // namespace game
