/*
 * Plays the game-over endings: one of three staged scenes, or a short version for practice.
 * randomGameOverScene picks one from the stored settings and starts it as a routine. Each staged
 * scene calls openScene to hide the game behind black, places and shows the hunters, uncovers the
 * set with revealSet and then times its actions with waits. All the endings finish in closing,
 * which shows the text and goes to the main menu. The steps share the black overlay and the hunter
 * objects, so whatever is moved must be in place before revealSet.
 */
#include "game/days/playerDead.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/LookAtMotor.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/days/EndingVocabulary.h"
#include "game/days/FetchAds.h"
#include "game/house/backgroundSound.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace {

using Object = playerDead::Object;
namespace ending = game::ending;

// Serves as both the range check and the modulus of the cycle. A fourth scene needs 4 here and its
// own case in the switch, whose default now plays the third.
constexpr int kScenes = 3;  // the car, the roof, the subway
constexpr float kCarSlowMotion = 0.5f;
constexpr float kMonsterAttackSpeed = 0.8f;

// Dereferences the component straight away, so the holder must exist and carry an Animation.
engine::Animation& endingAnimation(const Object& holder) {
    return *holder->get<engine::Animation>();
}

void standAt(const Object& who, const Object& at) {
    who->transform().setPosition(at->transform().position());
    who->transform().setRotation(at->transform().rotation());
}

// The head stops following the player and the hunter takes the escaped and dead marks that end
// its decisions.
void disableHeadFollow(const Object& hunter) {
    // Only the head motor is disabled here. The blackboard component stays enabled and just takes
    // the marks; the subway scene disables it separately.
    auto brain = hunter->get<game::HunterBlackboard>();
    brain->boneController->get<engine::LookAtMotor>()->setEnabled(false);
    brain->PlayerEscaped = true;
    brain->PlayerDead = true;
}

void destroyRagdollIfFound(const char* name) {
    if (auto found = engine::find(name)) engine::destroy(found);
}

}  // namespace

// Ties the scene data names to the members. randomGameOverScene is also registered as an
// operation, so renaming it means checking for uses by name.
void playerDead::describe(engine::Schema<playerDead>& s) {
    s.field("testGameOverScene", &playerDead::testGameOverScene)
        .field("testOK", &playerDead::testOK)
        .field("endSceneRunning", &playerDead::endSceneRunning)
        .field("gameController", &playerDead::gameController)
        .field("blackScreen", &playerDead::blackScreen)
        .field("blackScreenFade", &playerDead::blackScreenFade)
        .field("player", &playerDead::player)
        .field("hexina", &playerDead::hexina)
        .field("granpa", &playerDead::granpa)
        .field("hexinaBone", &playerDead::hexinaBone)
        .field("granpaBone", &playerDead::granpaBone)
        .field("hexinaSkin", &playerDead::hexinaSkin)
        .field("granpaSkin", &playerDead::granpaSkin)
        .field("hexinaAnim", &playerDead::hexinaAnim)
        .field("granpaAnim", &playerDead::granpaAnim)
        .field("duskmaid", &playerDead::duskmaid)
        .field("hexinaRagdoll", &playerDead::hexinaRagdoll)
        .field("granpaRagdoll", &playerDead::granpaRagdoll)
        .optional("nothing in play reads it")
        .field("monster", &playerDead::monster)
        .field("monsterBody", &playerDead::monsterBody)
        .field("monsterAnim", &playerDead::monsterAnim)
        .field("monsterSound", &playerDead::monsterSound)
        .field("GameOverText", &playerDead::GameOverText)
        .field("GameOverTextFade", &playerDead::GameOverTextFade)
        .field("joystick", &playerDead::joystick)
        .field("swipe", &playerDead::swipe)
        .field("pickUpButton", &playerDead::pickUpButton)
        .field("openDoorButton", &playerDead::openDoorButton)
        .field("optionButton", &playerDead::optionButton)
        .field("crouchButton", &playerDead::crouchButton)
        .field("gunButton", &playerDead::gunButton)
        .field("stoneImages", &playerDead::stoneImages)
        .field("lockpickPic", &playerDead::lockpickPic)
        .field("handObjects", &playerDead::handObjects)
        .field("objectPlaces", &playerDead::objectPlaces)
        .field("bloodscreen", &playerDead::bloodscreen)
        .field("backgroundSoundInside", &playerDead::backgroundSoundInside)
        .field("backgroundSoundOutside", &playerDead::backgroundSoundOutside)
        .field("MusicHolder", &playerDead::MusicHolder)
        .field("GameOverMusic", &playerDead::GameOverMusic)
        .field("GameOverMusic2", &playerDead::GameOverMusic2)
        .field("GameOverMusic3", &playerDead::GameOverMusic3)
        .field("GameOverSceneCarScene", &playerDead::GameOverSceneCarScene)
        .field("playerEyeCam", &playerDead::playerEyeCam)
        .field("CamOutsideCar", &playerDead::CamOutsideCar)
        .field("hexinaStandPoint", &playerDead::hexinaStandPoint)
        .field("granpaStandPoint", &playerDead::granpaStandPoint)
        .field("Explosion", &playerDead::Explosion)
        .field("dynamite", &playerDead::dynamite)
        .field("GameOverSceneRoofScene", &playerDead::GameOverSceneRoofScene)
        .field("hexinaStandPointRoof", &playerDead::hexinaStandPointRoof)
        .field("granpaStandPointRoof", &playerDead::granpaStandPointRoof)
        .field("monsterStandPointRoof", &playerDead::monsterStandPointRoof)
        .field("monsterBodyStandPointRoof", &playerDead::monsterBodyStandPointRoof)
        .field("playerEyeCamRoof", &playerDead::playerEyeCamRoof)
        .field("GameOverSceneSubwayScene", &playerDead::GameOverSceneSubwayScene)
        .field("Train", &playerDead::Train)
        .field("hexinaStandPointTrain", &playerDead::hexinaStandPointTrain)
        .field("granpaStandPointTrain", &playerDead::granpaStandPointTrain)
        .field("navCarve", &playerDead::navCarve)
        .field("playerEyeCamSubway", &playerDead::playerEyeCamSubway)
        .op("randomGameOverScene", &playerDead::randomGameOverScene);
}

