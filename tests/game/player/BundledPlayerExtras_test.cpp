// The player's extra hiding places and small pieces as the bundled game scene has them: the hiding
// spot, crawl hole, duct, sauna and cell volumes, the duct's mouths and hint, the backyard coffin,
// the boardwalk's plain steps and the fall zone off the ledge.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "game/house/backgroundSound.h"
#include "game/hunters/BloodFaceRagdoll.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/player/FPSControllerNEW.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

// Loads the bundled game scene, lets it run for 16.5 seconds, then moves the player straight to
// chosen spots and checks the hunters' flags, the buttons, the sounds and the trace. A failed load
// leaves the hunter references empty, so each test asserts loaded before it uses them. Frames must
// run after each move, because the zones react while the game is stepping, and placeAt takes care
// of that. When a test ends, the destructor turns anything logged along the way into a failure.
struct Extras : fixture::World {
    Extras() {
        fixture::practiceWithoutIntro(*this);
        // A fatal gtest assertion cannot be used in a constructor, so the result is kept for the
        // tests to assert.
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runSeconds(16.5);
        hx = find("HexinaParent/Hexina")->get<EnemyAIHexina>();
        gp = find("GranpaParent/Granpa")->get<EnemyAIGrandpa>();
    }
    // Each logged line is reported as its own failure, and none of them cuts the loop short.
    ~Extras() override {
        for (const auto& l : logs()) ADD_FAILURE() << "logged: " << l;
    }
    // The player jumps there without crossing the ground between, so no zone on the way is
    // entered. Three frames let the zones at both ends notice.
    void placeAt(const Vec3& p) {
        find("Player")->transform().setPosition(p);
        runFrames(3);
    }
    // Relies on find giving nothing for an object that is switched off.
    bool crouchShown() const { return static_cast<bool>(find("Canvas/PlayerHukarSigButton")); }
    // Counts over the whole trace since the world was built, so the number only grows and callers
    // compare two readings.
    size_t boardSteps() const {
        size_t n = 0;
        for (const auto& e : engine.trace().of("sound"))
            if (e.detail == "Player/BoardSteps") ++n;
        return n;
    }
    bool loaded = false;
    engine::Ref<EnemyAIHexina> hx;
    engine::Ref<EnemyAIGrandpa> gp;

    // Outside each volume and zone tested here, so moving to it counts as leaving.
    static constexpr Vec3 kOpenFloor{0, 1.4f, -43};
};

struct Volume {
    const char* name;
    // The component's type name, looked up as a string, because the rows use different classes.
    const char* type;
    Vec3 inside;
    bool everyStep;  // else written once on entry
    bool tellsGranpa;
    bool hidesEye;
    bool hidesCrouch;
};

// The four flags follow the order of the fields above. CrawlHole, for example, reads true, false,
// false, true: it raises the flag on each step, does not tell Granpa, leaves the eye on and hides
// the crouch button.
const Volume kBundledPlayerExtrasVolumes[] = {
    {"HidingSpot", "hideTrigger", {17, 1.4f, -38}, true, true, false, false},
    {"CrawlHole", "crawlHoleTrigger", {14.5f, 1.4f, -45}, true, false, false, true},
    {"VentilationDuct", "crawlVentilTrumma", {17, 1.4f, -48.5f}, false, false, true, true},
    {"SaunaHide", "BastuTrigger", {17.5f, 1.4f, 13.5f}, false, false, false, false},
    {"PrisonCellHide", "closePrisonDoorSimple", {1, -3.6f, -12}, false, false, false, false},
};

}  // namespace

