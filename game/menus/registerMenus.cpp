/*
 * Makes the menu components known to the engine's registry: each add call ties one class to a
 * string that spells the class name exactly. The one function here fetches the registry from the
 * engine it is given and keeps no state of its own. A class must have its header included above,
 * because the template argument has to be a declared type. Several names differ only in letter
 * case or in a suffix, so compare whole names before changing an entry.
 */
#include "engine/core/Engine.h"
#include "game/menus/AreYouSureNo.h"
#include "game/menus/AreYouSureYes.h"
#include "game/menus/BackToMenu.h"
#include "game/menus/ButtonClicks.h"
#include "game/menus/ChangeTextureNightmareMenu1.h"
#include "game/menus/ChangeToNightmareColor.h"
#include "game/menus/ChangeToNightmareColorMenu.h"
#include "game/menus/ChangeToNightmareColorNoGloss.h"
#include "game/menus/CheckingGDPR.h"
#include "game/menus/CheckingGDPRoption.h"
#include "game/menus/ClickContinueButton.h"
#include "game/menus/ClickContinueButton2.h"
#include "game/menus/ClickContinueButton3.h"
#include "game/menus/ClickMoregamesButton.h"
#include "game/menus/ClickOptionButton.h"
#include "game/menus/ClickPlayButton.h"
#include "game/menus/ClickRadioButton.h"
#include "game/menus/DiffEasyTextCheck.h"
#include "game/menus/DuskmaidOnOff.h"
#include "game/menus/FogOnOff.h"
#include "game/menus/HexinaOrGranpa.h"
#include "game/menus/LocksOnOff.h"
#include "game/menus/MyAppStart.h"
#include "game/menus/SensitivitySlider.h"
#include "game/menus/SetTargetFramerate.h"
#include "game/menus/ShowIntroOrNot.h"
#include "game/menus/StartTheApp.h"
#include "game/menus/backToMenuArrival.h"
#include "game/menus/changeTextureNightmare.h"
#include "game/menus/changeTextureNightmareMenu.h"
#include "game/menus/changeTextureNightmareSecond.h"
#include "game/menus/clickBeartrapMenu.h"
#include "game/menus/clickMoreInfo.h"
#include "game/menus/clickMoreInfo2.h"
#include "game/menus/clickOptionButtonIG.h"
#include "game/menus/clickPrivacyOption.h"
#include "game/menus/clickQuitButton.h"
#include "game/menus/closeOptionMenuIG.h"
#include "game/menus/dropDownOptions.h"
#include "game/menus/graphicsSettings.h"
#include "game/menus/menuControl.h"
#include "game/menus/nightmareOnOff.h"
#include "game/menus/saveSensitivityData.h"
#include "game/menus/setGameQuality.h"
#include "game/menus/soundEffectsMenu.h"
// The debug aids and leftovers.
#include "game/menus/AnimationController.h"
#include "game/menus/AnimationDebug.h"
#include "game/menus/BetweenScenesValues.h"
#include "game/menus/CalculatePathTest.h"
#include "game/menus/ClickBackButton.h"
#include "game/menus/ClickCloseButton.h"
#include "game/menus/CloseOptionButton.h"
#include "game/menus/ControlMenu.h"
#include "game/menus/EventsScript.h"
#include "game/menus/FPSDisplay.h"
#include "game/menus/HashIDs.h"
#include "game/menus/LastPlayerSighting.h"
#include "game/menus/MeasureSpace.h"
#include "game/menus/NoMoreAds.h"
#include "game/menus/OrbGizmo.h"
#include "game/menus/PressBackButton.h"
#include "game/menus/PressCloseButton.h"
#include "game/menus/PressNoThanks.h"
#include "game/menus/PressOptionButton.h"
#include "game/menus/QuitApp.h"
#include "game/menus/SaveSensitivityDataCarrier.h"
#include "game/menus/StartTrailer.h"
#include "game/menus/StopAllSound.h"
#include "game/menus/SwipeScript.h"
#include "game/menus/TestFPS.h"
#include "game/menus/movHead.h"
#include "game/registerTypes.h"