// --- the choice ------------------------------------------------------------------------------------

void playerDead::randomGameOverScene() {
    // Practice returns before the stored scene is read or written, so it doesn't move the cycle
    // on.
    if (engine::settings().getInt(game::keys::kDifficulty) == game::keys::kDifficultyPractice) {
        startRoutine(gameOverPractice());
        return;
    }
    // The scenes follow a fixed cycle rather than chance. A stored 2 plays the third scene and
    // stores (2 + 1) % 3 = 0; a stored 7 is treated as 0, plays the first and stores 1.
    int next = engine::settings().getInt(game::keys::kGameOverScene);
    // Only 0 to 2 are ever stored; any other value would play nothing and leave the screen black.
    if (next < 0 || next >= kScenes) {
        engine::logError(gameObject().path() + ": playerDead: stored " + game::keys::kGameOverScene + " " +
                         std::to_string(next) + " is not a game-over scene; playing the first");
        next = 0;
    }
    // Stored before the scene plays, so a game left during the scene still moves the cycle on.
    engine::settings().setInt(game::keys::kGameOverScene, (next + 1) % kScenes);
    switch (next) {
        case 0:
            startRoutine(startGameOverScene1());
            break;
        case 1:
            startRoutine(startGameOverScene2());
            break;
        default:
            startRoutine(startGameOverScene3());
            break;
    }
}

// Test switch: setting testGameOverScene plays the subway scene and leaves the stored cycle alone.
// testOK then blocks another run until it is set back to false.
void playerDead::update() {
    if (!testGameOverScene || testOK) return;
    testGameOverScene = false;
    testOK = true;
    startRoutine(startGameOverScene3());
}

// --- the scenes ------------------------------------------------------------------------------------

