/*
 * Carries the player through the window in two stages. jumpIn() ends both hunters' sighting, swaps
 * the player and his controls for the jump camera and starts playerSpawnInside(), which waits out
 * the clip, moves the hidden player inside and swaps everything back. The steps are guarded
 * separately, so one unset reference is logged and the others still run.
 */
#include "game/player/PlayerWindowController.h"

#include "engine/animation/Animation.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/player/NewJoystickScript.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
constexpr float kJumpSpeed = 1.3f;
// The wait is fixed and not read from the clip: 3.4 s at speed 1.3 covers 4.42 s of animation.
// Changing the speed or the clip means changing this too.
constexpr float kJumpLength = 3.4f;  // seconds, the clip at kJumpSpeed
}  // namespace

void PlayerWindowController::describe(engine::Schema<PlayerWindowController>& s) {
    s.field("windowController", &PlayerWindowController::windowController)
        .field("player", &PlayerWindowController::player)
        .field("hexina", &PlayerWindowController::hexina)
        .field("granpa", &PlayerWindowController::granpa)
        .field("checkDoor", &PlayerWindowController::checkDoor)
        .field("camOutdoor", &PlayerWindowController::camOutdoor)
        .field("PlayerInPos", &PlayerWindowController::PlayerInPos)
        .field("crouchButton", &PlayerWindowController::crouchButton)
        .field("joystick", &PlayerWindowController::joystick)
        .field("dropButton", &PlayerWindowController::dropButton)
        .field("shotButtons", &PlayerWindowController::shotButtons)
        .field("InHandObjects", &PlayerWindowController::InHandObjects)
        .field("joystickScript", &PlayerWindowController::joystickScript)
        .field("crowBarDoor", &PlayerWindowController::crowBarDoor)
        .field("climbSound", &PlayerWindowController::climbSound)
        .op("jumpIn", &PlayerWindowController::jumpIn);
}

// Both stages use this one list, so whatever is hidden for the jump is also shown again after it.
// Each control is switched by its own guarded call.
void PlayerWindowController::showControls(const char* where, bool on) {
    for (const auto* control : {&crouchButton, &joystick, &shotButtons, &dropButton, &InHandObjects})
        game::switchGuarded(*this, where, *control, on);
}

void PlayerWindowController::jumpIn() {
    constexpr char where[] = "jumpIn";
    // Through the window and out of sight: neither hunter goes on seeing him.
    game::guardedStep(*this, "jumpIn: hexina", [&] { hexina->get<EnemyAIHexina>()->seePlayer = false; });
    game::guardedStep(*this, "jumpIn: granpa", [&] { granpa->get<EnemyAIGrandpa>()->seePlayer = false; });
    game::switchGuarded(*this, where, player, false);
    // The camera object goes on before its clip is started below.
    game::switchGuarded(*this, where, camOutdoor, true);
    showControls(where, false);
    game::guardedStep(*this, "jumpIn: camOutdoor", [&] {
        auto anim = camOutdoor->get<engine::Animation>();
        anim->play(game::clips::kPlayerJumpWindow);
        anim->state(game::clips::kPlayerJumpWindow).speed = kJumpSpeed;
    });
    game::switchGuarded(*this, where, climbSound, true);
    // The rest waits in a routine on this component, so its object has to stay active until the
    // landing is done.
    startRoutine(playerSpawnInside());
}

engine::Routine PlayerWindowController::playerSpawnInside() {
    constexpr char where[] = "playerSpawnInside";
    co_await engine::seconds(kJumpLength);
    // He is moved and turned while still switched off, so he reappears at the landing point and
    // not where he jumped. If PlayerInPos is unset, the turn is skipped along with the move.
    game::guardedStep(*this, where, [&] {
        engine::Transform& body = player->transform();
        body.setPosition(PlayerInPos->transform().position());
        body.setLocalEulerAngles(engine::Vec3(0.0f));
    });
    game::switchGuarded(*this, where, player, true);
    game::switchGuarded(*this, where, camOutdoor, false);
    showControls(where, true);
    // A finger that was on the pad when he jumped must not walk him on.
    game::guardedStep(*this, "playerSpawnInside: joystickScript",
                      [&] { joystickScript->get<NewJoystickScript>()->resetJoystick(); });
    // The locked-house-door hint is no longer wanted once he has found his own way in.
    game::guardedStep(*this, "playerSpawnInside: checkDoor",
                      [&] { checkDoor->get<OpenDoorsSystem>()->blockingTextShowed = true; });
    game::guardedStep(*this, where, [&] { crowBarDoor->name = game::names::kCrowbarInPlace; });
    // This must stay last: windowController carries this component, and switching it off would
    // drop a routine that still had a wait ahead. It also ends the offer to jump.
    game::switchGuarded(*this, where, windowController, false);
}

ENGINE_REGISTER(PlayerWindowController);
