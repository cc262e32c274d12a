/*
 * Polls the object's own animation each frame and starts the fall routine once the clip is seen
 * playing. The object is destroyed 6 s after that, 1 s plus 5 s.
 */
#include "game/house/sprintScript.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"

namespace {
constexpr char kSprintAnim[] = "sprintAnim";
}

void sprintScript::update() {
    // The clip plays over many frames; sprintGone keeps them from starting the routine again.
    if (sprintGone || !get<engine::Animation>()->isPlaying(kSprintAnim)) return;
    sprintGone = true;
    startRoutine(fall());
}

engine::Routine sprintScript::fall() {
    co_await engine::seconds(1.0f);
    get<engine::Rigidbody>()->isKinematic = false;
    sparcle1->setActive(false);
    co_await engine::seconds(5.0f);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(sprintScript);
