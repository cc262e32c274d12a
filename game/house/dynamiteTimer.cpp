/*
 * Counts a stick of dynamite down from startTime, beeping on the way, then swaps it for the
 * explosion and stops itself. The noPip flag links the beep windows to the final beep.
 */
#include "game/house/dynamiteTimer.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/shared/Vocabulary.h"

namespace {

constexpr float kGoesOffAt = 1.0f;

// One beep a window: the flag it needs, set or clear, and the window between lo and lo + 1.
struct BeepWindow {
    float lo;
    bool needsPip;
};
constexpr BeepWindow kWindows[] = {{4.0f, false}, {3.0f, true}, {2.0f, false}, {1.0f, true}};

}  // namespace

void dynamiteTimer::start() {
    currentTime = startTime;
    updateTime = true;
}

void dynamiteTimer::update() {
    if (!updateTime) return;
    currentTime -= engine::time().deltaTime();
    for (const BeepWindow& w : kWindows) {
        if (currentTime > w.lo && currentTime < w.lo + 1.0f && noPip == w.needsPip) {
            beep();
            noPip = !noPip;
        }
    }
    if (currentTime <= kGoesOffAt) {
        Dynamite->setActive(false);
        Explosion->setActive(true);
        gameObject().tag = game::tags::kUntagged;
        currentTime = 0.0f;
        updateTime = false;
        // From 5 seconds, the four window beeps leave noPip false, so a fifth sounds with the
        // explosion.
        if (!noPip) {
            beep();
            noPip = true;
        }
    }
    // The cast drops the fraction: 3.9 shows as 3.
    countdownText->setText(std::to_string(static_cast<int>(currentTime)));
}

void dynamiteTimer::beep() {
    get<engine::AudioSource>()->playOneShot(pipLjud);
}

void dynamiteTimer::describe(engine::Schema<dynamiteTimer>& s) {
    s.field("countdownText", &dynamiteTimer::countdownText)
        .field("startTime", &dynamiteTimer::startTime)
        .field("currentTime", &dynamiteTimer::currentTime)
        .field("updateTime", &dynamiteTimer::updateTime)
        .field("Dynamite", &dynamiteTimer::Dynamite)
        .field("Explosion", &dynamiteTimer::Explosion)
        .field("pipLjud", &dynamiteTimer::pipLjud)
        .field("noPip", &dynamiteTimer::noPip);
}

ENGINE_REGISTER(dynamiteTimer);