engine::Routine playerDead::startGameOverScene1() {
    // The waits before closing add up to 21.4 seconds. They are matched to the clips started
    // below, so changing one shifts every later action against the animation.
    engine::trace().emit(ending::traces::kEnding, ending::traces::kGameOverCar);
    openScene(GameOverSceneCarScene, GameOverMusic, false, false);
    co_await engine::seconds(0.2f);

    placeHunters(hexinaStandPoint, granpaStandPoint);
    showHunters();
    endingAnimation(hexinaAnim).play(ending::clips::kDropDynamite);
    endingAnimation(granpaAnim).play(ending::clips::kLookInCar);
    revealSet();
    co_await engine::seconds(7.5f);

    // Appears 7.5 seconds into the drop clip and is let go 5.1 seconds later, 12.6 seconds into
    // it.
    dynamite->setActive(true);
    co_await engine::seconds(5.1f);

    // Taken off its parent so that it no longer follows it, then made non-kinematic so that
    // physics moves it.
    dynamite->transform().setParent(nullptr, true);
    dynamite->get<engine::Rigidbody>()->isKinematic = false;
    co_await engine::seconds(2.0f);

    // Two animations run together, one on Granpa's own object and one on granpaAnim.
    endingAnimation(granpa).play(ending::clips::kWalkFromCar);
    endingAnimation(granpaAnim).play(ending::clips::kWalkExplosion);
    co_await engine::seconds(1.6f);

    playerEyeCam->setActive(false);
    CamOutsideCar->setActive(true);
    bloodscreen->setActive(false);
    // The time scale is global and outlives the scene, so this ending must pass true to closing,
    // which sets it back to 1.
    engine::current().setTimeScale(kCarSlowMotion);
    co_await engine::seconds(1.0f);

    Explosion->setActive(true);
    // The animated Hexina is swapped for a ragdoll at her stand point, where placeHunters put her,
    // in the same step that switches the explosion on.
    hexina->setActive(false);
    dynamite->setActive(false);
    engine::instantiate(hexinaRagdoll, hexinaStandPoint->transform().position(),
                        hexinaStandPoint->transform().rotation());
    co_await engine::seconds(4.0f);

    co_await closing(2.5f, 5.0f, true);
}

engine::Routine playerDead::startGameOverScene2() {
    // The roof scene lasts 14.38 seconds before closing and is the only one that shows the
    // monster.
    engine::trace().emit(ending::traces::kEnding, ending::traces::kGameOverRoof);
    monster->get<MoatMonsterControls>()->GameOverScenePlay = true;
    // Its own step would switch the agent off, but the monster stays hidden until it stands on the
    // roof, where no nav mesh lies.
    monster->get<engine::NavMeshAgent>()->setEnabled(false);
    openScene(GameOverSceneRoofScene, GameOverMusic2, false, true);
    co_await engine::seconds(0.2f);

    placeHunters(hexinaStandPointRoof, granpaStandPointRoof);
    // The monster and its body each have their own stand point, and both are set while the monster
    // is still hidden.
    standAt(monster, monsterStandPointRoof);
    standAt(monsterBody, monsterBodyStandPointRoof);
    showHunters();
    monster->setActive(true);
    endingAnimation(hexinaAnim).play(game::clips::kHexinaIdle);
    endingAnimation(granpaAnim).play(game::clips::kGranpaIdle);
    endingAnimation(monsterAnim).play(game::clips::kHexinaIdle);
    revealSet();
    co_await engine::seconds(6.5f);

    monsterSound->setActive(true);
    co_await engine::seconds(4.6f);

    endingAnimation(granpaAnim).crossFade(game::clips::kShootGun);
    co_await engine::seconds(2.38f);

    // The speed is set before the cross-fade, so the attack is slowed from its start. The 0.7
    // seconds waited below cover 0.7 x 0.8 = 0.56 seconds of the clip.
    endingAnimation(monsterAnim).state(ending::clips::kAttack).speed = kMonsterAttackSpeed;
    endingAnimation(monsterAnim).crossFade(ending::clips::kAttack);
    co_await engine::seconds(0.7f);

    co_await closing(0.1f, 6.0f, false);
}

engine::Routine playerDead::startGameOverScene3() {
    engine::trace().emit(ending::traces::kEnding, ending::traces::kGameOverSubway);
    // The hunters ride the train: nothing of theirs may steer them off it.
    for (const Object* hunter : {&hexina, &granpa}) {
        (*hunter)->get<game::HunterBlackboard>()->setEnabled(false);
        (*hunter)->get<engine::NavMeshAgent>()->setEnabled(false);
    }
    // Hides the monster too, and this scene doesn't bring it back. The brains and agents disabled
    // above stay disabled when showHunters switches the objects on again.
    openScene(GameOverSceneSubwayScene, GameOverMusic3, true, true);
    navCarve->setActive(false);
    co_await engine::seconds(0.2f);

    // The hunters are put on their stand points first and become children of the train afterwards,
    // so the train's animation carries them along from there.
    placeHunters(hexinaStandPointTrain, granpaStandPointTrain);
    hexina->transform().setParent(&Train->transform(), true);
    granpa->transform().setParent(&Train->transform(), true);
    showHunters();
    endingAnimation(hexinaAnim).play(game::clips::kHexinaIdle);
    endingAnimation(granpaAnim).play(game::clips::kGranpaIdle);
    revealSet();
    co_await engine::seconds(6.5f);

    endingAnimation(Train).play(ending::clips::kTrainAway);
    co_await engine::seconds(8.4f);

    // Starts 8.4 seconds after the train's clip and gets 3.0 seconds before the closing fade.
    endingAnimation(granpaAnim).play(ending::clips::kDancing);
    co_await engine::seconds(3.0f);

    co_await closing(0.1f, 6.0f, false);
}

