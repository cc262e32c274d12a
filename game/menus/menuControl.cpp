/*
 * Puts the two hunters at their marker objects, schedules a repeating scene and shows the hunters
 * that the stored settings call for. Each repeat starts the loop routine, which fades between
 * clips with waits in between and ends by moving the ghost. The settings are read once, at start,
 * so a later change does not reach a menu that is already running.
 */
#include "game/menus/menuControl.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "game/menus/MenuVocabulary.h"
#include "game/shared/SettingsKeys.h"

namespace {
// The routine waits 6.5 + 2.0 = 8.5 s in all, so a round ends well before the next begins; keep
// the period above that sum.
constexpr float kLoopPeriod = 20.0f;
}  // namespace

void menuControl::start() {
    hexina->transform().setPosition(hexinaSP->transform().position());
    granpa->transform().setPosition(granpaSP->transform().position());
    // Scheduled before the practice return below, so the loop runs even with both hunters hidden.
    invokeRepeating("startLoop", 0.0f, kLoopPeriod);

    auto& store = engine::settings();
    if (store.getInt(game::keys::kDifficulty) == game::keys::kDifficultyPractice) {
        hexina->setActive(false);
        granpa->setActive(false);
        return;
    }
    switch (store.getInt(game::keys::kHunters)) {
        case 0:
            hexina->setActive(true);
            granpa->setActive(true);
            break;
        case 1:
            granpa->setActive(false);
            hexina->setActive(true);
            break;
        case 2:
            hexina->setActive(false);
            granpa->setActive(true);
            break;
        // Another stored value leaves both hunters as active as they were.
        default:
            break;
    }
}

void menuControl::startLoop() {
    startRoutine(loop());
}

engine::Routine menuControl::loop() {
    namespace clips = game::menu::clips;
    hexinaAnim->get<engine::Animation>()->crossFade(clips::kIdle);
    granpaAnim->get<engine::Animation>()->crossFade(clips::kSearch);
    co_await engine::seconds(6.5f);

    auto granpaClips = granpaAnim->get<engine::Animation>();
    granpaClips->state(clips::kShootGun).speed = 0.8f;
    granpaClips->crossFade(clips::kShootGun);
    co_await engine::seconds(2.0f);

    hexinaAnim->get<engine::Animation>()->crossFade(clips::kLook);
    granpaAnim->get<engine::Animation>()->crossFade(clips::kSearch);
    RandomDuskmaid = static_cast<float>(engine::random().range(1, 5));
    const engine::Ref<engine::GameObject> places[] = {duskmaidSP1, duskmaidSP2, duskmaidSP3, duskmaidSP4};
    // The draw counts from 1 and the array from 0: a draw of 3 gives index 2, which is
    // duskmaidSP3.
    const auto& place = places[static_cast<int>(RandomDuskmaid) - 1];
    duskmaid->transform().setPositionAndRotation(place->transform().position(),
                                                 place->transform().rotation());
}

ENGINE_REGISTER(menuControl);
