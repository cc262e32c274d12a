#include "engine/core/Engine.h"
#include "game/menus/ChangeTextureNightmareMenu1.h"
#include "game/menus/ClickContinueButton.h"
#include "game/menus/DiffEasyTextCheck.h"
#include "game/menus/DuskmaidOnOff.h"
#include "game/menus/FogOnOff.h"
#include "game/menus/HexinaOrGranpa.h"
#include "game/menus/LocksOnOff.h"
#include "game/menus/ShowIntroOrNot.h"
#include "game/menus/dropDownOptions.h"
#include "game/menus/graphicsSettings.h"
#include "game/menus/nightmareOnOff.h"
#include "game/menus/saveSensitivityData.h"
#include "game/menus/setGameQuality.h"
#include "game/registerTypes.h"

namespace game {

void registerMenus(engine::Engine& e) {
    e.registry().add<saveSensitivityData>("saveSensitivityData");
    e.registry().add<dropDownOptions>("dropDownOptions");
    e.registry().add<HexinaOrGranpa>("HexinaOrGranpa");
    e.registry().add<DuskmaidOnOff>("DuskmaidOnOff");
    e.registry().add<ShowIntroOrNot>("ShowIntroOrNot");
    e.registry().add<FogOnOff>("FogOnOff");
    e.registry().add<LocksOnOff>("LocksOnOff");
    e.registry().add<nightmareOnOff>("nightmareOnOff");
    e.registry().add<graphicsSettings>("graphicsSettings");
    e.registry().add<setGameQuality>("setGameQuality");
    e.registry().add<DiffEasyTextCheck>("DiffEasyTextCheck");
    e.registry().add<ChangeTextureNightmareMenu1>("ChangeTextureNightmareMenu1");
    e.registry().add<ClickContinueButton>("ClickContinueButton");
}

}  // namespace game
