/*
 * Polls each frame for the leaf's own opening clip and, once armed, runs the release a single
 * time. The subclass supplies the clips and the other leaf, and gets opened() as the last call.
 */
#include "game/house/WardrobeDoor.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"
#include "game/hunters/AIfollow.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace game {

namespace {
constexpr float kFreedForward = 8.0f;
constexpr float kFreedSideways = 6.0f;
}  // namespace

bool playerHeld(const engine::GameObject& player) {
    const auto controller = player.get<FPSControllerNEW>();
    // One speed above 0 is enough to count as free: 0, 0 and 6 without the flag gives false.
    return controller->playerCaught ||
           (controller->forwardSpeed == 0.0f && controller->backwardSpeed == 0.0f &&
            controller->sidestepSpeed == 0.0f);
}

void WardrobeDoor::update() {
    if (!doorsClosed || !gameObject().get<engine::Animation>()->isPlaying(ownOpenClip())) return;
    // Disarmed first, because the clip plays over many frames and each would otherwise repeat the
    // release.
    doorsClosed = false;
    guardedStep(*this, "other door", [&] { otherDoor()->get<engine::Animation>()->play(otherOpenClip()); });
    guardedStep(*this, "doorV", [&] { doorV->tag = tags::kUntagged; });
    guardedStep(*this, "doorH", [&] { doorH->tag = tags::kUntagged; });
    guardedStep(*this, "nos", [&] { nos->get<AIfollow>()->playerHiding = false; });
    guardedStep(*this, "player", [&] {
        // This return leaves only the lambda; the button is still switched off and opened() still
        // runs.
        if (playerHeld(*player)) return;
        auto controller = player->get<FPSControllerNEW>();
        controller->sidestepSpeed = kFreedSideways;
        controller->forwardSpeed = kFreedForward;
    });
    switchGuarded(*this, "doorButton", doorButton, false);
    opened();
}

}  // namespace game
