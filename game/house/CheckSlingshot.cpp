/*
 * Runs the slingshot's fire cycle from polled flags: each frame update drops or fires the pending
 * request, redraws the icons from the stone count, then advances the cycle timer. The request
 * stays in shooting until a stone is there and haveShot is clear; fire then spends it and sets
 * haveShot, which bars the next shot until the cycle ends. These steps share animPlayed, which
 * tells the icon step whether a single stone still needs its reload played.
 */
#include "game/house/CheckSlingshot.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/breakGlass.h"
#include "game/items/InventorySystem.h"
#include "game/player/soundEffects.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

// Must stay below the full cycle, whose end sets the timer back to zero.
constexpr float kCheckSlingshotReloadAt = 0.7f;
constexpr float kCheckSlingshotCycle = 1.0f;
constexpr float kWindowRay = 5.0f;

}  // namespace

void CheckSlingshot::reloadPickup() {
    if (!inHand() || HowMuchStones < 1.0f) return;
    playReload();
    shootButton->setActive(true);
    animPlayed = false;
}

void CheckSlingshot::SpawnVFX() {
    if (!shootPoint) return;
    const auto& at = shootPoint->transform();
    engine::instantiate(stone, at.position(), at.rotation());
}

bool CheckSlingshot::inHand() const {
    return GameController->get<InventorySystem>()->handslingshot;
}

void CheckSlingshot::update() {
    // A request left waiting for the cycle or for a stone goes with the slingshot: it must not
    // fire once the slingshot has left the hand.
    if (shooting && !inHand()) shooting = false;
    // A request made during a cycle is kept and fires on the frame after the cycle ends.
    if (shooting && !haveShot) {
        animPlayed = false;
        // Without a stone the request waits for one.
        if (HowMuchStones >= 1.0f) fire();
    }
    // Runs after the shot, so a stone spent in this frame leaves the display in the same frame.
    icons();
    cycle();
}

void CheckSlingshot::fire() {
    shooting = false;
    haveShot = true;
    game::guardedStep(*this, "stone", [&] { SpawnVFX(); });
    HowMuchStones -= 1.0f;
    // The shot clip counts as played, so going from two stones to one does not start the reload
    // over it in this same frame.
    animPlayed = true;
    game::guardedStep(*this, "shot clip",
                      [&] { slingshotAnim->get<engine::Animation>()->play(game::clips::kSlingshotShoot); });
    game::guardedStep(*this, "shot sound", [&] { soundHolder->get<soundEffects>()->shootSlinshot(); });
    // A window right in front breaks at once, before the stone could reach it.
    game::guardedStep(*this, "window ray", [&] {
        const auto& at = shootPoint->transform();
        // Looks 5 units ahead along the shoot point's forward; a miss or a hit on an object of
        // another name breaks nothing.
        const auto hit = engine::physics::raycast(at.position(), at.forward(), kWindowRay);
        if (hit && hit->gameObject->name == game::names::kTicketRoomWindow)
            Subway_window->get<breakGlass>()->glassBreak();
    });
}

void CheckSlingshot::icons() {
    const float n = HowMuchStones;
    // Exact float comparison works here because a shot takes off exactly 1.0, so whole counts stay
    // whole.
    if (n == 0.0f) {
        showReady(false);
        game::switchGuarded(*this, "stone icons", stone1Pic, false);
        game::switchGuarded(*this, "stone icons", stone2Pic, false);
        game::switchGuarded(*this, "stone icons", stone3Pic, false);
        game::switchGuarded(*this, "fire button", shootButton, false);
        return;
    }
    // Other counts, such as 4 or 0.5, leave the icons and the button as they were.
    if (n != 1.0f && n != 2.0f && n != 3.0f) return;
    // While a shot is cycling the indicators are left to cycle, which shows them as not ready.
    if (!haveShot) showReady(true);
    game::switchGuarded(*this, "stone icons", stone1Pic, true);
    game::switchGuarded(*this, "stone icons", stone2Pic, n >= 2.0f);
    game::switchGuarded(*this, "stone icons", stone3Pic, n >= 3.0f);
    if (n == 1.0f && !animPlayed) {
        // Marked even when the slingshot is out of the hand; reloadPickup then does the loading
        // when it comes back.
        animPlayed = true;
        if (inHand()) {
            playReload();
            game::switchGuarded(*this, "fire button", shootButton, true);
        }
    }
}

void CheckSlingshot::cycle() {
    if (!haveShot) return;
    // With frames of 0.25 s and a stone left, the reload starts at 0.75; 1.0 does not pass the
    // strict test, so the cycle ends at 1.25.
    shootAgainTimer += engine::time().deltaTime();
    showReady(false);
    // The reload flag limits this to one start a cycle, and a stone picked up after the threshold
    // still gets its reload.
    if (shootAgainTimer > kCheckSlingshotReloadAt && HowMuchStones >= 1.0f && !reload) {
        reload = true;
        playReload();
        animPlayed = false;
    }
    if (shootAgainTimer > kCheckSlingshotCycle) {
        shootAgainTimer = 0.0f;
        haveShot = false;
        reload = false;
        showReady(true);
        animPlayed = false;
    }
}

void CheckSlingshot::playReload() {
    game::guardedStep(*this, "reload sound", [&] { soundHolder->get<soundEffects>()->loadSlingshot(); });
    game::guardedStep(*this, "reload clip",
                      [&] { slingshotAnim->get<engine::Animation>()->play(game::clips::kSlingshotReload); });
}

void CheckSlingshot::showReady(bool ready) {
    game::switchGuarded(*this, "ready indicator", SlingshotReady, ready);
    game::switchGuarded(*this, "ready indicator", SlingshotNotReady, !ready);
}

void CheckSlingshot::describe(engine::Schema<CheckSlingshot>& s) {
    s.field("GameController", &CheckSlingshot::GameController)
        .field("HowMuchStones", &CheckSlingshot::HowMuchStones)
        .field("stone1Pic", &CheckSlingshot::stone1Pic)
        .field("stone2Pic", &CheckSlingshot::stone2Pic)
        .field("stone3Pic", &CheckSlingshot::stone3Pic)
        .field("shootAgainTimer", &CheckSlingshot::shootAgainTimer)
        .field("haveShot", &CheckSlingshot::haveShot)
        .field("reload", &CheckSlingshot::reload)
        .field("SlingshotReady", &CheckSlingshot::SlingshotReady)
        .field("SlingshotNotReady", &CheckSlingshot::SlingshotNotReady)
        .field("soundHolder", &CheckSlingshot::soundHolder)
        .field("shootButton", &CheckSlingshot::shootButton)
        .field("slingshotAnim", &CheckSlingshot::slingshotAnim)
        .field("shooting", &CheckSlingshot::shooting)
        .field("shootPoint", &CheckSlingshot::shootPoint)
        .field("stone", &CheckSlingshot::stone)
        .field("animPlayed", &CheckSlingshot::animPlayed)
        .field("Subway_window", &CheckSlingshot::Subway_window);
    s.op("reloadPickup", &CheckSlingshot::reloadPickup).op("SpawnVFX", &CheckSlingshot::SpawnVFX);
}

ENGINE_REGISTER(CheckSlingshot);
