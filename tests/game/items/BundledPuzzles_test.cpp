// The puzzles as the bundled game scene sets them up, each reached the way a player's fingers do.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ObjectAt.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/items/DotCodeController.h"
#include "game/items/PedistalsController.h"
#include "game/items/RandomDunkPlace.h"
#include "game/items/RandomKeyPlace.h"
#include "game/items/RandomKofotPlace.h"
#include "game/items/plattaflyttas.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using items_test::objectAt;

// The bundled game scene with the intro off: the player has his controls from 16 s on.
struct BundledPuzzlesGame {
    fixture::World w;
    // Both settings go in before the scene loads, so whatever reads them while it starts up finds
    // them already set.
    explicit BundledPuzzlesGame(bool practice = false) {
        w.engine.settings().setInt("introOnOff", 1);
        if (practice) w.engine.settings().setInt("DifficultyData", 4);
        fixture::loadBundled(w, "Scene");
    }
    void play(const std::string& script, const std::string& name = "test script") {
        // The result is empty when the script was accepted and otherwise holds the error text.
        // ASSERT only leaves this helper, so a test whose script was refused carries on and fails
        // further down as well.
        const auto err = engine::startInputScript(w.engine, script, name);
        ASSERT_FALSE(err) << *err;
    }
    // Log lines other than the tiles' own debug line.
    void expectNoErrors() const {
        // The log is read from the start of the game, so each test calls this last. Every
        // unexpected line becomes a failure of its own.
        for (const auto& line : w.logs())
            if (line != "Moving platta") ADD_FAILURE() << line;
    }
};

// The screen point, in pixels from the bottom-left, where the main camera sees a world point.
engine::Vec2 screenPointOf(const engine::Vec3& world) {
    const auto camera = engine::Camera::main();
    const engine::Transform& t = camera->transform();
    // Undoing the camera's position and rotation leaves x to the right, y up and z ahead. Dividing
    // by z then needs a point in front of the camera; one at z 0 would divide by zero.
    const engine::Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const engine::Vec2 screen = engine::screenSize();
    // The field of view is vertical, so y is divided by tanHalf alone and x by tanHalf times the
    // aspect ratio. That gives -1 to 1 across the screen, which is then mapped to pixels: a point
    // straight ahead has x and y 0 and lands at half the width and half the height.
    const float tanHalf = std::tan(camera->fieldOfView * 0.5f * engine::math::kDeg2Rad);
    return {(local.x / local.z / (tanHalf * screen.x / screen.y) + 1) * 0.5f * screen.x,
            (local.y / local.z / tanHalf + 1) * 0.5f * screen.y};
}

TEST(BundledPuzzles, PressingTheDrawnDotsOnThePanelMovesThePainting) {
    BundledPuzzlesGame b(/*practice=*/true);
    auto dots = b.w.find("DotCode")->get<DotCodeController>();
    b.w.runFrames(1);
    // The rows are drawn as the scene starts, so they are read after the first frame. They are
    // floats holding 1 to 3, cast here because they become part of object names.
    const int code[] = {static_cast<int>(dots->UppDotsCode), static_cast<int>(dots->MittDotsCode),
                        static_cast<int>(dots->NerDotsCode)};
    const char* rows[] = {"Upp", "Mitt", "Ner"};
    // The route's walk out of the start room to the panel, where its buttons are on screen.
    const std::string route = fixture::bundledScript("dot-code.txt");
    // Cutting at the first dot press leaves that line's time stamp behind, so the next statement
    // trims back to the last line break. What remains is the walk alone, ending in a whole line.
    std::string script = route.substr(0, route.find("press    Dot"));
    script = script.substr(0, script.rfind('\n') + 1);
    for (int r = 0; r < 3; ++r) {
        // The dots are numbered row by row, three to a row: position 2 in the middle row (r is 1)
        // is dot 5.
        EXPECT_TRUE(objectAt(b.w, "DotClueBoard/Dot" + std::to_string(r * 3 + code[r])).activeSelf());
        // A wrong mark first, then the right one: the later press counts.
        const int wrong = code[r] % 3 + 1;
        // The wrong mark is the next position, wrapping round: 1 gives 2, 2 gives 3 and 3 gives 1,
        // so it never equals the right one. Row 0 is pressed at 37 and 37.5 s, row 2 at 39 and
        // 39.5 s.
        script += std::to_string(37 + r) + " press Dot" + rows[r] + std::to_string(wrong) + "\n";
        script += std::to_string(37 + r) + ".5 press Dot" + rows[r] + std::to_string(code[r]) + "\n";
    }
    b.play(script);
    // This stops between the last row's wrong press at 39 s and its right one at 39.5 s, when the
    // other two rows are already correct.
    b.w.runSeconds(39.3);
    EXPECT_FALSE(dots->CodeOK) << "the last mark is still to come";
    b.w.runSeconds(0.5);
    EXPECT_TRUE(dots->CodeOK);
    EXPECT_TRUE(b.w.find("DotPainting/Tavla")->get<engine::Animation>()->isPlaying("TavlaMove"));
    EXPECT_EQ(b.w.engine.trace().of("sound", "paintingSlide").size(), 1u);
    const auto marked = b.w.find("DotPanel/NerButt" + std::to_string(code[2]))->get<engine::Renderer>();
    EXPECT_EQ(marked->material.getColor("_Color"), (engine::Color{1, 0, 0, 1}));
    b.expectNoErrors();
}

