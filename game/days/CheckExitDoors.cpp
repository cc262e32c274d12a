/*
 * Readies the house when the scene starts, then runs the message timer and the ghost's fades frame
 * by frame, and plays the gate or train ending as a routine. Both endings take the same path:
 * takeTheWorldAway clears the play state, stageTableau sets out the hunters and the ghost,
 * closingScene shows the text, and leaveForTheMenu changes the scene. The routines and update talk
 * through plain flags: closingScene raises duskmaidAwake and update does the fading. playerWon,
 * raised in takeTheWorldAway, bars a second ending. Most scene references are used through
 * guardedStep or switchGuarded, with a label that names the step.
 */
#include "game/days/CheckExitDoors.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/days/EndingVocabulary.h"
#include "game/days/FetchAds.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

using Object = CheckExitDoors::Object;
using game::guardedStep;
using game::switchGuarded;
namespace ending = game::ending;

// Seconds a message stays up; update compares with a strict greater-than, so it goes on the first
// frame past 3 s.
constexpr float kCheckExitDoorsMessageTime = 3.0f;
// At this speed the body needs about 1.3 s to climb from 0 to 0.4, and the hair about 1.7 s to
// reach 0.5. Both fit in the 4 s that closingScene waits before it shows the text.
constexpr float kGhostFadeSpeed = 0.3f;  // alpha per second
constexpr float kGhostBodyAlpha = 0.4f;
constexpr float kGhostHairAlpha = 0.5f;
// Time between the power or key flag going up and its visible result. The flag itself is set
// before the wait.
constexpr float kPowerAndKeyDelay = 0.8f;
const engine::Color kLampGreen{0.0f, 1.0f, 0.0f, 1.0f};

// What the scene start switches on, by "DifficultyData".
struct SetUpRow {
    bool floorboard;
    bool plank;
    // A count and not an index: 3 means ammo_1, ammo_2 and ammo_3. It must not exceed 4, the
    // length of the list that start walks.
    int shells;  // ammo_1 up to this one
};
// The row number is the stored difficulty, so the order of the rows is part of the settings
// format. Difficulty 2, for example, gives the floorboard, the plank, ammo_1 and ammo_2. A new
// difficulty needs its row at the matching position, and start picks up the new length by itself.
constexpr SetUpRow kSetUp[] = {
    {false, false, 4},  // Easy
    {true, false, 3},   // Normal
    {true, true, 2},    // Hard
    {true, true, 1},    // Extreme
    {true, false, 0},   // Practice
};

int setting(const char* key) {
    return engine::settings().getInt(key);
}

// Copies position and rotation but not scale. Both references are used unchecked, so callers wrap
// the call in guardedStep.
void placeInTableau(const Object& who, const Object& at) {
    who->transform().setPosition(at->transform().position());
    who->transform().setRotation(at->transform().rotation());
}

}  // namespace

