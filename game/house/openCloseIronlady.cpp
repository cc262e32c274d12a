/*
 * Polls the animation each frame and turns a running door clip into one reaction. update() passes
 * the clip to seen(), which switches that door's object, sets DoorMoving and starts two timers.
 * One hides both objects after 0.5 s, the other clears the flags after 3 s; until then update()
 * does nothing.
 */
#include "game/house/openCloseIronlady.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/house/PropVocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
// Counted from the frame that saw the clip, so a clip still playing after 3 s is taken for a new
// movement.
constexpr float kLockOut = 3.0f;
constexpr float kHideAfter = 0.5f;
}  // namespace

namespace propClips = game::props::clips;

void openCloseIronlady::describe(engine::Schema<openCloseIronlady>& s) {
    s.field("DoorMoving", &openCloseIronlady::DoorMoving)
        .field("soundPlay", &openCloseIronlady::soundPlay)
        .field("doorH", &openCloseIronlady::doorH)
        .field("doorV", &openCloseIronlady::doorV)
        .field("doorOpenClose", &openCloseIronlady::doorOpenClose);
}

// Every test runs in the frame that passed the lock-out test, so doors moved together are all seen.
void openCloseIronlady::update() {
    if (DoorMoving) return;
    auto& anim = *get<engine::Animation>();
    if (anim.isPlaying(propClips::kHDopen)) seen(doorH, false, "update: doorH");
    if (anim.isPlaying(propClips::kHDclose)) seen(doorH, true, "update: doorH");
    if (anim.isPlaying(propClips::kVDopen)) seen(doorV, false, "update: doorV");
    if (anim.isPlaying(propClips::kVDclose)) seen(doorV, true, "update: doorV");
}

void openCloseIronlady::seen(const engine::Ref<engine::GameObject>& door, bool show, const char* where) {
    game::switchGuarded(*this, where, door, show);
    DoorMoving = true;
    startRoutine(playOpenSound());
    startRoutine(timerDoorMoving());
}

engine::Routine openCloseIronlady::timerDoorMoving() {
    co_await engine::seconds(kHideAfter);
    // Both objects are hidden whichever door moved, so one shown for a closing clip is visible for
    // about 0.5 s.
    game::switchGuarded(*this, "timerDoorMoving: doorH", doorH, false);
    game::switchGuarded(*this, "timerDoorMoving: doorV", doorV, false);
}

engine::Routine openCloseIronlady::playOpenSound() {
    // When both doors start in one frame this routine runs twice; the second run finds soundPlay
    // set and stays silent.
    if (!soundPlay) {
        soundPlay = true;
        get<engine::AudioSource>()->playOneShot(doorOpenClose);
    }
    co_await engine::seconds(kLockOut);
    DoorMoving = false;
    soundPlay = false;
}

ENGINE_REGISTER(openCloseIronlady);
