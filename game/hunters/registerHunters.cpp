#include "engine/core/Engine.h"
#include "game/hunters/AIfollow.h"
#include "game/hunters/CreatureMovement.h"
#include "game/hunters/CreatureMovementNM.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/hunters/HexinaCloseSensor.h"
#include "game/hunters/HexinaFootstep.h"
#include "game/hunters/HexinaOrGranpaBreakWood.h"
#include "game/hunters/HexinaSounds.h"
#include "game/hunters/ManiacArmSmash.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/MomHead.h"
#include "game/hunters/MomTeleport.h"
#include "game/hunters/MovoToNavMesh.h"
#include "game/hunters/NPCMovement.h"
#include "game/hunters/PlayerNearHexina.h"
#include "game/hunters/SetRotationHead.h"
#include "game/hunters/SpiderBackoff.h"
#include "game/hunters/TeleportMonster.h"
#include "game/hunters/TicketRobotEyes.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/hunters/TriggerBats.h"
#include "game/hunters/batsTrigger.h"
#include "game/hunters/crowArrowShot.h"
#include "game/hunters/crowArrowShotEat.h"
#include "game/hunters/destroyBats.h"
#include "game/hunters/granpaKilledSleep.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/hunters/maniacBreath.h"
#include "game/hunters/maniacScream.h"
#include "game/hunters/noiceObjectHexinaGranpa.h"
#include "game/hunters/playerLeaveSpider.h"
#include "game/hunters/playerNearCrowTrigger.h"
#include "game/hunters/playerRatBite.h"
#include "game/hunters/ratBite.h"
#include "game/hunters/ratController.h"
#include "game/hunters/resetSpider.h"
#include "game/hunters/selfDestructMomFly.h"
#include "game/hunters/shootSpiderButton.h"
#include "game/hunters/spiderControl.h"
#include "game/hunters/spiderControll.h"
#include "game/hunters/spiderFoodTrigger.h"
#include "game/hunters/spiderHitPlayer.h"
#include "game/hunters/spiderHuntPlayer.h"
#include "game/hunters/spiderRay.h"
#include "game/hunters/spiderSoundEffects.h"
#include "game/hunters/spiderTrigger.h"
#include "game/hunters/startMomHead.h"
#include "game/registerTypes.h"

namespace game {

void registerHunters(engine::Engine& e) {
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
    e.registry().add<TicketRobotEyes>("TicketRobotEyes");
    e.registry().add<playerNearCrowTrigger>("playerNearCrowTrigger");
    e.registry().add<crowArrowShotEat>("crowArrowShotEat");
    e.registry().add<crowArrowShot>("crowArrowShot");
    e.registry().add<spiderControll>("spiderControll");
    e.registry().add<spiderSoundEffects>("spiderSoundEffects");
    e.registry().add<spiderHuntPlayer>("spiderHuntPlayer");
    e.registry().add<spiderTrigger>("spiderTrigger");
    e.registry().add<playerLeaveSpider>("playerLeaveSpider");
    e.registry().add<SpiderBackoff>("SpiderBackoff");
    e.registry().add<resetSpider>("resetSpider");
    e.registry().add<spiderFoodTrigger>("spiderFoodTrigger");
    e.registry().add<shootSpiderButton>("shootSpiderButton");
    e.registry().add<spiderControl>("spiderControl");
    e.registry().add<spiderRay>("spiderRay");
    e.registry().add<spiderHitPlayer>("spiderHitPlayer");
    e.registry().add<ratController>("ratController");
    e.registry().add<ratBite>("ratBite");
    e.registry().add<playerRatBite>("playerRatBite");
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
    e.registry().add<selfDestructMomFly>("selfDestructMomFly");
    e.registry().add<SetRotationHead>("SetRotationHead");
    e.registry().add<ManiacArmSmash>("ManiacArmSmash");
    e.registry().add<MovoToNavMesh>("MovoToNavMesh");
    e.registry().add<NPCMovement>("NPCMovement");
}

}  // namespace game
