// The trace of what the main camera's view meets in the world: what comes into view and is said,
// what the frustum, the distance or a wall keeps out, a material changed in view, and no rays cast
// while nobody listens for the kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "UiKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SightTrace.h"

using engine::Vec3;

namespace {

// Runs the engine on one small fixed room and checks which sight events its trace gets. SightWorld
// loads the room and runs two frames, so a test begins with the first sights already said and
// mostly clears the trace before it changes something. A change shows in the trace once a frame
// has run, hence the order of change, frames, then reading the sights. Three parameterised suites
// take their rows from tables: the edges of the view, moves from behind the camera, and ways of
// bringing a distant thing near. Rows of the last suite run their own frames, because some need
// several changes with frames between.
constexpr const char* kAssets = R"({
  "shaders": { "Standard": {} },
  "materials": { "Wood": { "shader": "Standard" }, "Lit": { "shader": "Standard" } } })";

// The camera at head height looks north (+z) over a 16:9 screen, 60 degrees high, so 40 degrees to
// the side is in view and 40 degrees up is not.
constexpr const char* kRoom = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 1, 0],
    "components": [ { "type": "Camera", "fieldOfView": 60 } ] },
  { "name": "Ahead", "position": [0, 1, 3], "components": [ { "type": "Renderer", "material": "Wood" } ] },
  { "name": "Aside", "position": [2.517, 1, 3], "components": [ { "type": "Renderer" } ] },
  { "name": "Above", "position": [0, 3.517, 3], "components": [ { "type": "Renderer" } ] },
  { "name": "Behind", "position": [0, 1, -3], "components": [ { "type": "Renderer" } ] },
  { "name": "TooFar", "position": [0.3, 1, 5.2], "components": [ { "type": "Renderer" } ] },
  { "name": "Wall", "position": [-0.6, 1, 2], "components": [ { "type": "BoxCollider", "size": [0.6, 1, 0.2] } ] },
  { "name": "Walled", "position": [-1, 1, 4], "components": [ { "type": "Renderer" } ] },
  { "name": "Glass", "position": [1, 1, 2],
    "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 1, 0.2] } ] },
  { "name": "PastGlass", "position": [1, 1, 4], "components": [ { "type": "Renderer" } ] },
  { "name": "Crate", "position": [-2, 1, 3.5],
    "components": [ { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Renderer" } ], "children": [
      { "name": "Label", "position": [0, 0, 0.2], "components": [ { "type": "Renderer" } ] } ] },
  { "name": "Body", "position": [1.5, 0.5, 3.5], "components": [ { "type": "Renderer" } ], "children": [
      { "name": "Shell", "components": [ { "type": "BoxCollider", "size": [1, 1, 1] } ] } ] },
  { "name": "Panel", "position": [0, 1, 4.12], "components": [ { "type": "BoxCollider", "size": [0.6, 0.6, 0.2] } ] },
  { "name": "Poster", "position": [0, 1.2, 4.04], "components": [ { "type": "Renderer" } ] },
  { "name": "BehindPanel", "position": [0.1, 1, 4.35], "components": [ { "type": "Renderer" } ] },
  { "name": "Stored", "active": false, "position": [0.5, 1, 3], "components": [ { "type": "Renderer" } ] },
  { "name": "Unshown", "position": [-0.2, 1, 3], "components": [ { "type": "Renderer", "enabled": false } ] }
] })";

