/*
 * Adds the creature and hunter behaviours to the engine's registry, each under a text name spelled
 * like its class. Control runs straight down one function: it fetches the registry from the engine
 * for each entry and adds one class, with no branch, no result and no state kept here. Each class
 * added has its own header in the include list, because the template argument needs the type, so
 * adding or removing a component touches both places. Several names differ by one letter, by case
 * or by word order, so match entries by their full spelling.
 */
#include "engine/core/Engine.h"
#include "game/hunters/AIfollow.h"
#include "game/hunters/BloodFaceRagdoll.h"
#include "game/hunters/CallMonsterTrigger.h"
#include "game/hunters/CreatureMovement.h"
#include "game/hunters/CreatureMovementNM.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/DuskmaidLookAtPlayer.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/hunters/GranpaFootstep.h"
#include "game/hunters/GranpaRagdollShotFade.h"
#include "game/hunters/HeliHitHexinaGrandpa.h"
#include "game/hunters/HexinaCloseSensor.h"
#include "game/hunters/HexinaFootstep.h"
#include "game/hunters/HexinaGoneText.h"
#include "game/hunters/HexinaGranpaOpenDoorTrigger.h"
#include "game/hunters/HexinaHear.h"
#include "game/hunters/HexinaOrGranpaBreakWood.h"
#include "game/hunters/HexinaSounds.h"
#include "game/hunters/MakeNoiceAndDestroys.h"
#include "game/hunters/ManiacArmSmash.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/MomHead.h"
#include "game/hunters/MomTeleport.h"
#include "game/hunters/MonsterFootsteps.h"
#include "game/hunters/MonsterTrigger.h"
#include "game/hunters/MotionDetector.h"
#include "game/hunters/MovoToNavMesh.h"
#include "game/hunters/NPCMovement.h"
#include "game/hunters/NoiceObjectGranpa.h"
#include "game/hunters/PlayerNearGranpa.h"
#include "game/hunters/PlayerNearHexina.h"
#include "game/hunters/RagdollShotFade.h"
#include "game/hunters/RagdollTrigger.h"
#include "game/hunters/SetRotationHead.h"
#include "game/hunters/SpiderBackoff.h"
#include "game/hunters/StartSnarkning.h"
#include "game/hunters/TeleportMonster.h"
#include "game/hunters/TicketRobotEyes.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/hunters/TrainHitHexinaAndGranpa.h"
#include "game/hunters/TriggerBats.h"
#include "game/hunters/TriggerMonsterSplash.h"
#include "game/hunters/adForceToBody.h"
#include "game/hunters/animationSpeed.h"
#include "game/hunters/babyCallHexina.h"
#include "game/hunters/batsTrigger.h"
#include "game/hunters/carHitHexina.h"
#include "game/hunters/crowArrowShot.h"
#include "game/hunters/crowArrowShotEat.h"
#include "game/hunters/deactivateDuskmaid.h"
#include "game/hunters/destroyBats.h"
#include "game/hunters/destroyTempNav.h"
#include "game/hunters/duskmaidAppear.h"
#include "game/hunters/granpaKilledSleep.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/hunters/hexinaSeePlayerTrigger.h"
#include "game/hunters/hexinaStandCarTrigger.h"
#include "game/hunters/maniacBreath.h"
#include "game/hunters/maniacScream.h"
#include "game/hunters/monsterFootstep.h"
#include "game/hunters/noiceObjectHexinaGranpa.h"
#include "game/hunters/playerLeaveSpider.h"
#include "game/hunters/playerNearCrowTrigger.h"
#include "game/hunters/playerRatBite.h"
#include "game/hunters/ragdollFallSound.h"
#include "game/hunters/ratBite.h"
#include "game/hunters/ratController.h"
#include "game/hunters/resetFloorTrigger.h"
#include "game/hunters/resetSpider.h"
#include "game/hunters/seeDoors.h"
#include "game/hunters/selfDestructMomFly.h"
#include "game/hunters/shootSpiderButton.h"
#include "game/hunters/shotgunNoiceObj.h"
#include "game/hunters/soundEffects2.h"
#include "game/hunters/spawnRagdoll.h"
#include "game/hunters/spiderControl.h"
#include "game/hunters/spiderControll.h"
#include "game/hunters/spiderFoodTrigger.h"
#include "game/hunters/spiderHitPlayer.h"
#include "game/hunters/spiderHuntPlayer.h"
#include "game/hunters/spiderRay.h"
#include "game/hunters/spiderSoundEffects.h"
#include "game/hunters/spiderTrigger.h"
#include "game/hunters/startMomHead.h"
#include "game/hunters/stopHexina.h"
#include "game/hunters/teddyFades.h"
#include "game/hunters/teddyInVagga.h"
#include "game/hunters/teleportAwayTrigger.h"
#include "game/registerTypes.h"