// Lists the fields and the operations by name. Of the operations only the plain entry points
// appear here; the routines they start are left out, so a caller by name goes through the
// playerWon check.
void CheckExitDoors::describe(engine::Schema<CheckExitDoors>& s) {
    s.field("KnarrGolv", &CheckExitDoors::KnarrGolv)
        .field("ammo_1", &CheckExitDoors::ammo_1)
        .field("ammo_2", &CheckExitDoors::ammo_2)
        .field("ammo_3", &CheckExitDoors::ammo_3)
        .field("ammo_4", &CheckExitDoors::ammo_4)
        .field("extraCrowbarPlank", &CheckExitDoors::extraCrowbarPlank)
        .field("trainHasPower", &CheckExitDoors::trainHasPower)
        .field("trainKeyIsOK", &CheckExitDoors::trainKeyIsOK)
        .field("trainEscapeIsOn", &CheckExitDoors::trainEscapeIsOn)
        .field("playerWon", &CheckExitDoors::playerWon)
        .field("trainControlLamp", &CheckExitDoors::trainControlLamp)
        .field("electricSparkle", &CheckExitDoors::electricSparkle)
        .field("electricSound", &CheckExitDoors::electricSound)
        .field("textOn", &CheckExitDoors::textOn)
        .field("texttimer", &CheckExitDoors::texttimer)
        .field("doorIsLockedText", &CheckExitDoors::doorIsLockedText)
        .field("YouCantLeaveYetText", &CheckExitDoors::YouCantLeaveYetText)
        .field("duskmaidAwake", &CheckExitDoors::duskmaidAwake)
        .field("duskmaidGone", &CheckExitDoors::duskmaidGone)
        .field("duskmaidTexture", &CheckExitDoors::duskmaidTexture)
        .field("hairTexture", &CheckExitDoors::hairTexture)
        .field("testGateEscapeEscape", &CheckExitDoors::testGateEscapeEscape)
        .field("testOK", &CheckExitDoors::testOK)
        .field("testTrainEscapeEscape", &CheckExitDoors::testTrainEscapeEscape)
        .field("testtrainOK", &CheckExitDoors::testtrainOK)
        .field("gameController", &CheckExitDoors::gameController)
        .field("blackScreen", &CheckExitDoors::blackScreen)
        .field("blackScreenFade", &CheckExitDoors::blackScreenFade)
        .field("CongratulationsText", &CheckExitDoors::CongratulationsText)
        .field("CongratulationsTextFade", &CheckExitDoors::CongratulationsTextFade)
        .field("player", &CheckExitDoors::player)
        .field("playerHead", &CheckExitDoors::playerHead)
        .field("hexina", &CheckExitDoors::hexina)
        .field("hexinaBone", &CheckExitDoors::hexinaBone)
        .field("hexinaAnim", &CheckExitDoors::hexinaAnim)
        .field("granpa", &CheckExitDoors::granpa)
        .field("granpaBone", &CheckExitDoors::granpaBone)
        .field("granpaAnim", &CheckExitDoors::granpaAnim)
        .field("duskmaid", &CheckExitDoors::duskmaid)
        .field("duskmaidHair", &CheckExitDoors::duskmaidHair)
        .field("duskmaidStartPos", &CheckExitDoors::duskmaidStartPos)
        .field("hexinaStandPoint", &CheckExitDoors::hexinaStandPoint)
        .field("granpaStandPoint", &CheckExitDoors::granpaStandPoint)
        .field("duskmaidStandPoint", &CheckExitDoors::duskmaidStandPoint)
        .field("GateEscapeScene", &CheckExitDoors::GateEscapeScene)
        .field("SubwayhexinaStandPoint", &CheckExitDoors::SubwayhexinaStandPoint)
        .field("SubwaygranpaStandPoint", &CheckExitDoors::SubwaygranpaStandPoint)
        .field("SubwayduskmaidStandPoint", &CheckExitDoors::SubwayduskmaidStandPoint)
        .field("TrainEscapeScene", &CheckExitDoors::TrainEscapeScene)
        .field("Train", &CheckExitDoors::Train)
        .field("Accelerator", &CheckExitDoors::Accelerator)
        .field("EndCam", &CheckExitDoors::EndCam)
        .field("joystick", &CheckExitDoors::joystick)
        .field("swipe", &CheckExitDoors::swipe)
        .field("pickUpButton", &CheckExitDoors::pickUpButton)
        .field("openDoorButton", &CheckExitDoors::openDoorButton)
        .field("optionButton", &CheckExitDoors::optionButton)
        .field("crouchButton", &CheckExitDoors::crouchButton)
        .field("gunButton", &CheckExitDoors::gunButton)
        .field("stoneImages", &CheckExitDoors::stoneImages)
        .field("handObjects", &CheckExitDoors::handObjects)
        .field("lockpickPic", &CheckExitDoors::lockpickPic)
        .field("bloodScreen", &CheckExitDoors::bloodScreen)
        .field("dropButton", &CheckExitDoors::dropButton)
        .field("MusicHolder", &CheckExitDoors::MusicHolder)
        .field("EscapeMusic", &CheckExitDoors::EscapeMusic)
        .field("EscapeMusicSubway", &CheckExitDoors::EscapeMusicSubway)
        .field("HuntMusicHolder", &CheckExitDoors::HuntMusicHolder)
        .field("hexinaSkin", &CheckExitDoors::hexinaSkin)
        .field("granpaSkin", &CheckExitDoors::granpaSkin)
        .field("FadeInBackyardSound", &CheckExitDoors::FadeInBackyardSound)
        .optional("nothing in play reads it")
        .field("FadeInRoofSound", &CheckExitDoors::FadeInRoofSound)
        .optional("nothing in play reads it")
        .field("FadeOutSound", &CheckExitDoors::FadeOutSound)
        .optional("nothing in play reads it")
        .op("CheckGateEscape", &CheckExitDoors::CheckGateEscape)
        .op("CheckTrainEscape", &CheckExitDoors::CheckTrainEscape)
        .op("textTimer", &CheckExitDoors::textTimer)
        .op("ElectricTrainON", &CheckExitDoors::ElectricTrainON)
        .op("TrainKeyOK", &CheckExitDoors::TrainKeyOK);
}