// The common start of the tests: the room is loaded, and what the camera sees from its first place
// has been said and is still kept in the trace.
struct SightWorld : uikit::World {
    SightWorld() {
        // Has to come before the load, since Ahead names the material Wood from this catalogue.
        put("assets.json", kAssets);
        load(kRoom);
        // The first frame says what is in view; the second would show a repeat if a thing that
        // stays in view were said again.
        runFrames(2);
    }
    // One string per event, the object's path and then its material if it has one: "Ahead Wood",
    // but plain "Aside".
    std::vector<std::string> sights() const { return events("sight"); }
    // Counts exact lines since the last clear, for tests where other things may come into view
    // too.
    size_t said(const std::string& line) const {
        // Held in a local because sights() returns a new vector each time, and begin and end must
        // come from the same one.
        const auto all = sights();
        return static_cast<size_t>(std::count(all.begin(), all.end(), line));
    }
    engine::Transform& camera() { return find("Main Camera")->transform(); }
    // Turns the view `degrees` to the right of north, one frame.
    void face(float degrees) {
        // Sets the whole rotation instead of adding to it, so face(0) is north again after
        // face(180). A negative angle turns left and puts Ahead to the right of the centre.
        camera().setRotation(engine::math::euler(Vec3(0, degrees, 0)));
        runFrames(1);
    }
    // Finds shown objects only, so Stored has to be reached through any(). Unshown does work here:
    // its object is active and just its Renderer is off.
    engine::Renderer& renderer(const char* name) { return *find(name)->get<engine::Renderer>(); }
};

// Aside and Above are both 2.517 m off the axis at 3 m, which is 40 degrees: inside the 45.7 to
// the side, outside the 30 upwards. TooFar is about 5.21 m away against a sight of 5. The line to
// Walled crosses z = 2 at x = -0.5, within the Wall's -0.9 to -0.3. The line to PastGlass crosses
// there at x = 0.5, within the Glass's 0 to 2, but a trigger does not block.
TEST(SightTrace, SaysWhatComesIntoViewWithItsMaterialAndNothingOutOfSightOrUnshown) {
    // Crate sits inside its own box, Label at z = 3.7 inside its parent's, and Body inside that of
    // its child Shell; none of these hides them. Poster at z = 4.04 is 0.02 m behind the Panel's
    // front face at 4.02 and is still said, while BehindPanel at 4.35 is 0.33 m behind that face
    // and is not. The allowance for a thing hung on a wall lies between the two, so keep these
    // depths when editing the room.
    SightWorld w;
    // Once each, though they stay in view.
    EXPECT_EQ(w.sights(), (std::vector<std::string>{"Ahead Wood", "Aside", "PastGlass", "Crate",
                                                    "Crate/Label", "Body", "Poster"}))
        << "behind a solid wall, a trigger between, its own, its parent's and its part's colliders, hung on "
           "a wall";
    // One frame lasts 1/60 s; the 1e-9 leaves room for rounding in the time stamp.
    EXPECT_LE(w.engine.trace().of("sight").front().t, 1.0 / 60 + 1e-9)
        << "what is in view at the load: in its first frame";
}

TEST(SightTrace, SaysAThingAgainWhenItComesBackAndWhenItsMaterialChangesInView) {
    SightWorld w;
    // Empties the kept events but does not make the sight forget what is in view, which is why the
    // next check can expect nothing.
    w.engine.trace().clear();
    // Red, green and blue stay at 1, so only the alpha differs.
    w.renderer("Ahead").material.setColor(engine::Color{1, 1, 1, 0.3f});
    w.runFrames(2);
    EXPECT_TRUE(w.sights().empty()) << "a fade of its alpha is no new look";
    // The colour is written as red, green and blue in hex, so 0, 1, 0 becomes #00ff00 and the
    // alpha is left out.
    w.renderer("Ahead").material.setColor(engine::Color{0, 1, 0, 1});
    w.runFrames(2);
    EXPECT_EQ(w.sights(), std::vector<std::string>{"Ahead Wood #00ff00"}) << "a lamp gone green";
    w.engine.trace().clear();
    // Replaces the whole material, the green included, so the new line carries a name and no
    // colour.
    w.renderer("Ahead").material = engine::Material::fromCatalogue("Lit", w.engine.assets());
    w.runFrames(2);
    EXPECT_EQ(w.sights(), std::vector<std::string>{"Ahead Lit"});

    w.engine.trace().clear();
    w.face(180);
    // With the frame run by face() this makes four frames of looking south, yet Behind is said
    // once and the seven things left behind raise no event.
    w.runFrames(3);
    EXPECT_EQ(w.sights(), std::vector<std::string>{"Behind"}) << "nothing on leaving";
    w.engine.trace().clear();
    // A single frame is enough to say the seven again, in the order of the scene.
    w.face(0);
    EXPECT_EQ(w.sights(), (std::vector<std::string>{"Ahead Lit", "Aside", "PastGlass", "Crate", "Crate/Label",
                                                    "Body", "Poster"}));

    w.engine.trace().clear();
    // Kept as a handle because find() would no longer return the object once it is hidden.
    auto ahead = w.find("Ahead");
    ahead->setActive(false);
    // Ahead has to be hidden for a frame; switched off and on between two frames, the change would
    // not be there when the sight looks.
    w.runFrames(1);
    ahead->setActive(true);
    w.renderer("Aside").setEnabled(false);
    // In this frame Ahead comes back and is said, while Aside goes missing.
    w.runFrames(1);
    w.renderer("Aside").setEnabled(true);
    w.any("Stored")->setActive(true);
    w.renderer("Unshown").setEnabled(true);
    // Destroyed while in view: like a thing that leaves, it must add no line.
    w.engine.destroy(*w.find("Body"));
    w.runFrames(2);
    std::vector<std::string> again = w.sights();
    // Sorted because the things come back in different frames and their order is not what is
    // tested.
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, (std::vector<std::string>{"Ahead Lit", "Aside", "Stored", "Unshown"}));
}

