/*
 * Casts a short ray each frame and switches the player's capsule between its wall and its normal
 * slope and step. start() fetches the controller that setCapsule() writes to, so it has to come
 * first. A hit with a tag other than the two tested leaves capsule and button as they were.
 */
#include "game/player/climbRay.h"

#include "engine/physics/Physics.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
constexpr float kRayLength = 0.6f;
constexpr float kWallSlope = 90.0f;  // with this step the standing capsule walks onto the wall
constexpr float kWallStep = 2.54f;
constexpr float kNormalSlope = 50.0f;
constexpr float kNormalStep = 0.09f;
constexpr char kClimbRayWhere[] = "update";
}  // namespace

void climbRay::describe(engine::Schema<climbRay>& s) {
    s.field("SeeRay", &climbRay::SeeRay)
        .field("player", &climbRay::player)
        .field("character", &climbRay::character)
        .optional("the player's controller, found at start")
        .field("crouchButton", &climbRay::crouchButton)
        .field("layerMask", &climbRay::layerMask);
}

void climbRay::start() {
    game::guardedStep(*this, "start", [&] { character = player->get<engine::CharacterController>(); });
}

void climbRay::setCapsule(float slopeLimit, float stepOffset) {
    game::guardedStep(*this, kClimbRayWhere, [&] {
        character->slopeLimit = slopeLimit;
        character->stepOffset = stepOffset;
    });
}

void climbRay::update() {
    // Declared outside the step so that a cast that does not complete leaves it empty and counts
    // as a miss.
    std::optional<engine::RaycastHit> hit;
    game::guardedStep(*this, kClimbRayWhere, [&] {
        const engine::Transform& ray = SeeRay->transform();
        hit = engine::physics::raycast(ray.position(), ray.forward(), kRayLength, layerMask);
    });
    if (!hit || !hit->gameObject) {
        setCapsule(kNormalSlope, kNormalStep);
        if (!hidCrouchButton_) return;
        // Cleared before the button is touched, so giving it back is tried once per hiding and not
        // on every free frame.
        hidCrouchButton_ = false;
        game::guardedStep(*this, kClimbRayWhere, [&] {
            // While NotStand is set, the button stays hidden.
            if (!player->get<FPSControllerNEW>()->NotStand) crouchButton->setActive(true);
        });
        return;
    }
    if (hit->gameObject->compareTag(game::tags::kTiltwall)) {
        bool crouching = false;
        game::guardedStep(*this, kClimbRayWhere,
                          [&] { crouching = player->get<FPSControllerNEW>()->playerCrouch; });
        // A crouching player keeps the capsule settings he had, and his button stays as it is.
        if (crouching) return;
        setCapsule(kWallSlope, kWallStep);
        game::switchGuarded(*this, kClimbRayWhere, crouchButton, false);
        // Marks the button as owed; the miss branch above pays it back once the ray runs free.
        hidCrouchButton_ = true;
    } else if (hit->gameObject->compareTag(game::tags::kUntagged)) {
        // Only the capsule is reset here; a hidden button waits for a miss.
        setCapsule(kNormalSlope, kNormalStep);
    }
}

ENGINE_REGISTER(climbRay);
