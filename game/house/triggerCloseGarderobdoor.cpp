/*
 * Carries out the whole hiding sequence in one trigger callback: button, door clips, door flags,
 * player speed, chaser and tags, with the sound last. Nothing waits for the clips to finish. Each
 * linked object is used in its own guarded step, labelled with its field name.
 */
#include "game/house/triggerCloseGarderobdoor.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/house/DoorVocabulary.h"
#include "game/house/IfHgarderobDoorOpens.h"
#include "game/house/IfgarderobDoorOpens.h"
#include "game/hunters/AIfollow.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
constexpr float kShutInSpeed = 1.0f;
}  // namespace

void triggerCloseGarderobdoor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    namespace w = game::doors::wardrobe;
    game::switchGuarded(*this, "doorButton", doorButton, true);
    game::guardedStep(*this, "doorV", [&] { doorV->get<engine::Animation>()->play(w::kVClose); });
    game::guardedStep(*this, "doorH", [&] { doorH->get<engine::Animation>()->play(w::kHClose); });
    // Set while the closing clip has only just begun, so doorsClosed means the leaf is shut or on
    // its way.
    game::guardedStep(*this, "doorV", [&] { doorV->get<IfgarderobDoorOpens>()->doorsClosed = true; });
    game::guardedStep(*this, "doorH", [&] { doorH->get<IfHgarderobDoorOpens>()->doorsClosed = true; });
    game::guardedStep(*this, "player", [&] {
        // A player who is already held keeps his present speeds. The return leaves only this
        // lambda, so the chaser is still told and the tags still change.
        if (game::playerHeld(*player)) return;
        auto controller = player->get<FPSControllerNEW>();
        controller->sidestepSpeed = kShutInSpeed;
        controller->forwardSpeed = kShutInSpeed;
    });
    game::guardedStep(*this, "nos", [&] { nos->get<AIfollow>()->playerHiding = true; });
    game::guardedStep(*this, "doorV", [&] { doorV->tag = w::kTagV; });
    game::guardedStep(*this, "doorH", [&] { doorH->tag = w::kTagH; });
    engine::playClipAtPoint(gardeDoorsClose, transform().position());
}

ENGINE_REGISTER(triggerCloseGarderobdoor);
