/*
 * Runs one door turn as a timed routine: the clip starts at once, the sound object comes on 1 s
 * later and goes off after 11 s more. doorSnurrar is set before the routine starts, so presses are
 * refused for the full 12 s.
 */
#include "game/house/snurrDoorControll.h"

#include "engine/animation/Animation.h"
#include "game/house/DeviceVocabulary.h"

namespace {
constexpr float kSoundAfter = 1.0f;
constexpr float kSoundFor = 11.0f;
}  // namespace

void snurrDoorControll::playerClickButton() {
    if (doorSnurrar) return;
    doorSnurrar = true;
    startRoutine(turn());
}

engine::Routine snurrDoorControll::turn() {
    snurrDoor->get<engine::Animation>()->play(game::devices::clips::kSnurrDoorAnim);
    co_await engine::seconds(kSoundAfter);
    snurrDoorLjud->setActive(true);
    co_await engine::seconds(kSoundFor);
    doorSnurrar = false;
    snurrDoorLjud->setActive(false);
}

ENGINE_REGISTER(snurrDoorControll);