namespace game {

// A new menu component takes two edits here, an include and an add line. The calls use no result
// of one another, and the groups are for the reader.
void registerMenus(engine::Engine& e) {
    // With a small s this is the sensitivity holder that the camera look fetches by its C++ type.
    // SaveSensitivityData, near the end of the function, is a different type.
    e.registry().add<saveSensitivityData>("saveSensitivityData");
    e.registry().add<dropDownOptions>("dropDownOptions");
    e.registry().add<HexinaOrGranpa>("HexinaOrGranpa");
    e.registry().add<DuskmaidOnOff>("DuskmaidOnOff");
    e.registry().add<ShowIntroOrNot>("ShowIntroOrNot");
    e.registry().add<FogOnOff>("FogOnOff");
    e.registry().add<LocksOnOff>("LocksOnOff");
    // When this switch changes, it fetches ChangeTextureNightmareMenu1 from its imageHolder, so a
    // change to either class has to keep the other in mind.
    e.registry().add<nightmareOnOff>("nightmareOnOff");
    // This and setGameQuality are the two sides of "graphSettings": the toggles store a choice,
    // and setGameQuality applies the stored one when its object starts.
    e.registry().add<graphicsSettings>("graphicsSettings");
    e.registry().add<setGameQuality>("setGameQuality");
    e.registry().add<DiffEasyTextCheck>("DiffEasyTextCheck");
    // The capital C and the final 1 set this apart from changeTextureNightmareMenu in the next
    // group. The nightmare switch calls this one.
    e.registry().add<ChangeTextureNightmareMenu1>("ChangeTextureNightmareMenu1");
    // ClickContinueButton2 and ClickContinueButton3 are classes of their own, registered in the
    // next group, not variants set by a field of this one.
    e.registry().add<ClickContinueButton>("ClickContinueButton");

    // The menu scene, the in-game option menu, the advert start-up and consent, the nightmare look.
    e.registry().add<AreYouSureNo>("AreYouSureNo");
    e.registry().add<AreYouSureYes>("AreYouSureYes");
    // BackToMenu and backToMenu, the last entry of this group, differ only in the first letter yet
    // are two types. Swapping their strings would tie each name to the other class.
    e.registry().add<BackToMenu>("BackToMenu");
    e.registry().add<ButtonClicks>("ButtonClicks");
    // The three ChangeToNightmareColor classes share a prefix, but each needs its own entry;
    // registering the first does not cover the other two.
    e.registry().add<ChangeToNightmareColor>("ChangeToNightmareColor");
    e.registry().add<ChangeToNightmareColorMenu>("ChangeToNightmareColorMenu");
    e.registry().add<ChangeToNightmareColorNoGloss>("ChangeToNightmareColorNoGloss");
    e.registry().add<CheckingGDPR>("CheckingGDPR");
    // The small o in the middle belongs to the class name, so the string has to keep it.
    e.registry().add<CheckingGDPRoption>("CheckingGDPRoption");
    e.registry().add<ClickContinueButton2>("ClickContinueButton2");
    e.registry().add<ClickContinueButton3>("ClickContinueButton3");
    e.registry().add<ClickMoregamesButton>("ClickMoregamesButton");
    e.registry().add<ClickOptionButton>("ClickOptionButton");
    e.registry().add<ClickPlayButton>("ClickPlayButton");
    e.registry().add<ClickRadioButton>("ClickRadioButton");
    e.registry().add<MyAppStart>("MyAppStart");
    e.registry().add<SensitivitySlider>("SensitivitySlider");
    e.registry().add<SetTargetFramerate>("SetTargetFramerate");
    e.registry().add<StartTheApp>("StartTheApp");
    // These three begin with a small c, unlike ChangeTextureNightmareMenu1 above.
    e.registry().add<changeTextureNightmare>("changeTextureNightmare");
    e.registry().add<changeTextureNightmareMenu>("changeTextureNightmareMenu");
    e.registry().add<changeTextureNightmareSecond>("changeTextureNightmareSecond");
    e.registry().add<clickBeartrapMenu>("clickBeartrapMenu");
    e.registry().add<clickMoreInfo>("clickMoreInfo");
    e.registry().add<clickMoreInfo2>("clickMoreInfo2");
    e.registry().add<clickOptionButtonIG>("clickOptionButtonIG");
    e.registry().add<clickPrivacyOption>("clickPrivacyOption");
    e.registry().add<clickQuitButton>("clickQuitButton");
    e.registry().add<closeOptionMenuIG>("closeOptionMenuIG");
    // The string is plain text that the compiler does not compare with the class: a misspelt name
    // would still build.
    e.registry().add<menuControl>("menuControl");
    e.registry().add<soundEffectsMenu>("soundEffectsMenu");
    // This class does not share its name with a header: the include list has backToMenuArrival.h
    // for it and BackToMenu.h for its near namesake.
    e.registry().add<backToMenu>("backToMenu");

    // The debug aids and leftovers.
    e.registry().add<FPSDisplay>("FPSDisplay");
    e.registry().add<TestFPS>("TestFPS");
    e.registry().add<AnimationDebug>("AnimationDebug");
    e.registry().add<AnimationController>("AnimationController");
    e.registry().add<OrbGizmo>("OrbGizmo");
    e.registry().add<MeasureSpace>("MeasureSpace");
    e.registry().add<CalculatePathTest>("CalculatePathTest");
    e.registry().add<StartTrailer>("StartTrailer");
    e.registry().add<SwipeScript>("SwipeScript");
    e.registry().add<movHead>("movHead");
    e.registry().add<StopAllSound>("StopAllSound");
    e.registry().add<LastPlayerSighting>("LastPlayerSighting");
    e.registry().add<HashIDs>("HashIDs");
    // The capital S matters: with a small one, this string would repeat the name given to the
    // sensitivity holder at the top.
    e.registry().add<SaveSensitivityData>("SaveSensitivityData");
    e.registry().add<BetweenScenesValues>("BetweenScenesValues");
    // Click and Press classes come in near pairs, such as ClickBackButton and PressBackButton;
    // both of a pair are types of their own with their own entries.
    e.registry().add<ClickBackButton>("ClickBackButton");
    e.registry().add<ClickCloseButton>("ClickCloseButton");
    e.registry().add<CloseOptionButton>("CloseOptionButton");
    e.registry().add<PressBackButton>("PressBackButton");
    e.registry().add<PressCloseButton>("PressCloseButton");
    e.registry().add<PressNoThanks>("PressNoThanks");
    e.registry().add<PressOptionButton>("PressOptionButton");
    e.registry().add<ControlMenu>("ControlMenu");
    e.registry().add<QuitApp>("QuitApp");
    e.registry().add<NoMoreAds>("NoMoreAds");
    e.registry().add<EventsScript>("EventsScript");
}

}  // namespace game
