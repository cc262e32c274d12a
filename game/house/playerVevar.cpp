/*
 * Casts a short ray from doorRay each frame and drives the well winch by what it hits. On the
 * crank it shows the button and, while playerHoldButton is set, turns crank and winch, moves the
 * rope and raises the sound script's flag. A miss, a capture, or a hit on something untagged or
 * tagged kGrus goes through reset, which hides the button and clears both flags.
 */
#include "game/house/playerVevar.h"

#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/DeviceVocabulary.h"
#include "game/house/vevarBrunnLjud.h"
#include "game/items/PickUpSystem.h"
#include "game/shared/Vocabulary.h"

namespace {
constexpr float kPlayerVevarReach = 4.0f;
constexpr float kCrankSpeed = 100.0f;  // degrees per second
constexpr float kRopeSpeed = 0.5f;
}  // namespace

void playerVevar::describe(engine::Schema<playerVevar>& s) {
    using P = playerVevar;
    s.field("layerMask", &P::layerMask)
        .field("playerHoldButton", &P::playerHoldButton)
        .field("brunnsVevButton", &P::brunnsVevButton)
        .field("doorRay", &P::doorRay)
        .field("playerTaken", &P::playerTaken)
        .field("pickUpHolder", &P::pickUpHolder)
        .field("rope", &P::rope)
        .field("winch", &P::winch)
        .field("noMoreVev", &P::noMoreVev)
        .field("vevInPlace", &P::vevInPlace)
        .field("brunnsLjud", &P::brunnsLjud);
}

void playerVevar::start() {
    // The ray needs the layers it may hit, not those it ignores: the default 256 is bit 8, so
    // inverting it leaves every layer but 8.
    layerMask = ~layerMask;
}

void playerVevar::update() {
    if (!vevInPlace || noMoreVev) return;
    // Nothing else writes this winch's capture flag: the pick-up system's is the capture's own.
    if (pickUpHolder) playerTaken = pickUpHolder->get<PickUpSystem>()->playerTaken;
    const engine::Transform& from = doorRay->transform();
    // A capture counts as a miss, so it takes the same reset path without casting a ray.
    const auto hit =
        playerTaken ? std::nullopt
                    : engine::physics::raycast(from.position(), from.forward(), kPlayerVevarReach, layerMask);
    if (!hit) {
        reset();
        return;
    }
    engine::GameObject& seen = *hit->gameObject;
    if (seen.compareTag(game::devices::tags::kBrunnsvev)) {
        brunnsVevButton->setActive(true);
        if (!playerHoldButton) return;
        // Frame time makes the speeds independent of frame rate: half a second of holding turns
        // the crank 50 degrees and moves the rope 0.25 units.
        const float dt = engine::time().deltaTime();
        seen.transform().rotate(engine::Vec3(0, 0, kCrankSpeed * dt));
        winch->transform().rotate(engine::Vec3(0, 0, kCrankSpeed * dt));
        rope->transform().translate(engine::Vec3(0, 0, -kRopeSpeed * dt));
        brunnsLjud->get<vevarBrunnLjud>()->PlayerVevar = true;
    } else if (seen.compareTag(game::tags::kGrus) || seen.compareTag(game::tags::kUntagged)) {
        reset();
    }
}

void playerVevar::reset() {
    brunnsVevButton->setActive(false);
    // Looking away also ends the hold, so the flag must be set again before the crank turns.
    playerHoldButton = false;
    brunnsLjud->get<vevarBrunnLjud>()->PlayerVevar = false;
}

ENGINE_REGISTER(playerVevar);
