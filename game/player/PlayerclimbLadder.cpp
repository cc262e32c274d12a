/*
 * Runs the ladder climb as a fixed sequence each frame: check for a capture, look for the rungs,
 * set the buttons, then move. The steps share their results through member flags: ladderRay()
 * settles seeLadder before buttons() and movement() read it, so the order matters. The trigger
 * zones set playerclimbing and playerIsUp from outside, and the climb button sets
 * playerStartclimbing. While he is held, none of the later steps run.
 */
#include "game/player/PlayerclimbLadder.h"

#include <sstream>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
constexpr float kLadderRayLength = 1.0f;
constexpr char kPlayerclimbLadderWhere[] = "update";
}  // namespace

void PlayerclimbLadder::describe(engine::Schema<PlayerclimbLadder>& s) {
    s.field("player", &PlayerclimbLadder::player)
        .field("chController", &PlayerclimbLadder::chController)
        .field("eyeToLadder", &PlayerclimbLadder::eyeToLadder)
        .field("climbButton", &PlayerclimbLadder::climbButton)
        .field("crouchButton", &PlayerclimbLadder::crouchButton)
        .field("climbSound", &PlayerclimbLadder::climbSound)
        .field("climbingSpeed", &PlayerclimbLadder::climbingSpeed)
        .field("walkOffLadderSpeed", &PlayerclimbLadder::walkOffLadderSpeed)
        .field("playerclimbing", &PlayerclimbLadder::playerclimbing)
        .field("playerStartclimbing", &PlayerclimbLadder::playerStartclimbing)
        .field("seeLadder", &PlayerclimbLadder::seeLadder)
        .field("playerIsUp", &PlayerclimbLadder::playerIsUp)
        .field("NotSeeAndNotClimb", &PlayerclimbLadder::NotSeeAndNotClimb)
        .op("playerClimbing", &PlayerclimbLadder::playerClimbing)
        .op("playerNotClimbing", &PlayerclimbLadder::playerNotClimbing)
        .op("climbButtonPressed", &PlayerclimbLadder::climbButtonPressed);
}

// Only records the press. movement() acts on it once the rungs are in view and keeps it for the
// whole climb, so one press is enough.
void PlayerclimbLadder::climbButtonPressed() {
    playerStartclimbing = true;
}

void PlayerclimbLadder::playerClimbing() {
    game::switchGuarded(*this, "playerClimbing", climbButton, true);
    game::switchGuarded(*this, "playerClimbing", crouchButton, false);
}

void PlayerclimbLadder::playerNotClimbing() {
    game::switchGuarded(*this, "playerNotClimbing", climbButton, false);
    game::switchGuarded(*this, "playerNotClimbing", crouchButton, true);
}

void PlayerclimbLadder::update() {
    if (caught()) return;
    ladderRay();
    buttons();
    movement(engine::time().deltaTime());
}

// A capture or a hard landing holds him: no climb is offered, and one under way stops, with the
// controller given back to the capture.
bool PlayerclimbLadder::caught() {
    // Starts as false, so if the read below does not complete, the player counts as free.
    bool held = false;
    game::guardedStep(*this, kPlayerclimbLadderWhere,
                      [&] { held = player->get<FPSControllerNEW>()->playerCaught; });
    if (!held) return false;
    // Tests the press before the next line clears it. Later held frames then leave the controller
    // alone unless a new press comes in.
    if (playerStartclimbing) setController(true);
    playerStartclimbing = false;
    seeLadder = false;
    game::switchGuarded(*this, kPlayerclimbLadderWhere, climbButton, false);
    game::switchGuarded(*this, kPlayerclimbLadderWhere, climbSound, false);
    return true;
}

// Hits on anything but the rungs or the marker that ends them leave the verdict as it was.
void PlayerclimbLadder::ladderRay() {
    game::guardedStep(*this, kPlayerclimbLadderWhere, [&] {
        // The ray starts at the eye object but points where this component's own object faces.
        const auto hit = engine::physics::raycast(eyeToLadder->transform().position(), transform().forward(),
                                                  kLadderRayLength);
        // A hit without an object counts as a miss, which also keeps the tag tests below from
        // using an empty reference.
        if (!hit || !hit->gameObject) {
            seeLadder = false;
        } else if (hit->gameObject->compareTag(game::tags::kLadder)) {
            seeLadder = true;
        } else if (hit->gameObject->compareTag(game::tags::kNoLadder)) {
            seeLadder = false;
        }
    });
}