// --- the scene start and the frame -----------------------------------------------------------------

// A scene without one of these pieces (a test scene, a house without its floorboard) simply does
// not get it.
void CheckExitDoors::start() {
    const int difficulty = setting(game::keys::kDifficulty);
    // Keeps the index inside kSetUp: with five rows, 0 to 4 pass, while -1 or 5 leaves the scene
    // as it was loaded.
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(kSetUp))) return;
    const SetUpRow& row = kSetUp[difficulty];
    const auto on = [](const Object& o) {
        if (o) o->setActive(true);
    };
    if (row.floorboard) on(KnarrGolv);
    if (row.plank) on(extraCrowbarPlank);
    // With Hexina as the only hunter no shells are put out, whatever the row says. This comes
    // after the floorboard and the plank, which do not depend on the hunters setting.
    if (row.shells == 0 || setting(game::keys::kHunters) == game::keys::kHuntersOnlyHexina) return;
    const Object* shells[] = {&ammo_1, &ammo_2, &ammo_3, &ammo_4};
    // The array holds pointers to the members, so the loop can walk four separate fields in order.
    // Row 1 has 3 shells, so i runs 0 to 2 and ammo_4 stays off.
    for (int i = 0; i < row.shells; ++i) on(*shells[i]);
}

void CheckExitDoors::update() {
    const float dt = engine::time().deltaTime();
    // textOn only starts the count here; this class shows no message itself. Whoever raises textOn
    // is expected to switch on one of the two texts.
    if (textOn) {
        texttimer += dt;
        if (texttimer > kCheckExitDoorsMessageTime) {
            // Cleared here because textTimer only resets the count and hides the texts. Left set,
            // the timer would start over and hide them again every 3 s.
            textOn = false;
            textTimer();
        }
    }
    // testOK is a latch that is never lowered here, so raising the test flag a second time does
    // nothing. The call still goes through CheckGateEscape and its playerWon check.
    if (testGateEscapeEscape && !testOK) {
        testGateEscapeEscape = false;
        testOK = true;
        CheckGateEscape();
    }
    if (testTrainEscapeEscape && !testtrainOK) {
        testTrainEscapeEscape = false;
        testtrainOK = true;
        CheckTrainEscape();
    }
    if (duskmaidGone) {
        // The step is scaled by the frame time, so the fade takes equally long at any frame rate.
        // The negative step goes with up = false and a lower bound of 0.
        fadeAlpha(duskmaidTexture, "update: duskmaidTexture", -kGhostFadeSpeed * dt, 0.0f, false);
        fadeAlpha(hairTexture, "update: hairTexture", -kGhostFadeSpeed * dt, 0.0f, false);
        // Ends the fade-out once the body's alpha has reached zero. It is read back from the
        // material, which may already stand slightly below zero after the last step.
        guardedStep(*this, "update: duskmaidTexture", [this] {
            if (duskmaidTexture->get<engine::Renderer>()->material.color().a <= 0.0f) duskmaidGone = false;
        });
    }
    // This flag is not lowered when the fade is done. Once the alphas reach their bounds,
    // fadeAlpha returns early and the block costs only the two checks.
    if (duskmaidAwake) {
        fadeAlpha(duskmaidTexture, "update: duskmaidTexture", kGhostFadeSpeed * dt, kGhostBodyAlpha, true);
        fadeAlpha(hairTexture, "update: hairTexture", kGhostFadeSpeed * dt, kGhostHairAlpha, true);
    }
}

// One step of a fade in either direction; the caller gives the sign of step and a matching up.
// Nothing is remembered between frames: the present alpha comes from the material, so a fade can
// start from any value. Only the alpha changes, and the colour channels are written back as read.
void CheckExitDoors::fadeAlpha(const Object& renderer, const char* where, float step, float bound, bool up) {
    guardedStep(*this, where, [&] {
        engine::Material& material = renderer->get<engine::Renderer>()->material;
        engine::Color c = material.color();
        // The bound is tested before the step, so the alpha can pass it by less than one step.
        // Fading up to 0.4 at 0.02 s a frame adds 0.006 each time: 0.396 still passes, becomes
        // 0.402, and the next frame stops.
        if (up ? c.a >= bound : c.a <= bound) return;
        c.a += step;
        material.setColor(c);
    });
}

