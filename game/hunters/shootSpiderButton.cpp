/*
 * Shuts the spider's hatch once and sorts out what the spider does next. An arrow's trigger
 * contact and the scene's closeSpiderlucka() both lead to close(), which reads the spider's state
 * and takes one of three ways: shut it in, refuse during a bite, or shut it out and set it
 * hunting. buttonShot is the latch that makes later calls do nothing.
 */
#include "game/hunters/shootSpiderButton.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/hunters/CreatureVocabulary.h"
#include "game/hunters/spiderControll.h"
#include "game/shared/guardedStep.h"

namespace {
namespace creatureClips = game::creatures::clips;
using game::switchGuarded;

// Where the nest and start points go once the spider is shut out of its nest.
const engine::Vec3 kOutsideNest{20.28f, 91.04f, -17.06f};
// Local coordinates, so the place in the world depends on the parent of the start point.
const engine::Vec3 kOutsideStart{22.68f, 90.5774f, -9.64f};
}  // namespace

void shootSpiderButton::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kArrow)) close(true);
}

void shootSpiderButton::playHatch() {
    game::guardedStep(*this, "luckaAnim", [&] {
        luckaAnim->get<engine::Animation>()->play(creatureClips::kSpiderLuckaClose);
        luckaAnim->get<engine::AudioSource>()->playOneShot(luckaFaller);
    });
}

void shootSpiderButton::close(bool byArrow) {
    if (buttonShot) return;
    auto& s = *spider->get<spiderControll>();
    // Shut in: the spider, its triggers and its feeding point all go inactive, and no hunt is
    // started.
    if (s.spiderInNest) {
        buttonShot = true;
        playHatch();
        for (auto* o : {&spider, &spiderTrigger1, &spiderTrigger2, &leaveTrigger, &foodPos, &spiderNestpos,
                        &shootbutton})
            switchGuarded(*this, "close", *o, false);
        return;
    }
    // Refused before the latch is set, so a hit during a bite is not used up and a later arrow can
    // still shut the hatch.
    if (s.SpiderBitePlayer) return;
    buttonShot = true;
    playHatch();
    game::guardedStep(*this, "spiderNestpos",
                      [&] { spiderNestpos->transform().setLocalPosition(kOutsideNest); });
    // After a bite spiderControll puts the spider back at its start point, so that point has to
    // move outside along with the nest.
    game::guardedStep(*this, "spiderStartpos",
                      [&] { spiderStartpos->transform().setLocalPosition(kOutsideStart); });
    s.huntPlayer = true;
    // spiderControll::update() tests hunting and feeding separately and would move the spider for
    // both in one frame.
    s.foodTime = false;
    switchGuarded(*this, "spiderTrigger1", spiderTrigger1, false);
    switchGuarded(*this, "spiderTrigger2", spiderTrigger2, false);
    // Closing from the scene leaves leaveTrigger as it was; just the arrow switches it off here.
    if (byArrow) switchGuarded(*this, "leaveTrigger", leaveTrigger, false);
}

ENGINE_REGISTER(shootSpiderButton);
