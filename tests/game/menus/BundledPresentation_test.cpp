// The bundled scenes' presentation: the nightmare look of the house and of the menu, the privacy
// dialog's own answers, the menu's option button, the waking voice and the endings' markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/InputScript.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/days/DestroyInMainScene.h"
#include "game/days/EndSceneControll.h"
#include "game/days/PlayWithHexinaGrampsOrBoth.h"
#include "game/days/playEndMusic.h"
#include "game/menus/ChangeToNightmareColorMenu.h"
#include "game/menus/ClickOptionButton.h"
#include "game/menus/changeTextureNightmareMenu.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace keys = game::keys;
using engine::Color;

namespace {

// Opens the bundled scenes with chosen settings and checks how they look and sound and which
// component answers a button. The constructor stores the settings, loads the scene and runs one
// frame, so a test starts with the scene's start-up work done. Tests then read materials, object
// paths and the trace, or go through press, which notes what it pressed before the click takes
// effect. Where both states of the nightmare switch matter, a new world is built for each.
struct BundledPresentationGame : fixture::World {
    // The nightmare switch is written even when it is 0, but a consent of 0 leaves its key unset,
    // which is what makes the menu ask its first question. All settings go in before the load,
    // since the scene takes its look from the store as it opens.
    explicit BundledPresentationGame(const std::string& scene, int nightmare = 0, int consent = 0) {
        engine.settings().setInt(keys::kNightmareOnOff, nightmare);
        if (consent) engine.settings().setInt(keys::kConsent, consent);
        if (scene == "Scene") fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, scene);
        if (loaded) runFrames(1);
    }
    // A touch on the control on screen of that name, and the frame that follows.
    void press(const std::string& name) {
        // A failed ASSERT here leaves press but not the calling test, which goes on with the path
        // and type of the previous press. The lookup is by bare name and two answer buttons can
        // share one, so the path is kept to show which of them was found.
        auto control = find(name);
        ASSERT_TRUE(control && control->activeInHierarchy()) << name << " is not on screen";
        pressedPath = control->path();
        // The dialog's two answer families do the same; only the buttons' wiring tells them apart.
        const auto& calls = control->get<engine::Button>()->onClick.calls;
        // The type is noted only when the button has exactly one call with a target. Otherwise the
        // text is empty, so a button wired twice fails the comparison as well. This is read before
        // the invoke, because an answer hides its own dialog.
        pressedThrough = calls.size() == 1 && calls[0].target ? calls[0].target->typeName() : "";
        control->get<engine::Button>()->onClick.invoke();
        runFrames(1);
    }
    // Neither the object nor its renderer is checked, so the name must exist in the loaded scene.
    // The index picks one of several materials on the same renderer, as with the clock's case at 0
    // and its face at 1.
    engine::Material& material(const std::string& object, int index = 0) const {
        return *find(object)->get<engine::Renderer>()->materialAt(index);
    }
    size_t consents() const { return engine.trace().of("ad", "consent").size(); }
    bool loaded = false;
    std::string pressedPath, pressedThrough;
};

// Compares channel by channel, so a failure names the one that is off; the tolerance absorbs float
// rounding in the seven-digit colours.
void expectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// The colours expected of the armchair and the rug while the nightmare switch is 0.
const Color kLeather{0.36f, 0.22f, 0.12f, 1.0f}, kWool{0.52f, 0.46f, 0.34f, 1.0f};

