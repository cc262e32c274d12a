// Where a walker is, in the trace: the area he comes into (the smallest that holds him), nothing for
// a step out of every area, and his position and heading once a second only when asked for.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "UiKit.h"
#include "engine/render/Area.h"
#include "engine/render/AreaTrace.h"

using engine::Vec3;

namespace {

// Sizes are full extents centred on each object. The house spans -10 to 10 in x and z and -1 to 3
// in y; the room, inside it, spans 3 to 7 in x and z. The walker starts at the house's centre, and
// Turned stands clear of the house at x = 30.
constexpr const char* kAreaGrounds = R"({ "objects": [
  { "name": "Walker", "position": [0, 1, 0], "components": [ { "type": "AreaWalker" } ] },
  { "name": "Areas", "children": [
      { "name": "House", "position": [0, 1, 0], "components": [ { "type": "Area", "areaName": "The house", "size": [20, 4, 20] } ] },
      { "name": "Room", "position": [5, 1, 5], "components": [ { "type": "Area", "areaName": "Room", "size": [4, 4, 4] } ] },
      { "name": "Shut", "active": false, "position": [-5, 1, -5], "components": [ { "type": "Area", "areaName": "Shut", "size": [4, 4, 4] } ] },
      { "name": "Turned", "position": [30, 1, 0], "rotation": [0, 45, 0],
        "components": [ { "type": "Area", "areaName": "Turned", "size": [2, 4, 10] } ] } ] } ] })";

struct AreaWorld : uikit::World {
    AreaWorld() { load(kAreaGrounds); }
    // Returns every area line kept since the world was loaded, not just this frame's, so a caller
    // tells a new line by the list's growth and reads it at the back.
    std::vector<std::string> walkTo(Vec3 p) {
        find("Walker")->transform().setPosition(p);
        runFrames(1);
        return events("area");
    }
};

using Names = std::vector<std::string>;

TEST(AreaTrace, NamesTheSmallestAreaHeComesIntoOnceUntilHeIsInAnother) {
    AreaWorld w;
    w.runFrames(1);
    EXPECT_EQ(w.events("area"), Names{"The house"});
    EXPECT_EQ(w.walkTo({5, 4, 5}).size(), 1u) << "above the room's box and the house's is out of them";
    EXPECT_EQ(w.walkTo({5, 1, 5}), (Names{"The house", "Room"})) << "the room inside the house";
    EXPECT_EQ(w.walkTo({50, 1, 0}).size(), 2u) << "out of every area: nothing";
    EXPECT_EQ(w.walkTo({6, 1, 6}).size(), 2u) << "back into the area last said: nothing";
    // He stands at the very centre of Shut, which is smaller than the house on every side and
    // would be named if it counted.
    EXPECT_EQ(w.walkTo({-5, 1, -5}).back(), "The house") << "a switched-off area holds nobody";
    // The box turns with its object: long along its own z, turned 45 degrees.
    EXPECT_EQ(w.walkTo({34, 1, 0}).size(), 3u) << "beside the turned box, not in it";
    // The offset (2.8, 0, 2.8) runs along the box's own z for 3.96 m, within its half length of 5;
    // unturned, the box would end 1 m out in x. The point before, 4 m out in x, is 2.83 m across
    // the turned box, past its half width of 1.
    EXPECT_EQ(w.walkTo({30 + 2.8f, 1, 2.8f}).back(), "Turned") << "4 m along its long side";
}