// A turn or a step that takes a thing just past the edge of the view and back does not say it
// again; one that takes it well out does.
struct EdgeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other rows.
    const char* name;
    float turn;      // degrees to the left, putting Ahead that far right of the view's centre
    float stepBack;  // metres south
    // True when the sight let go of Ahead while it was out, so that its return is news.
    bool againOnReturn;
};

class SightEdges : public ::testing::TestWithParam<EdgeCase> {};

// Ahead starts in view. At 47 degrees it is 1.3 past the edge of 45.7 and still counts as seen; at
// 55 it is 9.3 past and is let go. Stepping back 2.3 m puts it at 5.3 m, which is kept, and 2.7 m
// puts it at 5.7 m, which is not. The margins for leaving lie between those rows.
TEST_P(SightEdges, AThingLeavesTheViewOnlyWellPastItsEdge) {
    const EdgeCase& c = GetParam();
    SightWorld w;
    // Drops the line from the first frame, so what is counted below was said after this point.
    w.engine.trace().clear();
    w.camera().setPosition(Vec3(0, 1, -c.stepBack));
    w.camera().setRotation(engine::math::euler(Vec3(0, -c.turn, 0)));
    w.runFrames(2);
    w.camera().setPosition(Vec3(0, 1, 0));
    w.face(0);
    // Counts Ahead alone, because a wide turn also loses others such as Aside and says them again
    // on return.
    EXPECT_EQ(w.said("Ahead Wood"), c.againOnReturn ? 1u : 0u);
}