TEST(BundledPlayerExtras, EachHidingVolumeHidesHimFromTheHuntersItTellsUntilHeLeaves) {
    for (const Volume& v : kBundledPlayerExtrasVolumes) {
        SCOPED_TRACE(v.name);
        // A new world for each volume, so a flag left by one cannot pass for the work of the next.
        Extras w;
        ASSERT_TRUE(w.loaded);
        // Which member it is decides what else it clears, which the hunters' own writers hide here.
        EXPECT_TRUE(w.find(v.name)->get(v.type));
        w.placeAt(v.inside);
        EXPECT_TRUE(w.hx->playerHiding);
        EXPECT_EQ(w.gp->playerHiding, v.tellsGranpa);
        EXPECT_FALSE(w.hx->playerHidingNotTouch);
        EXPECT_EQ(static_cast<bool>(w.find("HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye")),
                  !v.hidesEye);
        EXPECT_EQ(w.crouchShown(), !v.hidesCrouch);

        // Cleared by another writer while he stays: only a stay volume raises it again.
        w.hx->playerHiding = false;
        w.runFrames(3);
        // The hiding spot and the crawl hole raise the flag again within these frames. The other
        // three wrote it once on entry, so it stays down although he is still inside.
        EXPECT_EQ(w.hx->playerHiding, v.everyStep);

        w.placeAt(Extras::kOpenFloor);
        EXPECT_FALSE(w.hx->playerHiding);
        EXPECT_FALSE(w.gp->playerHiding);
        EXPECT_TRUE(w.find("HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye"));
        EXPECT_TRUE(w.crouchShown());
    }
}

TEST(BundledPlayerExtras, TheDuctsMouthsHideTheCrouchButtonAndItsHintShowsOnceThenGoes) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    // Clear of the duct itself, which hides the button too.
    for (const Vec3& mouth : {Vec3(17, 1.4f, -46.3f), Vec3(17, 1.4f, -51.2f)}) {
        w.placeAt(mouth);
        EXPECT_FALSE(w.crouchShown());
        w.placeAt(Extras::kOpenFloor);
        EXPECT_TRUE(w.crouchShown());
    }

    w.placeAt({17, 1.4f, -44.5f});
    // Taken while the text is showing. The reference turns false once the object is destroyed,
    // which a new lookup by path could not tell from being switched off.
    auto hint = w.find("PlayerExtrasCanvas/DuctHintText");
    EXPECT_TRUE(hint);
    EXPECT_FALSE(w.find("DuctHint")) << "the hint's zone goes with its first showing";
    w.runSeconds(3.2);
    EXPECT_FALSE(hint) << "the text is destroyed, not only switched off";
    EXPECT_EQ(w.engine.trace().of("show", "PlayerExtrasCanvas/DuctHintText").size(), 1u);
    // He comes back to the same spot, and the count of showings must still be 1.
    w.placeAt(Extras::kOpenFloor);
    w.placeAt({17, 1.4f, -44.5f});
    EXPECT_EQ(w.engine.trace().of("show", "PlayerExtrasCanvas/DuctHintText").size(), 1u);
}

TEST(BundledPlayerExtras, TheBackyardCoffinShutsHimInAndLetsHimOutAtItsFoot) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    w.placeAt({14.5f, 1.4f, -51});
    // The same button works both ways: the first press shuts him in, the second lets him out.
    fixture::press(w, "BackyardCoffinButton");
    EXPECT_FALSE(w.find("Player"));
    EXPECT_TRUE(w.find("InBackyardCoffin"));
    // The lid's x angle is 0 when shut and 10 when open.
    EXPECT_NEAR(w.find("BackyardCoffin/BackyardCoffinLid")->transform().localEulerAngles().x, 0.0f, 0.01f);
    EXPECT_FALSE(w.find("Canvas/JoystickParent"));
    EXPECT_FALSE(w.hx->playerHiding) << "a coffin tells the hunters nothing";
    EXPECT_EQ(w.engine.trace().of("sound", "coffinIn").size(), 1u);

    fixture::press(w, "BackyardCoffinButton");
    // Looked up again, because the player object was off while he lay inside.
    auto player = w.find("Player");
    ASSERT_TRUE(player);
    EXPECT_FALSE(w.find("InBackyardCoffin"));
    // He comes out where he stood before, at x 14.5 and z -51; the height is not checked.
    EXPECT_NEAR(player->transform().position().x, 14.5f, 0.05f);
    EXPECT_NEAR(player->transform().position().z, -51.0f, 0.05f);
    EXPECT_NEAR(w.find("BackyardCoffin/BackyardCoffinLid")->transform().localEulerAngles().x, 10.0f, 0.01f);
    EXPECT_TRUE(w.find("Canvas/JoystickParent"));
    EXPECT_EQ(w.engine.trace().of("sound", "coffinOut").size(), 1u);
}

