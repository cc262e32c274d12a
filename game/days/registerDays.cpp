/*
 * Adds the day, trap, game-over and ending components to the engine's type registry, each under a
 * string that matches its class name. The template argument and the string are written separately,
 * so the compiler doesn't notice when they disagree. No line uses the result of another. Since
 * add<T> names the class, a new component needs its header above as well as a line in the
 * function.
 */
#include "engine/core/Engine.h"
#include "game/days/BearTrap.h"
#include "game/days/CheckExitDoors.h"
#include "game/days/DestroyInMainScene.h"
#include "game/days/EndDay.h"
#include "game/days/EndSceneControll.h"
#include "game/days/FetchAds.h"
#include "game/days/IntroScript.h"
#include "game/days/LoadVideos.h"
#include "game/days/PlayVideoAds.h"
#include "game/days/PlayWithHexinaGrampsOrBoth.h"
#include "game/days/PlayerFreeze.h"
#include "game/days/SoundEffectsPlayerInBed.h"
#include "game/days/StartNewDay.h"
#include "game/days/TrainHitGateTrigger.h"
#include "game/days/animationSpeed1.h"
#include "game/days/deactivateIceBreakSound.h"
#include "game/days/endSound.h"
#include "game/days/escapeGateTrigger.h"
#include "game/days/firstDayTrigger.h"
#include "game/days/freezeTrap.h"
#include "game/days/gameOverScenes.h"
#include "game/days/organicBeartrap.h"
#include "game/days/playEndMusic.h"
#include "game/days/playerCaught.h"
#include "game/days/playerCaughtUnderBed.h"
#include "game/days/playerDead.h"
#include "game/days/playerInBeartrap.h"
#include "game/days/removeBeartrap.h"
#include "game/days/resetDay.h"
#include "game/days/seeBearTrap.h"
#include "game/days/splashScreenStart.h"
#include "game/days/startBoat.h"
#include "game/days/startEndScene.h"
#include "game/days/theEndCarEscape.h"
#include "game/registerTypes.h"

namespace game {

void registerDays(engine::Engine& e) {
    e.registry().add<CheckExitDoors>("CheckExitDoors");
    e.registry().add<playerCaught>("playerCaught");
    e.registry().add<EndDay>("EndDay");
    e.registry().add<resetDay>("resetDay");
    e.registry().add<StartNewDay>("StartNewDay");
    e.registry().add<IntroScript>("IntroScript");
    e.registry().add<playerDead>("playerDead");
    e.registry().add<playerCaughtUnderBed>("playerCaughtUnderBed");
    e.registry().add<FetchAds>("FetchAds");
    e.registry().add<gameOverScenes>("gameOverScenes");
    e.registry().add<splashScreenStart>("splashScreenStart");
    e.registry().add<LoadVideos>("LoadVideos");
    e.registry().add<PlayVideoAds>("PlayVideoAds");
    e.registry().add<theEndCarEscape>("theEndCarEscape");
    // startEndScene picks between its two endings itself, from a stored setting, so one entry
    // covers both.
    e.registry().add<startEndScene>("startEndScene");
    e.registry().add<playEndMusic>("playEndMusic");
    e.registry().add<endSound>("endSound");
    // Mind the capitals from here on: BearTrap and seeBearTrap have a capital T, organicBeartrap,
    // playerInBeartrap and removeBeartrap do not, and a string with the wrong one still compiles.
    e.registry().add<BearTrap>("BearTrap");
    e.registry().add<organicBeartrap>("organicBeartrap");
    e.registry().add<playerInBeartrap>("playerInBeartrap");
    // seeBearTrap and removeBeartrap work as a pair: each fetches the other by type from a linked
    // object, so a scene that uses one needs the other too.
    e.registry().add<seeBearTrap>("seeBearTrap");
    e.registry().add<removeBeartrap>("removeBeartrap");
    e.registry().add<freezeTrap>("freezeTrap");
    e.registry().add<PlayerFreeze>("PlayerFreeze");
    e.registry().add<deactivateIceBreakSound>("deactivateIceBreakSound");
    e.registry().add<escapeGateTrigger>("escapeGateTrigger");
    e.registry().add<TrainHitGateTrigger>("TrainHitGateTrigger");
    e.registry().add<firstDayTrigger>("firstDayTrigger");
    e.registry().add<PlayWithHexinaGrampsOrBoth>("PlayWithHexinaGrampsOrBoth");
    e.registry().add<startBoat>("startBoat");
    e.registry().add<DestroyInMainScene>("DestroyInMainScene");
    e.registry().add<EndSceneControll>("EndSceneControll");
    e.registry().add<SoundEffectsPlayerInBed>("SoundEffectsPlayerInBed");
    e.registry().add<animationSpeed1>("animationSpeed1");
}

}  // namespace game