// The view is 45.7 degrees to each side of its centre; Ahead is 3 m off, the sight 5 m.
INSTANTIATE_TEST_SUITE_P(SightTrace, SightEdges,
                         ::testing::Values(EdgeCase{"JustPastTheSide", 47.0f, 0.0f, false},
                                           EdgeCase{"WellPastTheSide", 55.0f, 0.0f, true},
                                           EdgeCase{"JustPastTheDistance", 0.0f, 2.3f, false},
                                           EdgeCase{"WellPastTheDistance", 0.0f, 2.7f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The margin past the edge serves only things already in view. One that comes in must be truly
// inside: 47 and 46 degrees are outside 45.7, 45 is inside.
TEST(SightTrace, AThingJustPastTheEdgeIsNotSaidUntilItIsInside) {
    SightWorld w;
    // Looking away first makes the sight let go of Ahead; otherwise it would still count as seen
    // at 47 degrees.
    w.face(180);
    w.engine.trace().clear();
    w.face(-47);
    w.face(-46);
    EXPECT_EQ(w.said("Ahead Wood"), 0u) << "just past the side of the view when it came round";
    w.face(-45);
    EXPECT_EQ(w.said("Ahead Wood"), 1u);

    // The same for distance: Ahead is let go again before the camera moves back.
    w.face(180);
    w.camera().setPosition(Vec3(0, 1, -2.3f));  // Ahead 5.3 m off
    w.engine.trace().clear();
    w.face(0);
    EXPECT_TRUE(w.sights().empty()) << "past the sight's distance when it came round";
    // From here Ahead is 4.9 m off and inside the sight's 5, while the next nearest things ahead
    // stay beyond it, Crate and Body already 5.4 m away in depth alone.
    w.camera().setPosition(Vec3(0, 1, -1.9f));
    w.runFrames(1);
    EXPECT_EQ(w.sights(), std::vector<std::string>{"Ahead Wood"});
}

TEST(SightTrace, CastsNoRayWhileNoListenerWantsTheKind) {
    SightWorld w;
    auto* physics = w.engine.module<engine::PhysicsWorld>();
    // Kept events alone make the kind wanted in the other tests, so keeping must be off as well as
    // the filter set.
    w.engine.trace().setKeepEvents(false);
    std::ostringstream out;
    w.engine.trace().setOutput(&out, false);
    w.engine.trace().setFilter({"scene", "image"});
    w.face(180);
    w.runFrames(2);
    // Read after the filter is set and the view has settled to the south, so the rays of the first
    // frames do not count. Turning north then brings seven things into view, which would cost rays
    // if anyone listened.
    const uint64_t before = physics->rayCasts();
    w.face(0);
    w.runFrames(5);
    EXPECT_EQ(physics->rayCasts(), before) << "printing other kinds only, keeping none";
    EXPECT_EQ(out.str(), "");

    // Nothing in the scene changes here. Once the kind is wanted, the next frame casts rays and
    // says what is already in view.
    w.engine.trace().setFilter({"sight"});
    w.runFrames(1);
    EXPECT_GT(physics->rayCasts(), before);
    EXPECT_NE(out.str().find(" sight Ahead Wood\n"), std::string::npos) << out.str();
}

TEST(SightTrace, AThingKeptThroughASceneLoadIsSeenInTheNextScene) {
    SightWorld w;
    // Ahead is in view before the load and keeps its place through it, so the line expected below
    // comes from the new scene starting afresh and not from a move.
    w.engine.dontDestroyOnLoad(*w.find("Ahead"));
    w.engine.trace().clear();
    w.load(R"({ "objects": [ { "name": "Main Camera", "tag": "MainCamera", "position": [0, 1, 0],
                               "components": [ { "type": "Camera" } ] } ] })",
           "Next");
    w.runFrames(2);
    EXPECT_EQ(w.sights(), std::vector<std::string>{"Ahead Wood"});
}

// With its Camera component off the object can still be found, but there is no view. The trace is
// cleared before the blind frames, so a count of exactly seven afterwards also shows that nothing
// was said during them.
TEST(SightTrace, NoMainCameraSeesNothing) {
    SightWorld w;
    w.engine.trace().clear();
    w.find("Main Camera")->get<engine::Camera>()->setEnabled(false);
    w.runFrames(2);
    w.find("Main Camera")->get<engine::Camera>()->setEnabled(true);
    w.runFrames(1);
    EXPECT_EQ(w.sights().size(), 7u) << "all said again when a camera sees once more";
}

// Where a thing is is read again whenever it, a parent of it, or its place in the tree changes:
// each move brings a thing out of view behind the camera into view.
struct MoveCase {
    const char* name;
    // A plain function pointer: the generic lambdas of the rows convert to it only as long as they
    // capture nothing.
    void (*move)(engine::Transform& cart, engine::Transform& load, engine::Transform& shelf);
};

class SightMoves : public ::testing::TestWithParam<MoveCase> {};