TEST(BundledPuzzles, ATapOnTheTileBesideTheGapSlidesIt) {
    // In practice: no hunter comes by while he walks round.
    BundledPuzzlesGame b(true);
    // Walking has to wait for the controls, which come at 16 s.
    b.w.runSeconds(16.5);
    // Out of the room he wakes in, and round it to stand before the board.
    b.play(fixture::outOfTheStartRoom(b.w.engine.time().unscaledTime()) +
           fixture::roundToTheShedKey(b.w.engine.time().unscaledTime() + fixture::kOutOfTheStartRoom));
    // The extra half second lets the walk finish. The screen point worked out below holds only
    // while the camera stays where it is.
    b.w.runSeconds(fixture::kOutOfTheStartRoom + fixture::kRoundToTheShedKey + 0.5);
    auto tile = b.w.find("PlattaBoard/Platta11");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->get<plattaflyttas>()->V) << "its side towards the gap";
    // The tile is touched by screen position and not by name, so the tap also has to find it
    // through the camera.
    const engine::Vec2 at = screenPointOf(tile->transform().position());
    b.play(std::to_string(b.w.engine.time().unscaledTime() + 0.5) + " touch " + std::to_string(at.x) + " " +
           std::to_string(at.y) + "\n");
    // One second covers the half second before the tap and the slide after it.
    b.w.runSeconds(1);
    EXPECT_NEAR(tile->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(b.w.engine.trace().of("sound", "tileSlide").size(), 1u);
    EXPECT_TRUE(b.w.logged("Moving platta"));
    b.w.runFrames(2);
    EXPECT_TRUE(tile->get<plattaflyttas>()->H) << "and now its way back";
    EXPECT_FALSE(tile->get<plattaflyttas>()->V);
    EXPECT_TRUE(b.w.find("PlattaBoard/Platta01")->get<plattaflyttas>()->V) << "its old neighbour's";
    b.expectNoErrors();
}

TEST(BundledPuzzles, TheFilledVasesSinkThePedestalsAndTurnTheTurntable) {
    BundledPuzzlesGame b;
    b.w.runFrames(1);
    auto ped = b.w.find("GameController")->get<PedistalsController>();
    auto one = b.w.find("PedistalObjectHolder/Pedistal1");
    auto two = b.w.find("PedistalObjectHolder/Pedistal2");
    EXPECT_EQ(one->transform().localPosition(), engine::Vec3(4.212574f, -1.4f, 6.308773f));
    EXPECT_EQ(two->transform().localPosition(), engine::Vec3(3.416454f, -1.4f, 6.308773f));
    // The spots the vases are put on sit on top of them.
    const auto spot1 = b.w.find("PedColl1"), spot2 = b.w.find("PedColl2");
    ASSERT_TRUE(spot1 && spot2);
    // As children of the pedestals, the spots go down with them and keep their place on top.
    EXPECT_TRUE(spot1->transform().isChildOf(one->transform()));
    EXPECT_TRUE(spot2->transform().isChildOf(two->transform()));
    const auto turntable = b.w.find("SnurrskivaMount/PedistalLockSnurrskiva");
    EXPECT_NEAR(ped->snurr, 2.0f, 1e-3f);
    // The turntable's own z axis points straight up, so its local z angle, read further down, is
    // how far it has turned in the flat.
    EXPECT_NEAR(
        engine::math::distance(turntable->transform().transformDirection({0, 0, 1}), engine::math::kUp), 0.0f,
        1e-4f);

    // The flags are set directly in place of carrying and filling a vase. Only the first pedestal
    // gets one, so this follows the first turn alone.
    ped->vas1InPlace = ped->vas1Water = true;
    b.w.runFrames(2);
    EXPECT_TRUE(objectAt(b.w, "PedistalObjectHolder/Pedistal1/Ped1Sound").activeSelf());
    // The pedestal has to be down before the turntable starts, so its sound object comes on only
    // after pedistal1OK.
    b.w.runSeconds(3.4);
    EXPECT_TRUE(ped->pedistal1OK);
    EXPECT_TRUE(objectAt(b.w, "SnurrskivaMount/SnurrskivaSound").activeSelf());
    // By now the turn from 2 to 100 degrees is over, and the sound object is off again.
    b.w.runSeconds(2.2);
    EXPECT_NEAR(turntable->transform().localEulerAngles().z, 100.0f, 1.0f);
    EXPECT_FALSE(objectAt(b.w, "SnurrskivaMount/SnurrskivaSound").activeSelf());
    b.expectNoErrors();
}

TEST(BundledPuzzles, EachPlaceSetShowsOneOfItsPlacesAndTheItemsCanBePickedUp) {
    BundledPuzzlesGame b;
    b.w.runFrames(1);
    struct Set {
        const char* holder;
        const char* place;
        int places;
        int chosen;
        const char* tag;
    };
    auto places = b.w.find("RandomPlaces");
    // Each chosen number is read from its script after the first frame, when the draw has been
    // made.
    const Set sets[] = {{"DunkPlaces", "DunkPlace", 4, places->get<RandomDunkPlace>()->number, "Untagged"},
                        {"KeyPlaces", "KeyPlace", 3, places->get<RandomKeyPlace>()->number, "padlockkey"},
                        {"KofotPlaces", "KofotPlace", 3, places->get<RandomKofotPlace>()->number, "crowbar"}};
    for (const Set& s : sets) {
        SCOPED_TRACE(s.holder);
        // Places are named from 1, as the drawn numbers are: with 2 chosen, DunkPlace2 is active
        // and DunkPlace1, 3 and 4 are not.
        for (int p = 1; p <= s.places; ++p) {
            const engine::GameObject& place =
                objectAt(b.w, std::string(s.holder) + "/" + s.place + std::to_string(p));
            EXPECT_EQ(place.activeSelf(), p == s.chosen) << place.name;
            // The tag is checked on the hidden places too, since another draw would show one of
            // those instead.
            EXPECT_EQ(place.tag, s.tag);
        }
    }
    b.expectNoErrors();
}

}  // namespace