TEST(BundledPlayerExtras, TheBoardwalksStepsSoundWhileHeIsOnItAndStopAtEitherEnd) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(1);
    EXPECT_EQ(w.boardSteps(), 0u) << "silent until he steps on";
    // Both points are 4.75 from the middle at z -48, one past each end.
    for (const Vec3& off : {Vec3(-18.5f, 1.4f, -43.25f), Vec3(-18.5f, 1.4f, -52.75f)}) {
        w.placeAt({-18.5f, 1.4f, -48});
        w.runSeconds(1);
        const size_t on = w.boardSteps();
        EXPECT_GE(on, 2u);
        w.placeAt(off);
        // Read after the frames in placeAt, so a step that sounds during the move is already
        // counted and only later ones would fail the check.
        const size_t stopped = w.boardSteps();
        w.runSeconds(1);
        EXPECT_EQ(w.boardSteps(), stopped);
        w.placeAt(Extras::kOpenFloor);
    }
}

TEST(BundledPlayerExtras, FallingPastTheLedgesWestFaceSwapsTheAmbience) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    auto inside = w.find("AmbienceInside")->get<backgroundSound>();
    auto outside = w.find("AmbienceOutside")->get<backgroundSound>();
    // Puts both sources in the state of a player indoors: no fade under way, the inside ambience
    // at 0.35 and the outside silent. The flags seen later must then come from the fall.
    inside->fadeDown = false;
    outside->fadeUp = false;
    w.find("AmbienceInside")->get<engine::AudioSource>()->volume = 0.35f;
    w.find("AmbienceOutside")->get<engine::AudioSource>()->volume = 0.0f;
    w.find("Player")->transform().setPosition(Vec3(-19, 18, 0));
    // Two frames are enough: the checks look at the fades being started, not at the volumes they
    // reach.
    w.runFrames(2);
    EXPECT_TRUE(w.find("Player")->get<FPSControllerNEW>()->fallTimerStarted);
    EXPECT_TRUE(inside->fadeDown);
    EXPECT_TRUE(outside->fadeUp);
}

// The thrown body: it thuds once on the floor, and its blood covers the screen from 0.8 s, fades
// from 3.8 s (restarted every frame, so it slows as it goes) and is gone by 6 s. No gun about, so nothing
// pushes it.
TEST(BundledPlayerExtras, AThrownBodyThudsOnTheFloorAndItsBloodComesAndGoes) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    engine::GameObject* tpl = w.engine.templateObject("HexinaRagdoll");
    // Fatal, because the next line dereferences the template.
    ASSERT_NE(tpl, nullptr);
    auto body = w.engine.instantiate(*tpl, Vec3(-5, 1.5f, -42), engine::Quat(1, 0, 0, 0));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->name, "HexinaRagdoll(Clone)");
    // Kept from the body's own component, so its alpha can be read while the blood object is still
    // switched off and find gives nothing.
    auto blood = body->get<BloodFaceRagdoll>()->bloodScreenHit;
    // At 0.5 s the blood is already opaque but not yet shown, as it appears at 0.8 s.
    w.runSeconds(0.5);
    EXPECT_FLOAT_EQ(blood->alpha(), 1.0f);
    EXPECT_FALSE(w.find("HexinaRagdoll(Clone)/BloodCanvas/BloodFace"));
    // Now 1.0 s after the throw, past the 0.8 s mark and before the fade.
    w.runSeconds(0.5);
    EXPECT_TRUE(w.find("HexinaRagdoll(Clone)/BloodCanvas/BloodFace"));
    EXPECT_EQ(w.engine.trace().of("sound", "bodyFallFloor").size(), 1u);
    // That makes 6.0 s in all, the time by which the blood must be gone. The thud count is checked
    // again to catch a second sound from a body still settling.
    w.runSeconds(5.0);
    EXPECT_FALSE(w.find("HexinaRagdoll(Clone)/BloodCanvas/BloodFace"));
    EXPECT_EQ(w.engine.trace().of("sound", "bodyFallFloor").size(), 1u);
    EXPECT_NEAR(body->transform().position().x, -5.0f, 0.3f);
}