// --- the operations --------------------------------------------------------------------------------

// Nothing starts a second closing scene over a running one.
void CheckExitDoors::CheckGateEscape() {
    // playerWon is raised by takeTheWorldAway, which both escape routines reach before their first
    // wait. A later request for either ending, through here or CheckTrainEscape, is then dropped
    // without a message.
    if (!playerWon) startRoutine(playerEscapeGate());
}

void CheckExitDoors::CheckTrainEscape() {
    if (!playerWon) startRoutine(playerEscapeTrain());
}

// Hides both texts whichever was showing and zeroes the count, so the next message gets its full 3
// s. It leaves textOn alone; update lowers that before calling.
void CheckExitDoors::textTimer() {
    texttimer = 0.0f;
    switchGuarded(*this, "textTimer: doorIsLockedText", doorIsLockedText, false);
    switchGuarded(*this, "textTimer: YouCantLeaveYetText", YouCantLeaveYetText, false);
}

void CheckExitDoors::ElectricTrainON() {
    startRoutine(setElectricON());
}

void CheckExitDoors::TrainKeyOK() {
    startRoutine(trainKeyON());
}

// --- the station -----------------------------------------------------------------------------------

void CheckExitDoors::lampGreen() {
    // Setting the same colour twice changes nothing, so both station routines may call this for
    // the same pair of events.
    guardedStep(*this, "lamp: trainControlLamp", [this] {
        trainControlLamp->get<engine::Renderer>()->material.setColor("_Color", kLampGreen);
    });
}

// Power and key may come in either order, and this routine and trainKeyON mirror each other. Each
// raises its own flag at once and looks at the other's after the delay, so the later one finds
// both set. Power at 0 s and key at 10 s: the check at 0.8 s fails, the one at 10.8 s turns the
// lamp green.
engine::Routine CheckExitDoors::setElectricON() {
    trainHasPower = true;
    co_await engine::seconds(kPowerAndKeyDelay);
    switchGuarded(*this, "setElectricON: electricSparkle", electricSparkle, true);
    switchGuarded(*this, "setElectricON: electricSound", electricSound, true);
    // Read after the wait on purpose: a key turned 0.5 s after the power already counts here at
    // 0.8 s. The key's own routine then sets the lamp again at 1.3 s, with no visible change.
    if (trainKeyIsOK) lampGreen();
}

engine::Routine CheckExitDoors::trainKeyON() {
    // Must be set before the wait, or the power routine could miss a key that was turned during
    // its own delay.
    trainKeyIsOK = true;
    co_await engine::seconds(kPowerAndKeyDelay);
    if (trainHasPower) lampGreen();
}

// --- the endings -----------------------------------------------------------------------------------

void CheckExitDoors::takeTheWorldAway(const Object& scene, const Object& music) {
    // The hair is hidden here and comes back in closingScene, just as the ghost begins to fade in.
    switchGuarded(*this, "escape: duskmaidHair", duskmaidHair, false);
    // The head follow is stopped while the hunters are still active; a few lines further down both
    // are switched off until stageTableau shows them again.
    guardedStep(*this, "escape: hexina", [this] { hexina->get<EnemyAIHexina>()->disableHeadFollow(); });
    guardedStep(*this, "escape: granpa", [this] { granpa->get<EnemyAIGrandpa>()->disableHeadFollow(); });
    guardedStep(*this, "escape: HuntMusicHolder", [this] {
        auto hunt = HuntMusicHolder->get<fadeUpDownHexinaHunt>();
        hunt->hexinaHunting = false;
        hunt->granpaHunting = false;
    });
    // Takes the ghost out of play before she is moved, so that her own script and the ending do
    // not both decide where she is. stageTableau later disables that script altogether.
    guardedStep(*this, "escape: duskmaid", [this] { duskmaid->get<EnemyAIDuskmaid>()->NotInGame = true; });
    guardedStep(*this, "escape: duskmaidStartPos", [this] { placeInTableau(duskmaid, duskmaidStartPos); });
    switchGuarded(*this, "escape: hexina", hexina, false);
    switchGuarded(*this, "escape: granpa", granpa, false);
    switchGuarded(*this, "escape: scene", scene, true);
    switchGuarded(*this, "escape: blackScreen", blackScreen, true);
    // From here on CheckGateEscape and CheckTrainEscape refuse. Nothing may wait above this line,
    // or a second request could slip in before the flag is up.
    playerWon = true;
    switchGuarded(*this, "escape: player", player, false);
    // Pointers to the members paired with their labels, so that a reference missing from the scene
    // is reported under its own name. A control added to the screen that should vanish in both
    // endings belongs in this list.
    const std::pair<const Object*, const char*> hidden[] = {
        {&joystick, "escape: joystick"},         {&swipe, "escape: swipe"},
        {&pickUpButton, "escape: pickUpButton"}, {&openDoorButton, "escape: openDoorButton"},
        {&optionButton, "escape: optionButton"}, {&crouchButton, "escape: crouchButton"},
        {&gunButton, "escape: gunButton"},       {&stoneImages, "escape: stoneImages"},
        {&lockpickPic, "escape: lockpickPic"},   {&handObjects, "escape: handObjects"},
        {&MusicHolder, "escape: MusicHolder"},   {&bloodScreen, "escape: bloodScreen"},
        {&dropButton, "escape: dropButton"}};
    for (const auto& [o, where] : hidden) switchGuarded(*this, where, *o, false);
    // Comes after MusicHolder has been switched off in the loop above, so the ending's music
    // replaces the ordinary one.
    switchGuarded(*this, "escape: music", music, true);
}