// He stands still: what the areas do around him is still said.
TEST(AreaTrace, AWalkerStandingStillIsInWhatTheAreasBecome) {
    AreaWorld w;
    w.runFrames(1);
    const auto held = w.find("Areas/Room");  // found while it is on
    auto room = [&] { return held; };
    // Looks up the parent at each call, so it gives Holder once the room has been put under it.
    auto holder = [&] { return &room()->transform().parent()->gameObject(); };
    // Left where it is made, round him.
    auto nook = [&](const char* name) {
        auto a = w.engine.createObject(name)->add<engine::Area>();
        a->areaName = name;
        a->size = Vec3(4);
    };
    // The steps share one world and run in order: each starts from the room's place, size, parent
    // and switches as the last one left them, and lines is the running total. A step put in or
    // taken out shifts every count after it.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* said;  // the last line, after it
        size_t lines;
    } steps[] = {
        {"in the house", [] {}, "The house", 1},
        {"the room moved round him",
         [&] {
             // Four wide about x = 1.5, the room spans -0.5 to 3.5 and holds him at x = 0; made
             // two wide in the next step, it begins at 0.5 and misses him.
             room()->transform().setPosition({1.5f, 1, 0});
         },
         "Room", 2},
        {"the room made narrower", [&] { room()->get<engine::Area>()->size = Vec3(2, 4, 4); }, "The house",
         3},
        {"and wide again", [&] { room()->get<engine::Area>()->size = Vec3(4); }, "Room", 4},
        {"the room switched off", [&] { room()->get<engine::Area>()->setEnabled(false); }, "The house", 5},
        {"and on", [&] { room()->get<engine::Area>()->setEnabled(true); }, "Room", 6},
        {"the room's object switched off", [&] { room()->setActive(false); }, "The house", 7},
        {"and on", [&] { room()->setActive(true); }, "Room", 8},
        {"the room switched off and on in one frame, then moved off him",
         [&] {
             // No frame runs between these three writes, so only their outcome may be said: one
             // line for the house, none for the switching.
             room()->get<engine::Area>()->setEnabled(false);
             room()->get<engine::Area>()->setEnabled(true);
             room()->transform().setPosition({1.5f, 1, 9});
         },
         "The house", 9},
        {"and put under a holder that brings it round him",
         [&] {
             auto holder = w.engine.createObject("Holder");
             holder->transform().setPosition({0, 0, -9});
             // With false the room keeps its local position (1.5, 1, 9), which the holder at z =
             // -9 carries to z = 0 in the world, round him again.
             room()->transform().setParent(&holder->transform(), false);
         },
         "Room", 10},
        {"the holder switched off", [&] { holder()->setActive(false); }, "The house", 11},
        {"and on", [&] { holder()->setActive(true); }, "Room", 12},
        {"the holder moved away",
         [&] {
             holder()->transform().setPosition({0, 0, 20});
         },
         "The house", 13},
        {"the room back under the areas, still off him",
         [&] { room()->transform().setParent(&w.find("Areas")->transform(), false); }, "The house", 13},
        {"and moved round him",
         [&] {
             room()->transform().setPosition({1.5f, 1, 0});
         },
         "Room", 14},
        {"the room made long and thin beside him", [&] { room()->get<engine::Area>()->size = Vec3(1, 4, 8); },
         "The house", 15},
        {"and turned across him",
         [&] {
             // Eight long about x = 1.5, the turned room spans -2.5 to 5.5 in x and 0.5 either
             // side of him in z.
             room()->transform().setEulerAngles({0, 90, 0});
         },
         "Room", 16},
        {"and shrunk away from him", [&] { room()->transform().setLocalScale(Vec3(0.25f)); }, "The house",
         17},
        {"and grown round him again", [&] { room()->transform().setLocalScale(Vec3(1)); }, "Room", 18},
        {"the areas' holder moved",
         [&] {
             // The parent's move carries the room to z = -3, where it is only 1 m deep and misses
             // him; the house, now from -13 to 7, still holds him.
             w.find("Areas")->transform().setPosition({0, 0, -3});
         },
         "The house", 19},
        {"an area added round him", [&] { nook("Nook"); }, "Nook", 20},
        {"it gone and another come in its place",
         [&] {
             engine::destroy(w.find("Nook"));
             // A frame passes between the two areas, yet the total rises only from 20 to 21: the
             // house must not be named in between.
             w.runFrames(1);
             nook("Corner");
         },
         "Corner", 21},
        {"and it gone with nothing in its place", [&] { engine::destroy(w.find("Corner")); }, "The house",
         22},
    };
    for (const auto& s : steps) {
        s.change();
        // One frame is not enough after a destroy: as the Nook step shows, the first says nothing
        // of the loss, while the Corner step expects the house by the second.
        w.runFrames(2);
        const auto said = w.events("area");
        // A wrong count ends the test, since every later total would be off as well; it also keeps
        // back() from an empty list.
        ASSERT_EQ(said.size(), s.lines) << s.what;
        EXPECT_EQ(said.back(), s.said) << s.what;
    }
    // (Read under the sanitizers: a freed area must not be looked at through what was kept of it.)
    auto shed = [&] { return w.find("Shed")->get<engine::Area>(); };
    const struct {
        const char* what;
        std::function<void()> change;
    } quiet[] = {
        {"an area added round him and switched off at once",
         [&] {
             nook("Shed");
             // Switched off before any frame has run, the area is never on when a frame looks.
             shed()->setEnabled(false);
         }},
        {"and, switched off, destroyed", [&] { engine::destroy(*shed()); }},
    };
    for (const auto& q : quiet) {
        q.change();
        w.runFrames(2);
        EXPECT_EQ(w.events("area").size(), 22u) << q.what << ": nothing said";
    }
}

