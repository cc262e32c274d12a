/*
 * Plays the end cut-scene as one of two timed routines, chosen in start by the stored teddy
 * setting, with practice games changing the cast and text within each. The routines switch
 * objects, wait, and raise the fog and duskmaidFade flags; update does the per-frame work those
 * ask for. Both variants take the same time: the fade to black begins at 10 s, or 16 s in
 * practice, and the routine ends 7 s later. They share the way out, which depends on the ads
 * setting.
 */
#include "game/days/startEndScene.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/days/EndingVocabulary.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace {

// From a fog end of 45, for example, the fog closes in 5 s.
constexpr float kFogPullIn = 9.0f;      // fog end distance per second
// At fadeSpeed 1 an opaque duskmaid is gone after 1 / 0.3, about 3.3 s.
constexpr float kGhostFadeRate = 0.3f;  // alpha per second, times fadeSpeed
constexpr float kBlackSpeed = 0.6f;

bool practice() {
    return engine::settings().getInt(game::keys::kDifficulty) == game::keys::kDifficultyPractice;
}

}  // namespace

void startEndScene::describe(engine::Schema<startEndScene>& s) {
    s.field("blackScreen", &startEndScene::blackScreen)
        .field("fog", &startEndScene::fog)
        .field("duskmaidTexture", &startEndScene::duskmaidTexture)
        .field("fadeSpeed", &startEndScene::fadeSpeed)
        .field("duskmaidFade", &startEndScene::duskmaidFade)
        .field("hexina1", &startEndScene::hexina1)
        .field("hexina1Anim", &startEndScene::hexina1Anim)
        .field("hexina2", &startEndScene::hexina2)
        .field("hexina2Gone", &startEndScene::hexina2Gone)
        .field("hexina3Home", &startEndScene::hexina3Home)
        .field("HexinaGoneTeddy", &startEndScene::HexinaGoneTeddy)
        .field("teddy", &startEndScene::teddy)
        .field("cam1", &startEndScene::cam1)
        .field("cam2", &startEndScene::cam2)
        .field("hexinaAnim", &startEndScene::hexinaAnim)
        .field("soundEffects", &startEndScene::soundEffects)
        .field("theEndText1", &startEndScene::theEndText1)
        .field("theEndText2", &startEndScene::theEndText2)
        .field("fadeBlackSpeed", &startEndScene::fadeBlackSpeed)
        .field("fogEndDistance", &startEndScene::fogEndDistance)
        .op("readyToMainMenu", &startEndScene::readyToMainMenu);
}

void startEndScene::start() {
    // Any stored value but 1 gives the first variant; startTheEnd2 itself sets it back to 0.
    if (engine::settings().getInt(game::keys::kTeddyInPlace) == 1)
        startRoutine(startTheEnd2());
    else
        startRoutine(startTheEnd1());
}

void startEndScene::update() {
    const float dt = engine::time().deltaTime();
    if (fog) {
        auto& render = engine::renderSettings();
        render.fogEndDistance -= kFogPullIn * dt;
        // Held at zero so a long frame can't leave the distance negative, and the flag drops so
        // later frames leave the fog alone.
        if (render.fogEndDistance <= 0.0f) {
            render.fogEndDistance = 0.0f;
            fog = false;
        }
    }
    if (duskmaidFade) {
        engine::Material& material = duskmaidTexture->get<engine::Renderer>()->material;
        engine::Color c = material.color();
        c.a -= kGhostFadeRate * fadeSpeed * dt;
        material.setColor(c);
    }
}

engine::Routine startEndScene::startTheEnd1() {
    // Read once, so the whole routine keeps to one version even if the setting changes during its
    // waits.
    const bool practiceGame = practice();
    if (practiceGame) {
        hexina1->setActive(false);
        hexina3Home->setActive(true);
        theEndText2->setActive(true);
    } else {
        hexina1->setActive(true);
        theEndText1->setActive(true);
    }
    cam1->setActive(true);
    hexina2->setActive(false);
    cam2->setActive(false);
    blackScreen->crossFadeAlpha(0.0f, 3.0f, false);
    // Counted from the start of the 3 s fade-in, so the picture is fully clear for about 4 s of
    // the 7.
    co_await engine::seconds(7.0f);

    if (!practiceGame) fog = true;
    co_await engine::seconds(2.0f);

    if (!practiceGame) {
        hexina1Anim->get<engine::Animation>()->play(game::ending::clips::kHexinaMoveCamera);
        hexinaAnim->get<engine::Animation>()->play(game::clips::kHexinaIdle);
    }
    co_await engine::seconds(1.0f);

    // Practice skips the fog, clips and sound and holds the picture longer instead: 7 + 2 + 1 + 6
    // = 16 s before the black.
    if (practiceGame) {
        co_await engine::seconds(6.0f);
    } else {
        soundEffects->setActive(true);
    }
    fadeBlackSpeed = kBlackSpeed;
    blackScreen->crossFadeAlpha(1.0f, 3.0f, false);
    co_await engine::seconds(7.0f);

    backToMenuIfAdsOn();
}

engine::Routine startEndScene::startTheEnd2() {
    const bool practiceGame = practice();
    hexina2->setActive(true);
    if (practiceGame) {
        HexinaGoneTeddy->setActive(true);
        hexina2Gone->setActive(false);
        teddy->setActive(false);
        hexina3Home->setActive(true);
        theEndText2->setActive(true);
    } else {
        theEndText1->setActive(true);
        HexinaGoneTeddy->setActive(false);
        teddy->setActive(true);
    }
    cam2->setActive(true);
    hexina1->setActive(false);
    cam1->setActive(false);
    blackScreen->crossFadeAlpha(0.0f, 3.0f, false);
    co_await engine::seconds(7.0f);

    // Unlike the fog, this fade runs in practice games too.
    duskmaidFade = true;
    if (!practiceGame) fog = true;
    // The teddy setting is cleared after this wait, 10 s in; a scene left earlier keeps it at 1
    // and would play this variant again.
    co_await engine::seconds(3.0f);

    // The teddy ending is played once; the next end cut-scene is the first variant again.
    engine::settings().setInt(game::keys::kTeddyInPlace, 0);
    fadeBlackSpeed = kBlackSpeed;
    if (practiceGame) co_await engine::seconds(6.0f);
    blackScreen->crossFadeAlpha(1.0f, 3.0f, false);
    co_await engine::seconds(7.0f);

    backToMenuIfAdsOn();
}

void startEndScene::backToMenuIfAdsOn() {
    // With any value but 1 this class stops here, on the black screen; the menu then needs a call
    // to readyToMainMenu, which describe exposes as an op.
    if (engine::settings().getInt(game::ending::keys::kAdsOn) == 1) readyToMainMenu();
}

void startEndScene::readyToMainMenu() {
    // The time scale is set on the engine, not on this scene, so it is put back to normal before
    // the menu loads.
    engine::current().setTimeScale(1.0f);
    engine::loadScene(game::ending::scenes::kMenu);
}

ENGINE_REGISTER(startEndScene);