// Puts both hunters and the ghost at the given points, then shows only those the settings allow.
// The placing ignores the mode, because a hunter who is not shown stays switched off from
// takeTheWorldAway. Needs that call to have run first.
void CheckExitDoors::stageTableau(const Object& hexinaAt, const Object& granpaAt, const Object& duskmaidAt) {
    guardedStep(*this, "tableau: hexina", [&] { placeInTableau(hexina, hexinaAt); });
    guardedStep(*this, "tableau: granpa", [&] { placeInTableau(granpa, granpaAt); });
    guardedStep(*this, "tableau: duskmaid", [&] { placeInTableau(duskmaid, duskmaidAt); });
    guardedStep(*this, "tableau: duskmaid", [this] {
        duskmaid->setActive(true);
        // With her script disabled the ghost stays at her stand point while the camera looks on.
        duskmaid->get<EnemyAIDuskmaid>()->setEnabled(false);
    });
    // In practice mode the ghost stands alone: she is already shown above, and neither hunter is
    // switched on.
    if (setting(game::keys::kDifficulty) == game::keys::kDifficultyPractice) return;
    const int hunters = setting(game::keys::kHunters);
    // Tested by exclusion, so a setting that names neither lone hunter shows both. With only
    // Hexina playing, showHexina is true and showGranpa false.
    const bool showHexina = hunters != game::keys::kHuntersOnlyGranpa;
    const bool showGranpa = hunters != game::keys::kHuntersOnlyHexina;
    // For each hunter the order is bone, body, clip: the animation is started only once the object
    // it belongs to has been switched on.
    if (showHexina) switchGuarded(*this, "tableau: hexinaBone", hexinaBone, true);
    if (showGranpa) switchGuarded(*this, "tableau: granpaBone", granpaBone, true);
    if (showHexina) switchGuarded(*this, "tableau: hexina", hexina, true);
    if (showGranpa) switchGuarded(*this, "tableau: granpa", granpa, true);
    if (showHexina)
        guardedStep(*this, "tableau: hexinaAnim",
                    [this] { hexinaAnim->get<engine::Animation>()->play(game::clips::kHexinaLook); });
    if (showGranpa)
        guardedStep(*this, "tableau: granpaAnim",
                    [this] { granpaAnim->get<engine::Animation>()->play(ending::clips::kSearch); });
    // A hunter who was lying shot when the escape began would otherwise be seen twice, as a
    // ragdoll and in the tableau. One of each name is removed, and a name that is not found is
    // skipped.
    for (const char* ragdoll : {ending::names::kHexinaRagdollShot, ending::names::kGranpaRagdollShot})
        if (auto found = engine::find(ragdoll)) engine::destroy(found);
}

// The ending always reaches the menu, even when the scene forgot where FetchAds lives.
void CheckExitDoors::leaveForTheMenu() {
    // Stays empty both when gameController is unset and when it carries no FetchAds, so one test
    // below covers the two cases.
    engine::Ref<FetchAds> fetch;
    if (gameController) fetch = gameController->get<FetchAds>();
    if (fetch) {
        fetch->toMainMenu();
        return;
    }
    engine::logError(gameObject().path() + ": CheckExitDoors: no FetchAds on gameController; leaving for " +
                     ending::scenes::kMenu + " directly");
    // Time scale outlives a scene unless something sets it, so it is put back to normal before the
    // menu loads.
    engine::current().setTimeScale(1.0f);
    engine::loadScene(ending::scenes::kMenu);
}