TEST(BundledNightmareLook, TheHouseFurnishingsWearTheStoredLook) {
    for (int stored : {1, 0}) {
        SCOPED_TRACE("nightmare switch " + std::to_string(stored));
        BundledPresentationGame w("Scene", stored);
        ASSERT_TRUE(w.loaded);
        const bool on = stored == 1;
        EXPECT_EQ(w.material("NightmareLook/Wallpaper").mainTexture.name,
                  on ? "wallpaperNightmare" : "wallpaper");
        EXPECT_EQ(w.material("NightmareLook/HallClock", 1).mainTexture.name,
                  on ? "clockFaceNightmare" : "clockFace");
        EXPECT_EQ(w.material("NightmareLook/HallClock", 0).mainTexture.name, "clockWood")
            << "the case stays wood";

        // The armchair changes in three ways: colour, metallic from 0 to 0.5 and gloss from 0.7 to
        // 1. The rug below changes its colour alone, so its gloss and metallic values are the same
        // in both passes.
        const engine::Material& chair = w.material("NightmareLook/Armchair");
        expectColor(chair.color(), on ? Color{0.5188679f, 0.2765664f, 0.2765664f, 1.0f} : kLeather);
        EXPECT_FLOAT_EQ(chair.getFloat("_Metallic"), on ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(chair.getFloat("_Glossiness"), on ? 1.0f : 0.7f);

        const engine::Material& rug = w.material("NightmareLook/Rug");
        expectColor(rug.color(), on ? Color{0.4433962f, 0.1443129f, 0.1443129f, 1.0f} : kWool);
        EXPECT_FLOAT_EQ(rug.getFloat("_Glossiness"), 0.1f) << "the matte one keeps its gloss";
        EXPECT_FLOAT_EQ(rug.getFloat("_Metallic"), 0.0f);
        fixture::expectNoLogs(w);
    }
}

// House and door are turned by different components, so each is checked for its texture and for
// the component it carries. Passing on one says nothing about the other.
TEST(BundledNightmareLook, TheMenuHouseAndItsDoorFollowTheStoredSwitch) {
    for (int stored : {1, 0}) {
        SCOPED_TRACE("nightmare switch " + std::to_string(stored));
        BundledPresentationGame w("Menu", stored);
        ASSERT_TRUE(w.loaded);
        EXPECT_EQ(w.material("MenuBackdrop/MenuHouse").mainTexture.name,
                  stored == 1 ? "menuHouseWallNightmare" : "menuHouseWall");
        // The door turns with the toggle, which the menu sets to the stored switch as it opens.
        EXPECT_EQ(w.material("MenuBackdrop/MenuHouseDoor").mainTexture.name,
                  stored == 1 ? "menuDoorNightmare" : "menuDoor");
        EXPECT_TRUE(w.find("MenuBackdrop/MenuHouse")->get<changeTextureNightmareMenu>());
        EXPECT_TRUE(w.find("MenuBackdrop/MenuHouseDoor")->get<ChangeToNightmareColorMenu>());
        fixture::expectNoLogs(w);
    }
}

TEST(BundledNightmareLook, TheNightmareToggleTurnsTheMenuHouseDoorEachWay) {
    BundledPresentationGame w("Menu");
    ASSERT_TRUE(w.loaded);
    // The presses are due at 0 and 0.5 s. The first check falls at 0.25 s, between them, and the
    // second at 0.75 s, after both, so each direction of the toggle is seen by itself.
    ASSERT_FALSE(engine::startInputScript(w.engine, "0 press NightmareToggle\n0.5 press NightmareToggle\n"));
    w.runSeconds(0.25);
    EXPECT_EQ(w.engine.settings().getInt(keys::kNightmareOnOff), 1);
    EXPECT_EQ(w.material("MenuBackdrop/MenuHouseDoor").mainTexture.name, "menuDoorNightmare");
    w.runSeconds(0.5);
    EXPECT_EQ(w.engine.settings().getInt(keys::kNightmareOnOff), 0);
    EXPECT_EQ(w.material("MenuBackdrop/MenuHouseDoor").mainTexture.name, "menuDoor");
    fixture::expectNoLogs(w);
}

TEST(BundledConsent, TheFirstQuestionAnswersThroughTheFirstButtonsAndThePrivacyButtonThroughItsOwn) {
    BundledPresentationGame w("Menu");
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(fixture::shown(w, "GDPRmenu"));
    // The privacy answers are a nested group inside the dialog, so the dialog can be on screen
    // while they are not. Full paths are needed here because both groups use the same two button
    // names.
    EXPECT_FALSE(fixture::shown(w, "PlayCanvas/GDPRmenu/PrivacyAnswers"));
    w.press("AcceptGdprButton");
    EXPECT_EQ(w.pressedPath, "PlayCanvas/GDPRmenu/AcceptGdprButton");
    EXPECT_EQ(w.consents(), 1u);
    EXPECT_EQ(w.pressedThrough, "CheckingGDPR");
    EXPECT_FALSE(fixture::shown(w, "GDPRmenu"));

    // Each reopening shows the privacy answers in the first ones' place, and either answer closes.
    for (const char* answer : {"RejectGdprButton", "AcceptGdprButton"}) {
        SCOPED_TRACE(answer);
        w.press("PrivacyButton");
        EXPECT_TRUE(fixture::shown(w, "GDPRmenu"));
        EXPECT_FALSE(fixture::shown(w, "MenuButtons"));
        EXPECT_TRUE(fixture::shown(w, "PlayCanvas/GDPRmenu/PrivacyAnswers"));
        EXPECT_FALSE(fixture::shown(w, "PlayCanvas/GDPRmenu/AcceptGdprButton"));
        EXPECT_FALSE(fixture::shown(w, "PlayCanvas/GDPRmenu/RejectGdprButton"));
        w.press(answer);
        EXPECT_EQ(w.pressedPath, std::string("PlayCanvas/GDPRmenu/PrivacyAnswers/") + answer);
        EXPECT_EQ(w.pressedThrough, "CheckingGDPRoption");
        EXPECT_FALSE(fixture::shown(w, "GDPRmenu"));
        EXPECT_TRUE(fixture::shown(w, "MenuButtons"));
        EXPECT_FALSE(fixture::shown(w, "PlayCanvas/GDPRmenu/PrivacyAnswers"));
    }
    // One metadata entry per answer, in order: the first accept at index 0, then the refusal and
    // the second accept from the loop. Refusing sends do_not_sell=true and accepting sends false,
    // while the stored consent key stays 1 throughout.
    const auto metadata = w.engine.trace().of("ad", "metadata");
    ASSERT_EQ(metadata.size(), 3u);
    EXPECT_EQ(metadata[1].detail, "do_not_sell=true");
    EXPECT_EQ(metadata[2].detail, "do_not_sell=false");
    EXPECT_EQ(w.engine.settings().getInt(keys::kConsent), 1);
    fixture::expectNoLogs(w);
}

TEST(BundledConsent, OnALaterVisitThePrivacyButtonOpensThePrivacyAnswers) {
    BundledPresentationGame w("Menu", 0, 1);
    ASSERT_TRUE(w.loaded);
    EXPECT_FALSE(fixture::shown(w, "GDPRmenu"));
    w.press("PrivacyButton");
    EXPECT_TRUE(fixture::shown(w, "PlayCanvas/GDPRmenu/PrivacyAnswers"));
    w.press("RejectGdprButton");
    EXPECT_EQ(w.pressedPath, "PlayCanvas/GDPRmenu/PrivacyAnswers/RejectGdprButton");
    EXPECT_EQ(w.pressedThrough, "CheckingGDPRoption");
    // The count covers the whole visit, start-up included. One entry means that the stored answer
    // was not sent again on loading and that the refusal just given was.
    EXPECT_EQ(w.consents(), 1u);
    EXPECT_TRUE(fixture::shown(w, "PlayButton"));
    fixture::expectNoLogs(w);
}

TEST(BundledOptionButton, NamesTheOpenOptionsPanelAndTheMenuButtons) {
    BundledPresentationGame w("Menu", 0, 1);
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(fixture::shown(w, "ExtrasCanvas/OptionButton"));
    auto button = w.find("ExtrasCanvas/OptionButton")->get<ClickOptionButton>();
    ASSERT_TRUE(button);
    // Compares object identity, not names, so a reference that resolved to another object of the
    // same name would fail.
    EXPECT_EQ(button->OptionsMenu.get(), w.find("Canvas/OptionsPanel").get());
    EXPECT_EQ(button->MenuButtons.get(), w.find("PlayCanvas/MenuButtons").get());
    EXPECT_EQ(button->ljudHolder.get(), w.find("MenuSounds").get());
    EXPECT_TRUE(fixture::shown(w, "Canvas/OptionsPanel"));
}

TEST(BundledWakingVoice, PlaysOnTheCameraAsThePlayerRisesBeforeHeGetsTheControls) {
    BundledPresentationGame w("Scene");
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    const auto voice = w.engine.trace().of("sound", "wakeUpVoice");
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_EQ(voice[0].detail, "Player/Head/Main Camera");
    // The controls may be shown more than once, so the last showing is taken as the moment the
    // player gets them.
    const auto controls = w.engine.trace().of("show", "Canvas/JoystickParent");
    ASSERT_FALSE(controls.empty());
    EXPECT_LT(voice[0].t, controls.back().t);
    EXPECT_GT(voice[0].t, controls.back().t - 4.0) << "during the rise, not before the morning";
    // Over before he can walk: his first stop silences the camera's source.
    constexpr double kVoiceLength = 3.0;
    // Together with the check above this leaves a window of one second: the voice starts less than
    // 4 s and at least 3 s before the controls. With controls at 16 s it would have to start after
    // 12 and by about 13. The extra 1e-3 allows for rounding in the summed times.
    EXPECT_LE(voice[0].t + kVoiceLength, controls.back().t + 1e-3);
    EXPECT_EQ(w.find("Player/Head/Main Camera")->get<engine::AudioSource>()->clip.name, "wakeUpVoice");
    fixture::expectNoLogs(w);
}

TEST(BundledMarkers, EachSitsInItsScene) {
    // Captureless lambdas convert to the plain function pointer in has, which lets the table hold
    // a different component type in each row. The explicit bool is needed where the lambda would
    // otherwise return a reference type.
    struct Case {
        const char* scene;
        const char* object;
        bool (*has)(const engine::Ref<engine::GameObject>&);
    } const cases[] = {
        {"Scene", "HunterChoice",
         [](const auto& o) { return bool(o->template get<PlayWithHexinaGrampsOrBoth>()); }},
        {"EndScene", "EndDirector", [](const auto& o) { return bool(o->template get<EndSceneControll>()); }},
        {"EndScene", "EndDirector",
         [](const auto& o) { return bool(o->template get<DestroyInMainScene>()); }},
        // On the end music's own source, which the holder's showing already plays.
        {"EndScene", "EndMusicHolder/EndMusic",
         [](const auto& o) {
             return o->template get<playEndMusic>() &&
                    o->template get<engine::AudioSource>()->clip.name == "endMusic";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.object);
        BundledPresentationGame w(c.scene);
        ASSERT_TRUE(w.loaded);
        // The has functions dereference the object, so its presence must be asserted first. A
        // failure here ends the test, and the remaining rows are not tried.
        ASSERT_TRUE(w.find(c.object));
        EXPECT_TRUE(c.has(w.find(c.object)));
    }
}

}  // namespace