TEST(AreaTrace, PositionAndHeadingOnceASecondOnlyWhenAsked) {
    AreaWorld w;
    std::ostringstream out;
    w.engine.trace().setOutput(&out, false);
    // Stopping at 1.5 s puts one whole second, 2.0 and then 3.0, in the middle of each one-second
    // run below, clear of rounding at the ends.
    w.runSeconds(1.5);
    EXPECT_EQ(out.str().find("position"), std::string::npos) << "not in an unfiltered trace";
    EXPECT_NE(out.str().find(" area The house\n"), std::string::npos);

    out.str("");
    w.engine.trace().setFilter({"position"});
    w.find("Walker")->transform().setPosition({1.5f, 1, -2.25f});
    w.find("Walker")->transform().setEulerAngles({0, 90, 0});
    w.runSeconds(1.0);
    // Headings are written from 0 up to 360, so -135 comes out as 225.
    w.find("Walker")->transform().setEulerAngles({0, -135, 0});
    w.runSeconds(1.0);
    EXPECT_EQ(out.str(),
              "2.000 position Walker 1.50 1.00 -2.25 heading 90\n"
              "3.000 position Walker 1.50 1.00 -2.25 heading 225\n");
}

// His origin may sit anywhere in his capsule: the trace follows the capsule's middle.
TEST(AreaTrace, AWalkerWithACapsuleIsWhereItsMiddleIs) {
    uikit::World w;
    // The two areas meet at y = 3. His origin at 2.8 is in Low, but the capsule's centre, 0.5
    // higher at 3.3, is in High.
    w.load(R"({ "objects": [
  { "name": "Walker", "position": [5, 2.8, 5], "components": [
      { "type": "CharacterController", "height": 2, "center": [0, 0.5, 0] }, { "type": "AreaWalker" } ] },
  { "name": "Low", "position": [5, 1, 5], "components": [ { "type": "Area", "areaName": "Low", "size": [4, 4, 4] } ] },
  { "name": "High", "position": [5, 5, 5], "components": [ { "type": "Area", "areaName": "High", "size": [4, 4, 4] } ] } ] })");
    std::ostringstream out;
    w.engine.trace().setOutput(&out, false);
    w.engine.trace().setFilter({"area", "position"});
    w.runFrames(1);
    // The first position line comes with the first frame, at 1/60 s, without waiting for a full
    // second.
    EXPECT_EQ(out.str(), "0.017 area High\n0.017 position Walker 5.00 3.30 5.00 heading 0\n")
        << "his origin stands in the lower area, his middle in the upper";
}

TEST(AreaTrace, WorksOutNothingNobodyWants) {
    AreaWorld w;
    w.engine.trace().setKeepEvents(false);
    w.runSeconds(2.0);
    w.engine.trace().setKeepEvents(true);
    w.runFrames(1);
    // Had the walker noted the house during the two seconds, it would be the area last said and
    // this frame would add nothing.
    EXPECT_EQ(w.events("area"), Names{"The house"}) << "said once it is wanted, not before";
}

}  // namespace
