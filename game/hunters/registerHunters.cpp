#include "engine/core/Engine.h"
#include "game/hunters/AIfollow.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/hunters/GranpaFootstep.h"
#include "game/hunters/HexinaCloseSensor.h"
#include "game/hunters/HexinaFootstep.h"
#include "game/hunters/HexinaOrGranpaBreakWood.h"
#include "game/hunters/HexinaSounds.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/PlayerNearGranpa.h"
#include "game/hunters/PlayerNearHexina.h"
#include "game/hunters/StartSnarkning.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/hunters/granpaKilledSleep.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/hunters/noiceObjectHexinaGranpa.h"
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
    e.registry().add<GranpaFootstep>("GranpaFootstep");
    e.registry().add<StartSnarkning>("StartSnarkning");
    e.registry().add<PlayerNearGranpa>("PlayerNearGranpa");
}

}  // namespace game
