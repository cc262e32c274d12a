/*
 * Crossfades two audio sources frame by frame: this object's own hunt theme and the one on
 * InGameMusic. Game over takes precedence and lowers both; otherwise either hunting flag selects
 * chase, and neither selects calm. startFadeUp and startFade mark a finished fade so that its
 * branch returns early, and each branch clears the other's mark so that the fade can run back when
 * the hunt changes. HuntmusicOn and BGmusicOn keep play from being called on every frame of a
 * fade.
 */
#include "game/house/fadeUpDownHexinaHunt.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/shared/guardedStep.h"

namespace {
constexpr float kGameOverMusic = 0.3f;  // volume per second
constexpr float kGameOverHunt = 0.12f;
constexpr float kChaseRate = 0.2f;
constexpr float kCalmRate = 0.12f;
constexpr float kHuntFull = 0.7f;
constexpr float kMusicFull = 0.2f;
}  // namespace

using F = fadeUpDownHexinaHunt;

void fadeUpDownHexinaHunt::describe(engine::Schema<fadeUpDownHexinaHunt>& s) {
    s.field("InGameMusic", &F::InGameMusic)
        .field("hexinaHunting", &F::hexinaHunting)
        .field("granpaHunting", &F::granpaHunting)
        .field("startFade", &F::startFade)
        .field("startFadeUp", &F::startFadeUp)
        .field("playerGameOver", &F::playerGameOver)
        .field("volume", &F::volume)
        .field("JumpscareSound", &F::JumpscareSound)
        .field("jumpscarePlayed", &F::jumpscarePlayed)
        .field("BGmusicOn", &F::BGmusicOn)
        .field("HuntmusicOn", &F::HuntmusicOn);
}

template <class Fn>
void fadeUpDownHexinaHunt::inGame(const char* where, Fn&& fn) {
    game::guardedStep(*this, where, [&] { fn(*InGameMusic->get<engine::AudioSource>()); });
}

void fadeUpDownHexinaHunt::update() {
    // A holder the scene gave no hunt theme has nothing to fade.
    const auto theme = get<engine::AudioSource>();
    if (!theme) return;
    auto& hunt = *theme;
    const float dt = engine::time().deltaTime();
    // No fade mark is touched here, so both volumes keep falling for as long as playerGameOver
    // stays set.
    if (playerGameOver) {
        inGame("update: InGameMusic", [&](engine::AudioSource& m) { m.volume -= kGameOverMusic * dt; });
        hunt.volume -= kGameOverHunt * dt;
        return;
    }
    if (hexinaHunting || granpaHunting)
        chase(hunt, dt);
    else
        calm(hunt, dt);
}

void fadeUpDownHexinaHunt::chase(engine::AudioSource& hunt, float dt) {
    // Once the theme is full nothing more happens here until calm clears startFadeUp, which takes
    // an update with both hunting flags off.
    if (startFadeUp) return;
    BGmusicOn = false;
    startFade = false;
    hunt.volume += kChaseRate * dt;
    inGame("update: InGameMusic", [&](engine::AudioSource& m) { m.volume -= kChaseRate * dt; });
    // calm clears HuntmusicOn on its first working frame, so a chase that resumes in the middle of
    // the fade-out calls play again.
    if (!HuntmusicOn) {
        HuntmusicOn = true;
        hunt.play();
    }
    // From silence this takes 3.5 s at 0.2 per second, while in-game music starting from its 0.2
    // ceiling is down to nothing after 1 s.
    if (hunt.volume >= kHuntFull) {
        hunt.volume = kHuntFull;
        startFadeUp = true;
    }
    inGame("update: InGameMusic", [&](engine::AudioSource& m) {
        if (m.volume == 0.0f) m.stop();
    });
    // calm resets this only where it finds the hunt theme silent, so a chase resumed during the
    // fade-out brings no second scare.
    if (!jumpscarePlayed) {
        jumpscarePlayed = true;
        game::switchGuarded(*this, "update: JumpscareSound", JumpscareSound, true);
    }
}

void fadeUpDownHexinaHunt::calm(engine::AudioSource& hunt, float dt) {
    if (startFade) return;
    HuntmusicOn = false;
    startFadeUp = false;
    hunt.volume -= kCalmRate * dt;
    inGame("update: InGameMusic", [&](engine::AudioSource& m) {
        m.volume += kCalmRate * dt;
        // The flag is set even if the source cannot play, so play is not tried again until a chase
        // has cleared it.
        if (!BGmusicOn) {
            BGmusicOn = true;
            // The music option switches the holder off; a source there cannot play.
            if (m.isActiveAndEnabled()) m.play();
        }
    });
    if (hunt.volume == 0.0f) {
        startFade = true;
        jumpscarePlayed = false;
        hunt.stop();
    }
    // Comes after the startFade mark is set, so the last calm frame is held to the ceiling too;
    // later ones return early.
    inGame("update: InGameMusic", [&](engine::AudioSource& m) {
        if (m.volume >= kMusicFull) m.volume = kMusicFull;
    });
}

ENGINE_REGISTER(fadeUpDownHexinaHunt);