// Skips openScene, so no set, ending music or hunter changes are involved: the black screen goes
// up, the controls go off and closing follows after 1.7 seconds.
engine::Routine playerDead::gameOverPractice() {
    engine::trace().emit(ending::traces::kEnding, ending::traces::kGameOverPractice);
    duskmaid->setActive(false);
    blackScreen->setActive(true);
    hideControls();
    co_await engine::seconds(1.7f);

    co_await closing(0.1f, 5.0f, false);
}

// --- the shared steps ------------------------------------------------------------------------------

void playerDead::setAmbience(bool insideUp) {
    // Raises one sound and lowers the other: true fades the inside up and the outside down, false
    // the reverse. It only sets flags to true and clears none.
    auto inside = backgroundSoundInside->get<backgroundSound>();
    auto outside = backgroundSoundOutside->get<backgroundSound>();
    (insideUp ? inside->fadeUp : inside->fadeDown) = true;
    (insideUp ? outside->fadeDown : outside->fadeUp) = true;
}

void playerDead::hideControls() {
    // Both openScene and the practice ending use this list, so a control added here is hidden in
    // all the endings.
    for (const Object* control :
         {&joystick, &swipe, &pickUpButton, &openDoorButton, &optionButton, &crouchButton, &gunButton,
          &stoneImages, &lockpickPic, &handObjects, &objectPlaces})
        (*control)->setActive(false);
}

// Has no waits, so hiding the game, raising the black screen and switching the set on happen
// together. The set stays covered until revealSet.
void playerDead::openScene(const Object& set, const Object& music, bool insideUp, bool monsterToo) {
    setAmbience(insideUp);
    disableHeadFollow(hexina);
    disableHeadFollow(granpa);
    hexina->setActive(false);
    granpa->setActive(false);
    if (monsterToo) monster->setActive(false);
    blackScreen->setActive(true);
    player->setActive(false);
    set->setActive(true);
    hideControls();
    MusicHolder->setActive(false);
    music->setActive(true);
}

void playerDead::placeHunters(const Object& hexinaAt, const Object& granpaAt) {
    standAt(hexina, hexinaAt);
    standAt(granpa, granpaAt);
}

// Switches on objects and renderers only; the marks and the disabled head motors from openScene
// stay as they are.
void playerDead::showHunters() {
    hexinaBone->setActive(true);
    granpaBone->setActive(true);
    hexina->setActive(true);
    granpa->setActive(true);
    // Practice and one-hunter games may have hidden them.
    hexinaSkin->get<engine::Renderer>()->setEnabled(true);
    granpaSkin->get<engine::Renderer>()->setEnabled(true);
}

// The old ragdolls are removed before the one-second fade starts, so they don't show in the set.
// The ragdoll in the car scene is created later and isn't affected.
void playerDead::revealSet() {
    destroyRagdollIfFound(ending::names::kHexinaRagdollShot);
    destroyRagdollIfFound(ending::names::kGranpaRagdollShot);
    blackScreenFade->crossFadeAlpha(0.0f, 1.0f, false);
}

// The text comes up 2.0 seconds in and starts to fade out 5.0 seconds later. With a blackFade of
// 2.5, as in the car scene, it appears 0.5 seconds before the black is complete.
engine::Routine playerDead::closing(float blackFade, float afterTextFadesOut, bool backToNormalSpeed) {
    blackScreenFade->crossFadeAlpha(1.0f, blackFade, false);
    co_await engine::seconds(2.0f);

    GameOverText->setActive(true);
    GameOverTextFade->crossFadeAlpha(1.0f, 0.5f, false);
    if (backToNormalSpeed) engine::current().setTimeScale(1.0f);
    co_await engine::seconds(5.0f);

    GameOverTextFade->crossFadeAlpha(0.0f, 3.0f, false);
    // Counted from the start of the 3.0 second text fade, not its end, so a value under 3 would
    // cut the fade short. Passing 5 leaves 2 seconds of plain black, and 6 leaves 3.
    co_await engine::seconds(afterTextFadesOut);

    // The component is enabled before toMainMenu is called on it, and that call is the last act of
    // every ending.
    auto fetch = gameController->get<FetchAds>();
    fetch->setEnabled(true);
    fetch->toMainMenu();
}

ENGINE_REGISTER(playerDead);