void PlayerclimbLadder::buttons() {
    if (playerclimbing) {
        // Inside the volume the two buttons are set to opposite states every frame, following the
        // ray.
        game::switchGuarded(*this, kPlayerclimbLadderWhere, climbButton, seeLadder);
        game::switchGuarded(*this, kPlayerclimbLadderWhere, crouchButton, !seeLadder);
        // Set on each frame inside the volume, so that the swap back below is still owed when he
        // leaves.
        NotSeeAndNotClimb = true;
        if (!seeLadder) game::switchGuarded(*this, kPlayerclimbLadderWhere, climbSound, false);
        return;
    }
    // Runs once per visit. When he leaves and the ray finds no rungs, the crouch button returns
    // and the flag drops; from then on other code may hide that button without this one showing it
    // again. If the ray still meets the ladder from outside, the swap waits.
    if (!seeLadder && NotSeeAndNotClimb) {
        NotSeeAndNotClimb = false;
        game::switchGuarded(*this, kPlayerclimbLadderWhere, climbButton, false);
        game::switchGuarded(*this, kPlayerclimbLadderWhere, crouchButton, true);
        game::switchGuarded(*this, kPlayerclimbLadderWhere, climbSound, false);
    }
}

void PlayerclimbLadder::movement(float dt) {
    if (playerclimbing && seeLadder) {
        // Facing the rungs without a press changes nothing, so he can still walk about in the
        // volume.
        if (!playerStartclimbing) return;
        setController(false);
        moveBy(engine::math::kUp, climbingSpeed, "climbingSpeed", reportedClimbingSpeed_, dt);
        game::switchGuarded(*this, kPlayerclimbLadderWhere, climbSound, true);
        return;
    }
    // Reached only with the rungs out of sight, as the branch above returns whenever he sees them
    // from inside. Without playerIsUp, looking away ends the climb below.
    if (playerclimbing && playerStartclimbing && playerIsUp) {
        // The world's forward, not the player's: the landing of every ladder faces +z.
        setController(false);
        moveBy(engine::math::kForward, walkOffLadderSpeed, "walkOffLadderSpeed", reportedWalkOffSpeed_, dt);
        game::switchGuarded(*this, kPlayerclimbLadderWhere, climbSound, false);
        return;
    }
    // Away from the rungs, control goes back to the player; outside a volume this runs every frame.
    if (!playerclimbing && seeLadder) return;
    // Dropping the press means that a climb broken off needs a new one to go on.
    playerStartclimbing = false;
    setController(true);
    game::switchGuarded(*this, kPlayerclimbLadderWhere, climbSound, false);
}

void PlayerclimbLadder::setController(bool on) {
    game::guardedStep(*this, kPlayerclimbLadderWhere,
                      [&] { player->get<FPSControllerNEW>()->setEnabled(on); });
}

// The speeds are divisors: at 0 or below the player would fly off, so he stays put instead.
void PlayerclimbLadder::moveBy(const engine::Vec3& direction, float divisor, const char* field,
                               bool& reported, float dt) {
    // Written as a negated test so that a NaN divisor is refused along with 0 and negative values.
    if (!(divisor > 0.0f)) {
        // Each speed brings its own flag, so a bad value is logged once per field and not on every
        // frame.
        if (!reported) {
            std::ostringstream line;
            line << gameObject().path() << "#PlayerclimbLadder." << field << ": " << divisor
                 << " is not above 0; the player does not move";
            engine::logError(line.str());
        }
        reported = true;
        return;
    }
    game::guardedStep(*this, kPlayerclimbLadderWhere, [&] {
        engine::Transform& t = chController->transform();
        // A larger divisor means slower movement: with 0.5 and a frame of 0.02 s he moves 1 / 0.5
        // * 0.02 = 0.04 units, with 2 only 0.01.
        t.setPosition(t.position() + direction / divisor * dt);
    });
}

ENGINE_REGISTER(PlayerclimbLadder);