// The last 12 s of either ending: the ghost fades in, the text comes and goes, then the menu.
engine::Routine CheckExitDoors::closingScene() {
    switchGuarded(*this, "escape: duskmaidHair", duskmaidHair, true);
    // Only a flag: update does the fading over the following frames, so this component must stay
    // enabled during the wait.
    duskmaidAwake = true;
    co_await engine::seconds(4.0f);

    switchGuarded(*this, "escape: CongratulationsText", CongratulationsText, true);
    guardedStep(*this, "escape: CongratulationsTextFade",
                [this] { CongratulationsTextFade->crossFadeAlpha(1.0f, 1.2f, false); });
    // The picture goes black in 0.8 s while the text takes 1.2 s to appear, so the text ends up on
    // a dark screen.
    guardedStep(*this, "escape: blackScreenFade",
                [this] { blackScreenFade->crossFadeAlpha(1.0f, 0.8f, false); });
    co_await engine::seconds(5.0f);

    // The text takes 2 s to go and the wait is 3 s, which leaves one second of plain black before
    // the scene changes.
    guardedStep(*this, "escape: CongratulationsTextFade",
                [this] { CongratulationsTextFade->crossFadeAlpha(0.0f, 2.0f, false); });
    co_await engine::seconds(3.0f);

    leaveForTheMenu();
}

// Runs for about 20.4 s: two pauses of 0.2 s, 8 s of the tableau and the 12 s of closingScene. The
// figures are set in the tableau before the black starts to lift.
engine::Routine CheckExitDoors::playerEscapeGate() {
    engine::trace().emit(ending::traces::kEnding, ending::traces::kGateEscape);
    takeTheWorldAway(GateEscapeScene, EscapeMusic);
    co_await engine::seconds(0.2f);

    stageTableau(hexinaStandPoint, granpaStandPoint, duskmaidStandPoint);
    co_await engine::seconds(0.2f);

    guardedStep(*this, "escape: blackScreenFade",
                [this] { blackScreenFade->crossFadeAlpha(0.0f, 4.0f, false); });
    co_await engine::seconds(8.0f);

    // Awaited and not started apart, so the closing scene belongs to this routine and begins only
    // after the 8 s are over.
    co_await closingScene();
}

// Runs for about 32.5 s: 14.3 s of ride, 6.2 s at the end camera and the 12 s of closingScene.
// Here the tableau comes after the ride, unlike at the gate.
engine::Routine CheckExitDoors::playerEscapeTrain() {
    engine::trace().emit(ending::traces::kEnding, ending::traces::kTrainEscape);
    trainEscapeIsOn = true;
    takeTheWorldAway(TrainEscapeScene, EscapeMusicSubway);
    // Clears the black almost at once, as the ride is seen from the start through playerHead.
    guardedStep(*this, "escape: blackScreenFade",
                [this] { blackScreenFade->crossFadeAlpha(0.0f, 0.1f, false); });
    switchGuarded(*this, "escape: playerHead", playerHead, true);
    guardedStep(*this, "escape: Accelerator",
                [this] { Accelerator->get<engine::Animation>()->play(ending::clips::kAcceleratorBack); });
    guardedStep(*this, "escape: Train",
                [this] { Train->get<engine::Animation>()->play(ending::clips::kTrainAway); });
    co_await engine::seconds(7.2f);

    // The second clip waits for 7.2 s of the ride. The waits are fixed numbers, so a change in the
    // length of the clips needs a matching change here.
    guardedStep(*this, "escape: Accelerator",
                [this] { Accelerator->get<engine::Animation>()->play(ending::clips::kAcceleratorForward); });
    co_await engine::seconds(7.1f);

    // The view passes from playerHead to EndCam, and the tableau is staged in the same step, so
    // the new camera finds the figures in place.
    switchGuarded(*this, "escape: playerHead", playerHead, false);
    switchGuarded(*this, "escape: EndCam", EndCam, true);
    stageTableau(SubwayhexinaStandPoint, SubwaygranpaStandPoint, SubwayduskmaidStandPoint);
    co_await engine::seconds(0.2f);

    co_await engine::seconds(6.0f);

    co_await closingScene();
}

ENGINE_REGISTER(CheckExitDoors);