namespace game {

// This function sits in namespace game, while behaviours such as spiderControl and seeDoors are
// declared at global scope. Ordinary lookup finds them by going outward from game; a type of the
// same name declared inside game would be picked instead, without any change to these lines.
void registerHunters(engine::Engine& e) {
    // The type in angle brackets and the quoted name are unconnected for the compiler: a type that
    // does not exist stops the build, a misspelt string does not. Renaming a class therefore means
    // changing the string by hand as well, along with the ENGINE_REGISTER line in the class's own
    // source.
    e.registry().add<MoatMonsterControls>("MoatMonsterControls");
    e.registry().add<EnemyAIGrandpa>("EnemyAIGrandpa");
    e.registry().add<EnemyAIHexina>("EnemyAIHexina");
    e.registry().add<EnemyEye>("EnemyEye");
    e.registry().add<PlayerNearHexina>("PlayerNearHexina");
    e.registry().add<HexinaCloseSensor>("HexinaCloseSensor");
    e.registry().add<HexinaFootstep>("HexinaFootstep");
    e.registry().add<HexinaSounds>("HexinaSounds");
    e.registry().add<noiceObjectHexinaGranpa>("noiceObjectHexinaGranpa");
    e.registry().add<CrowControl>("CrowControl");
    e.registry().add<TicketRobotScript>("TicketRobotScript");
    e.registry().add<EnemyAIDuskmaid>("EnemyAIDuskmaid");
    e.registry().add<granpaKilledSleep>("granpaKilledSleep");
    e.registry().add<HexinaOrGranpaBreakWood>("HexinaOrGranpaBreakWood");
    e.registry().add<EnemyEyeGranpa>("EnemyEyeGranpa");
    e.registry().add<hexinaRestartReal>("hexinaRestartReal");
    e.registry().add<granpaRestartReal>("granpaRestartReal");
    e.registry().add<AIfollow>("AIfollow");
    // Derives from game::NoiseMaker and not from engine::Behaviour directly, so a change to that
    // base reaches this entry too.
    e.registry().add<shotgunNoiceObj>("shotgunNoiceObj");
    e.registry().add<NoiceObjectGranpa>("NoiceObjectGranpa");
    e.registry().add<MakeNoiceAndDestroys>("MakeNoiceAndDestroys");
    e.registry().add<babyCallHexina>("babyCallHexina");
    e.registry().add<MotionDetector>("MotionDetector");
    e.registry().add<RagdollShotFade>("RagdollShotFade");
    e.registry().add<GranpaRagdollShotFade>("GranpaRagdollShotFade");
    e.registry().add<RagdollTrigger>("RagdollTrigger");
    e.registry().add<ragdollFallSound>("ragdollFallSound");
    // Short-lived: an instance destroys its own game object after placing the ragdoll, so nothing
    // should count on finding it later.
    e.registry().add<spawnRagdoll>("spawnRagdoll");
    e.registry().add<adForceToBody>("adForceToBody");
    e.registry().add<BloodFaceRagdoll>("BloodFaceRagdoll");
    e.registry().add<TrainHitHexinaAndGranpa>("TrainHitHexinaAndGranpa");
    e.registry().add<HeliHitHexinaGrandpa>("HeliHitHexinaGrandpa");
    e.registry().add<HexinaGranpaOpenDoorTrigger>("HexinaGranpaOpenDoorTrigger");
    e.registry().add<carHitHexina>("carHitHexina");
    e.registry().add<HexinaHear>("HexinaHear");
    e.registry().add<HexinaGoneText>("HexinaGoneText");
    e.registry().add<stopHexina>("stopHexina");
    e.registry().add<destroyTempNav>("destroyTempNav");
    // Resets nothing itself: it wakes the bats. Its code does not test the reset-floor tag that
    // spiderControl reacts to.
    e.registry().add<resetFloorTrigger>("resetFloorTrigger");
    // Its result goes to the log alone; it changes no object and sets no flag that another
    // behaviour could read.
    e.registry().add<seeDoors>("seeDoors");
    // Needs an AudioSource beside it on the same object, since start() already writes to that
    // source.
    e.registry().add<soundEffects2>("soundEffects2");
    e.registry().add<animationSpeed>("animationSpeed");
    e.registry().add<hexinaSeePlayerTrigger>("hexinaSeePlayerTrigger");
    e.registry().add<hexinaStandCarTrigger>("hexinaStandCarTrigger");
    // MonsterFootsteps and the monsterFootstep entry after it are two classes, told apart by case
    // and the final s. Each string has to stay with its own type.
    e.registry().add<MonsterFootsteps>("MonsterFootsteps");
    e.registry().add<monsterFootstep>("monsterFootstep");
    e.registry().add<MonsterTrigger>("MonsterTrigger");
    e.registry().add<TriggerMonsterSplash>("TriggerMonsterSplash");
    e.registry().add<CallMonsterTrigger>("CallMonsterTrigger");
    e.registry().add<DuskmaidLookAtPlayer>("DuskmaidLookAtPlayer");
    e.registry().add<duskmaidAppear>("duskmaidAppear");
    e.registry().add<teddyInVagga>("teddyInVagga");
    e.registry().add<teddyFades>("teddyFades");
    e.registry().add<deactivateDuskmaid>("deactivateDuskmaid");
    e.registry().add<teleportAwayTrigger>("teleportAwayTrigger");
    e.registry().add<GranpaFootstep>("GranpaFootstep");
    e.registry().add<StartSnarkning>("StartSnarkning");
    e.registry().add<PlayerNearGranpa>("PlayerNearGranpa");
    e.registry().add<TicketRobotEyes>("TicketRobotEyes");
    e.registry().add<playerNearCrowTrigger>("playerNearCrowTrigger");
    e.registry().add<crowArrowShotEat>("crowArrowShotEat");
    e.registry().add<crowArrowShot>("crowArrowShot");
    // With a double l this is the nest spider that hunts, bites and eats. The entry spelled with
    // one l is the small one that wanders the floors; exchanging the two types would still build,
    // since both are valid classes.
    e.registry().add<spiderControll>("spiderControll");
    // spiderControll fetches this class from its soundEffectHolder to play the see, attack and
    // death sounds, so it sits on that object and not necessarily on the spider.
    e.registry().add<spiderSoundEffects>("spiderSoundEffects");
    e.registry().add<spiderHuntPlayer>("spiderHuntPlayer");
    e.registry().add<spiderTrigger>("spiderTrigger");
    e.registry().add<playerLeaveSpider>("playerLeaveSpider");
    e.registry().add<SpiderBackoff>("SpiderBackoff");
    // Derives from game::SpiderNestTrigger, which it supplies with rows; shared trigger behaviour
    // is to be changed in that base.
    e.registry().add<resetSpider>("resetSpider");
    e.registry().add<spiderFoodTrigger>("spiderFoodTrigger");
    // Works directly on the public flags of spiderControll: it reads spiderInNest and
    // SpiderBitePlayer, and writes huntPlayer and foodTime. Changing the meaning of those flags
    // changes the hatch as well.
    e.registry().add<shootSpiderButton>("shootSpiderButton");
    // The wandering spider, with one l. It shares no state with spiderControll: it has its own
    // timers, body and wall rays.
    e.registry().add<spiderControl>("spiderControl");
    e.registry().add<spiderRay>("spiderRay");
    e.registry().add<spiderHitPlayer>("spiderHitPlayer");
    e.registry().add<ratController>("ratController");
    e.registry().add<ratBite>("ratBite");
    e.registry().add<playerRatBite>("playerRatBite");
    // batsTrigger and TriggerBats are separate classes whose names hold the same two words in
    // reverse order.
    e.registry().add<batsTrigger>("batsTrigger");
    e.registry().add<TriggerBats>("TriggerBats");
    e.registry().add<destroyBats>("destroyBats");
    e.registry().add<CreatureMovement>("CreatureMovement");
    e.registry().add<CreatureMovementNM>("CreatureMovementNM");
    e.registry().add<maniacBreath>("maniacBreath");
    e.registry().add<maniacScream>("maniacScream");
    e.registry().add<MomTeleport>("MomTeleport");
    e.registry().add<TeleportMonster>("TeleportMonster");
    e.registry().add<MomHead>("MomHead");
    e.registry().add<startMomHead>("startMomHead");
    // Destroys the object in its head field, which need not be the object that carries this
    // behaviour.
    e.registry().add<selfDestructMomFly>("selfDestructMomFly");
    e.registry().add<SetRotationHead>("SetRotationHead");
    e.registry().add<ManiacArmSmash>("ManiacArmSmash");
    e.registry().add<MovoToNavMesh>("MovoToNavMesh");
    e.registry().add<NPCMovement>("NPCMovement");
}

}  // namespace game
