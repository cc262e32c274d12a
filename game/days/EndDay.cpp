#include "game/days/EndDay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/days/playerDead.h"

namespace {

constexpr float kGazeVolume = 0.7f;
constexpr float kGazeRise = 0.4f;  // volume per second while she looks
constexpr float kGazeFall = 0.1f;  // and after
constexpr float kBloodFade = 2.0f;

void placeAt(const engine::Ref<engine::GameObject>& who, const engine::Ref<engine::GameObject>& at) {
    who->setActive(false);
    who->transform().setPosition(at->transform().position());
    who->setActive(true);
}

}  // namespace

void EndDay::describe(engine::Schema<EndDay>& s) {
    s.field("FadingBlood", &EndDay::FadingBlood)
        .field("gameController", &EndDay::gameController)
        .field("hexina", &EndDay::hexina)
        .field("granpa", &EndDay::granpa)
        .field("hexinaStartPos1", &EndDay::hexinaStartPos1)
        .field("granpaStartPos1", &EndDay::granpaStartPos1)
        .field("monster", &EndDay::monster)
        .field("monsterStartPos1", &EndDay::monsterStartPos1)
        .field("noHexina_Granpa", &EndDay::noHexina_Granpa)
        .field("bloodScreenTexture", &EndDay::bloodScreenTexture)
        .field("fadeUpMusic", &EndDay::fadeUpMusic);
}

engine::Routine EndDay::endDay() {
    // The fade and the reset of the actors come with the day flow.
    co_return;
}

engine::Routine EndDay::GameOver() {
    co_await engine::seconds(1.1f);
    gameController->get<playerDead>()->randomGameOverScene();
}

void EndDay::start() {
    if (!noHexina_Granpa) {
        placeAt(hexina, hexinaStartPos1);
        placeAt(granpa, granpaStartPos1);
    }
    monster->setActive(false);
    monster->transform().setPosition(monsterStartPos1->transform().position());
    monster->transform().setRotation(monsterStartPos1->transform().rotation());
    monster->setActive(true);
    bloodScreenTexture->crossFadeAlpha(0.0f, 1.0f, false);
}

void EndDay::update() {
    auto music = get<engine::AudioSource>();
    const float dt = engine::time().deltaTime();
    if (FadingBlood) {
        // Asked again every frame, so the fade always has its full 2 s to go.
        bloodScreenTexture->crossFadeAlpha(1.0f, kBloodFade, false);
        if (!fadeUpMusic) {
            music->volume += dt * kGazeRise;
            if (music->volume > kGazeVolume) {
                music->volume = kGazeVolume;
                fadeUpMusic = true;
            }
        }
    } else {
        fadeUpMusic = false;
        bloodScreenTexture->crossFadeAlpha(0.0f, kBloodFade, false);
        music->volume -= dt * kGazeFall;
    }
}