// Load starts at z = 0 - 3 = -3, and each row ends with it at (0.4, 1, 3). It is put there itself,
// Cart goes to 6 and 6 - 3 = 3, Cart turns by 180 degrees so that the local -3 points to +3, or it
// hangs under Shelf at z = 6 with its local place kept.
TEST_P(SightMoves, AThingIsSeenWhereItIsNow) {
    SightWorld w;
    auto cart = w.engine.createObject("Cart");
    cart->transform().setPosition(Vec3(0.4f, 1, 0));
    auto shelf = w.engine.createObject("Shelf");
    shelf->transform().setPosition(Vec3(0.4f, 1, 6));
    auto load = w.engine.createObject("Load", &cart->transform());
    load->transform().setLocalPosition(Vec3(0, 0, -3));
    load->add<engine::Renderer>();
    // Lets the sight take in Load's place behind the camera before the move; without these frames
    // the row would test a new thing and not a moved one.
    w.runFrames(2);
    w.engine.trace().clear();
    w.runFrames(2);
    ASSERT_TRUE(w.sights().empty()) << "behind the camera";
    GetParam().move(cart->transform(), load->transform(), shelf->transform());
    w.runFrames(1);
    EXPECT_EQ(w.sights().size(), 1u);
    // The event carries the path, so the row that hangs Load elsewhere gives Shelf/Load and the
    // others Cart/Load.
    EXPECT_EQ(w.said("Cart/Load") + w.said("Shelf/Load"), 1u) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    SightTrace, SightMoves,
    ::testing::Values(
        MoveCase{"ItMoves", [](auto&, auto& load, auto&) { load.setPosition(Vec3(0.4f, 1, 3)); }},
        MoveCase{"ItsParentMoves", [](auto& cart, auto&, auto&) { cart.setPosition(Vec3(0.4f, 1, 6)); }},
        MoveCase{"ItsParentTurns",
                 [](auto& cart, auto&, auto&) { cart.setRotation(engine::math::euler(Vec3(0, 180, 0))); }},
        MoveCase{"ItIsHungElsewhere", [](auto&, auto& load, auto& shelf) { load.setParent(&shelf, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A thing found beyond the sight's reach is looked at again only when it, a parent of it, its place
// in the tree, the camera's place, the camera or its reach changes, or handles are freed: each row
// brings a thing 30 m ahead into view in one of those ways.
struct FarCase {
    const char* name;
    void (*before)(SightWorld& w, engine::GameObject& load);  // while it is far
    // Makes the change and also runs the frames it needs; the test reads the trace straight
    // afterwards.
    void (*bring)(SightWorld& w, engine::GameObject& cart, engine::GameObject& load,
                  engine::GameObject& shelf);
};

class SightFar : public ::testing::TestWithParam<FarCase> {};

// Load is at z = 30, far beyond the sight's 5 m, and frames are run until it has been found so.
// The row then changes one thing at a time, and Load must be said exactly once.
TEST_P(SightFar, AThingOutOfReachIsSeenOnceItComesIntoReach) {
    const FarCase& c = GetParam();
    SightWorld w;
    auto cart = w.engine.createObject("Cart");
    cart->transform().setPosition(Vec3(0.4f, 1, 30));
    auto shelf = w.engine.createObject("Shelf");
    shelf->transform().setPosition(Vec3(0.4f, 1, 3));
    auto load = w.engine.createObject("Load", &cart->transform());
    load->add<engine::Renderer>();
    // A second distant thing, for the row that destroys it while Load is still far.
    auto twin = w.engine.createObject("Twin");
    twin->transform().setPosition(Vec3(-0.4f, 1, 30));
    twin->add<engine::Renderer>();
    if (c.before) c.before(w, *load);
    // `before` runs ahead of these frames, so its change is already part of the settled state when
    // the trace is cleared.
    w.runFrames(2);
    w.engine.trace().clear();
    w.runFrames(2);
    ASSERT_TRUE(w.sights().empty()) << "out of reach";
    c.bring(w, *cart, *load, *shelf);
    // Other lines are expected here as well: the rows that take the view to z = 27 see Twin too.
    // Hence the count takes just the paths ending in /Load.
    const auto all = w.sights();
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const std::string& l) { return l.ends_with("/Load"); }), 1)
        << c.name << ": wherever it now hangs";
}

void onATrain(SightWorld& w, engine::GameObject& load) {
    auto train = w.engine.createObject("Train");
    // Load's parent is Cart, so the chain becomes Train, Cart, Load, and the top of Load's tree is
    // two levels up.
    load.transform().parent()->setParent(&train->transform());
}

// Moves the camera north in stops with a frame at each. With steps of 0.25, Load is still 5.016 m
// away from z = 25 and about 4.77 m from 25.25, where it comes into reach.
void walkTo(SightWorld& w, float z, float step) {
    // Stops are counted from 0, not from where the camera is. A step of z or more skips the loop
    // and makes one jump, so walkTo(w, 27, 100) has a single frame.
    for (float at = step; at < z; at += step) {
        w.camera().setPosition(Vec3(0, 1, at));
        w.runFrames(1);
    }
    // The loop stops short of z, so the last stop is exactly z and is made once.
    w.camera().setPosition(Vec3(0, 1, z));
    w.runFrames(1);
}

INSTANTIATE_TEST_SUITE_P(SightTrace, SightFar,
                         ::testing::Values(
                             FarCase{"ItsParentBringsItNear", nullptr,
                                     [](SightWorld& w, auto& cart, auto&, auto&) {
                                         cart.transform().setPosition(Vec3(0.4f, 1, 3));
                                         w.runFrames(1);
                                     }},
                             FarCase{"ItIsHungNear", nullptr,
                                     [](SightWorld& w, auto&, auto& load, auto& shelf) {
                                         // Keeps the local place, which is zero, so Load lands on
                                         // Shelf at z = 3.
                                         load.transform().setParent(&shelf.transform(), false);
                                         w.runFrames(1);
                                     }},
                             // Under a train: its top transform is the train, found far through it.
                             FarCase{"ItsGrandparentBringsItNear", onATrain,
                                     [](SightWorld& w, auto&, auto&, auto&) {
                                         // Cart keeps its place relative to the Train, so 30 - 27
                                         // = 3 although neither Cart nor Load is touched.
                                         w.find("Train")->transform().setPosition(Vec3(0, 0, -27));
                                         w.runFrames(1);
                                     }},
                             FarCase{"ItsParentLeavesTheTrainThenBringsItNear", onATrain,
                                     [](SightWorld& w, auto& cart, auto&, auto&) {
                                         cart.transform().setParent(nullptr);
                                         // The frame between lets the sight find Load far away
                                         // under its new top; the move that follows must then be
                                         // noticed through Cart and no longer through the Train.
                                         w.runFrames(1);
                                         cart.transform().setPosition(Vec3(0.4f, 1, 3));
                                         w.runFrames(1);
                                     }},
                             FarCase{"ItsParentGoesUnderAnotherThenBringsItNear", onATrain,
                                     [](SightWorld& w, auto& cart, auto&, auto& shelf) {
                                         cart.transform().setParent(&shelf.transform());
                                         // As above, but now the top of the tree is Shelf, which
                                         // itself stays still while Cart moves.
                                         w.runFrames(1);
                                         cart.transform().setPosition(Vec3(0.4f, 1, 3));
                                         w.runFrames(1);
                                     }},
                             FarCase{"TheTrainIsHitchedToAnotherThatBringsItNear", onATrain,
                                     [](SightWorld& w, auto&, auto&, auto&) {
                                         auto engine = w.engine.createObject("Engine");
                                         w.find("Train")->transform().setParent(&engine->transform());
                                         w.runFrames(1);
                                         // Moves the object three levels above Load; the Train,
                                         // the former top, does not change its local place.
                                         engine->transform().setPosition(Vec3(0, 0, -27));
                                         w.runFrames(1);
                                     }},
                             FarCase{"TheCameraWalksUpToIt", nullptr,
                                     [](SightWorld& w, auto&, auto&, auto&) { walkTo(w, 27, 0.25f); }},
                             FarCase{"TheCameraJumpsToIt", nullptr,
                                     [](SightWorld& w, auto&, auto&, auto&) { walkTo(w, 27, 100); }},
                             FarCase{"TheCameraWalksBackAndForthThenUp", nullptr,
                                     [](SightWorld& w, auto&, auto&, auto&) {
                                         for (int i = 0; i < 20; ++i)
                                             walkTo(w, i % 2 ? 0.0f : 2.0f, 1);  // 40 m walked, 2 m from home
                                         // The loop ends at z = 0, so this walk stops at 2, 4 and
                                         // so on up to 26, then at 27.
                                         walkTo(w, 27, 2);
                                     }},
                             FarCase{"ItIsSwitchedOnFarThenComesNear",
                                     [](SightWorld&, auto& load) {
                                         // `load` has a deduced type in this generic lambda, so
                                         // `template` is required before a member template with
                                         // explicit arguments.
                                         load.template get<engine::Renderer>()->setEnabled(false);
                                     },
                                     [](SightWorld& w, auto& cart, auto& load, auto&) {
                                         load.template get<engine::Renderer>()->setEnabled(true);
                                         // Load is shown again while still far, and is to be found
                                         // out of reach before it moves.
                                         w.runFrames(1);
                                         cart.transform().setPosition(Vec3(0.4f, 1, 3));
                                         w.runFrames(1);
                                     }},
                             FarCase{"ItComesNearSwitchedOffThenIsSwitchedOn",
                                     [](SightWorld&, auto& load) {
                                         load.template get<engine::Renderer>()->setEnabled(false);
                                     },
                                     [](SightWorld& w, auto& cart, auto& load, auto&) {
                                         cart.transform().setPosition(Vec3(0.4f, 1, 3));
                                         // The move happens while the Renderer is off, so
                                         // switching it on must use the new place and not the old
                                         // far one.
                                         w.runFrames(1);
                                         load.template get<engine::Renderer>()->setEnabled(true);
                                         w.runFrames(1);
                                     }},
                             FarCase{"ItComesNearHiddenThenIsShown",
                                     [](SightWorld&, auto& load) { load.setActive(false); },
                                     [](SightWorld& w, auto& cart, auto& load, auto&) {
                                         cart.transform().setPosition(Vec3(0.4f, 1, 3));
                                         w.runFrames(1);
                                         load.setActive(true);
                                         w.runFrames(1);
                                     }},
                             FarCase{"TheFarPlaneIsPushedOut",
                                     [](SightWorld& w, auto& load) {
                                         // The far plane cuts the sight short too: with 1 m, Load
                                         // at 3 m is out of reach although it is within 5.
                                         w.find("Main Camera")->template get<engine::Camera>()->farClipPlane =
                                             1;
                                         // Brought near beforehand, so that the far plane alone
                                         // keeps it out when the row pushes it to 1000.
                                         load.transform().parent()->setPosition(Vec3(0.4f, 1, 3));
                                     },
                                     [](SightWorld& w, auto&, auto&, auto&) {
                                         w.find("Main Camera")->template get<engine::Camera>()->farClipPlane =
                                             1000;
                                         w.runFrames(1);
                                     }},
                             FarCase{
                                 "ACameraBesideItBecomesMain", nullptr,
                                 [](SightWorld& w, auto&, auto&, auto&) {
                                     auto eye = w.engine.createObject("Eye");
                                     eye->tag = "MainCamera";
                                     eye->transform().setPosition(Vec3(0, 1, 27));
                                     // Off in the same frame in which Eye gets its camera, leaving
                                     // Eye as the enabled one with the tag. From z = 27 Load is 3
                                     // m ahead without having moved.
                                     w.find("Main Camera")->template get<engine::Camera>()->setEnabled(false);
                                     eye->template add<engine::Camera>();
                                     w.runFrames(1);
                                 }},
                             FarCase{"AnotherFarOneIsDestroyedAsItComesNear", nullptr,
                                     [](SightWorld& w, auto& cart, auto&, auto&) {
                                         w.engine.destroy(*w.find("Twin"));
                                         // Lets the destruction take effect while Load is still
                                         // far, so its own far record must survive the loss of
                                         // Twin's.
                                         w.runFrames(1);
                                         cart.transform().setPosition(Vec3(0.4f, 1, 3));
                                         w.runFrames(1);
                                         EXPECT_EQ(w.said("Twin"), 0u);
                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });
