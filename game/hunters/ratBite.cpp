/*
 * Answers a contact with the rat by its tag. The player's touch plays the flinch, drops a noise
 * maker and sounds ratNoise; an arrow or the old woman gets ratNoise2 alone. In both cases the rat
 * is steered through Waittimer, which ratController reads in its update.
 */
#include "game/hunters/ratBite.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/hunters/ratController.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
namespace tags = game::tags;
// The pause ends once Waittimer reaches waitingTimer: with a waitingTimer of 8, 100 passes the
// test at the next update of a waiting rat, which then sets it back to 0.
constexpr float kEndPause = 100.0f;  // above any pause: the rat's pause ends at once
}  // namespace

void ratBite::onTriggerEnter(engine::Collider& other) {
    const auto& o = other.gameObject();
    if (o.compareTag(tags::kPlayer)) {
        game::guardedStep(*this, "playerAnim",
                          [&] { playerAnim->get<engine::Animation>()->play(game::clips::kPlayerHurt); });
        game::guardedStep(*this, "noiseobject", [&] {
            const auto& at = noiseDropPoint->transform();
            engine::instantiate(noiseobject, at.position(), at.rotation());
        });
        // The leading :: is needed because the field ratController hides the class of the same
        // name here.
        ratController->get<::ratController>()->Waittimer = kEndPause;
        get<engine::AudioSource>()->playOneShot(ratNoise);
    } else if (o.compareTag(tags::kArrow) || o.compareTag(tags::kHexina)) {
        ratController->get<::ratController>()->Waittimer = kEndPause;
        get<engine::AudioSource>()->playOneShot(ratNoise2);
    }
}

ENGINE_REGISTER(ratBite);
