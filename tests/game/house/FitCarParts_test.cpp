// The car's parts as the player finds them: the take button at a part, the carried parts and screws
// fitted at the bonnet into the car's own flags, what the car then says when started, and the
// garage door's state as the front sensor reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "game/house/carFrontSensor.h"
#include "game/house/checkTheCar.h"
#include "game/house/fitCarParts.h"
#include "support/Fixture.h"

namespace {

// Each part lies at x = 10 * n along the line; the screws share one spot.
struct Spot {
    // Name of the scene object, which the tests later look up to see whether the part still lies
    // there.
    const char* name;
    // Handed to the carPart component as its kind. The take test expects "wheel" to be refused and
    // quoted in the log.
    const char* kind;
    // The part's trigger is 1.4 wide and the player's radius is 0.4, so they touch within about
    // 1.1 of x. Spots 10 apart therefore never bring two kinds in reach at once.
    float x;
};
// The six screws need names of their own because each is a separate object, though they share x =
// 60 and one kind.
const Spot kSpots[] = {{"Battery", "battery", 10}, {"Head", "topplock", 20}, {"Plug", "sparkplug", 30},
                       {"Fuel", "fuel", 40},       {"Key", "carkey", 50},    {"Screw1", "screw", 60},
                       {"Screw2", "screw", 60},    {"Screw3", "screw", 60},  {"Screw4", "screw", 60},
                       {"Screw5", "screw", 60},    {"Screw6", "screw", 60},  {"Odd", "wheel", 70}};

// Builds the scene text in three steps: a fixed head that leaves the objects array open, one entry
// per row of kSpots, and the closing brackets. A new part therefore needs just a new row in the
// table.
std::string fitCarPartsScene() {
    std::string s = R"({ "objects": [
  { "name": "GameController", "components": [
      { "type": "checkTheCar", "startButton": "@Canvas/Start", "forwardButton": "@Canvas/Forward",
        "reverseButton": "@Canvas/Reverse", "outOffCarButton": "@Canvas/Out", "engineStartSound": "@EngineStart",
        "engineOnSound": "@EngineOn", "canNotStartCarText": "@CannotStart", "needCarKeyText": "@NeedKey" },
      { "type": "fitCarParts", "car": "@GameController#checkTheCar", "batteryInPlace": "@InPlace/Battery",
        "topplockInPlace": "@InPlace/Head", "sparkplugInPlace": "@InPlace/Plug", "fuelInPlace": "@InPlace/Fuel",
        "screwsInPlace": "@InPlace/Screws", "fitSound": "@FitSound", "takeButton": "@Canvas/Take",
        "nothingToFitText": "@NothingToFit", "needTopplockText": "@NeedHead" } ] },
  { "name": "Player", "tag": "Player", "position": [-20, 1, 0], "components": [
      { "type": "CharacterController", "height": 2, "radius": 0.4 } ] },
  { "name": "Hunter", "position": [-40, 1, 0], "components": [
      { "type": "CapsuleCollider", "height": 2, "radius": 0.4 },
      { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Take", "active": false, "components": [ { "type": "Button", "onClick": [
          { "target": "@GameController#fitCarParts", "op": "takePart" } ] } ] },
      { "name": "Start", "active": false }, { "name": "Forward", "active": false },
      { "name": "Reverse", "active": false }, { "name": "Out" } ] },
  { "name": "InPlace", "children": [
      { "name": "Battery", "active": false }, { "name": "Head", "active": false }, { "name": "Plug", "active": false },
      { "name": "Fuel", "active": false }, { "name": "Screws", "active": false } ] },
  { "name": "FitSound", "active": false }, { "name": "EngineStart", "active": false },
  { "name": "EngineOn", "active": false }, { "name": "CannotStart", "active": false },
  { "name": "NeedKey", "active": false }, { "name": "NothingToFit", "active": false },
  { "name": "NeedHead", "active": false }, { "name": "Label", "active": false })";
    // Each entry brings its own leading comma, as the head ends after "Label" without one. The
    // first literal is wrapped in std::string because two plain character pointers can't be joined
    // with +.
    for (const Spot& p : kSpots)
        s += std::string(R"(,
  { "name": ")") +
             p.name + R"(", "layer": 2, "position": [)" + std::to_string(p.x) + R"(, 1, 0], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [1.4, 2, 1.4] },
      { "type": "carPart", "parts": "@GameController#fitCarParts", "kind": ")" +
             p.kind + R"(", "label": "@Label" } ] })";
    // Closes the array and the object that the head left open.
    return s + " ] }";
}

// A fresh world for each use, so no carried part or fitted flag passes from one case to the next.
// One frame runs after loading, before a test reads anything.
struct Garage {
    fixture::World w;
    Garage() {
        w.load(fitCarPartsScene());
        w.runFrames(1);
    }
    // Both components sit on GameController and are looked up anew on each call. Parts are first
    // counted in fitCarParts, and a fit moves them on into checkTheCar.
    checkTheCar& car() { return *w.find("GameController")->get<checkTheCar>(); }
    fitCarParts& parts() { return *w.find("GameController")->get<fitCarParts>(); }
    // True while the object can be found, which an inactive one can't. A part that was taken and
    // one that is merely hidden look the same here.
    bool shown(const char* name) { return static_cast<bool>(w.find(name)); }
    // Sets the position outright instead of walking, so spots in between aren't visited: going
    // from 10 to 60 doesn't pass the head at 20. The two frames let the triggers and the button
    // follow the move.
    void standAt(float x) {
        w.find("Player")->transform().setPosition(engine::Vec3(x, 1, 0));
        w.runFrames(2);
    }
    // Invokes the click handler directly, without a pointer. A button that isn't shown is a
    // failure, but ASSERT_TRUE leaves just this helper: the calling test goes on, so later checks
    // may fail as well.
    void press(const char* button) {
        auto b = w.find(std::string("Canvas/") + button);
        ASSERT_TRUE(b) << button << " is not shown";
        b->get<engine::Button>()->onClick.invoke();
        w.runFrames(1);
    }
    // Walks to each spot and presses take as often as is asked there.
    void takeAt(float x, int presses = 1) {
        standAt(x);
        // With presses = 0 the player still stands at the spot but takes nothing, which the "no
        // screws" case relies on.
        for (int i = 0; i < presses; ++i) press("Take");
    }
};

TEST(FitCarParts, TheTakeButtonShowsAtAPartAndTakesItAway) {
    Garage g;
    EXPECT_FALSE(g.shown("Canvas/Take"));
    // The hunter has a collider and a kinematic body, so it can touch the battery's trigger at x =
    // 10 while the player is still at -20.
    g.w.find("Hunter")->transform().setPosition(engine::Vec3(10, 1, 0));
    g.w.runFrames(2);
    EXPECT_FALSE(g.shown("Canvas/Take")) << "only the player's own steps bring a part in reach";
    g.standAt(10);
    EXPECT_TRUE(g.shown("Canvas/Take"));
    g.standAt(-20);
    EXPECT_FALSE(g.shown("Canvas/Take")) << "walking away takes nothing";
    EXPECT_TRUE(g.shown("Battery"));
    g.takeAt(10);
    EXPECT_FALSE(g.shown("Battery"));
    EXPECT_FALSE(g.shown("Canvas/Take"));
    EXPECT_TRUE(g.parts().haveBattery);
    EXPECT_FALSE(g.car().batteryOK) << "carried, not yet fitted";
    EXPECT_TRUE(g.shown("Label"));
    // A part taken while a name shows keeps its own name up its full time.
    g.w.runSeconds(2);
    // The battery's name has been up for 2 s when the head is taken. Another 1.2 s makes 3.2 s
    // since the battery, yet the label must still show; after 2 s more, 3.2 s since the head, it
    // must be gone. A hide left over from the first take would end the second name early.
    g.takeAt(20);
    g.w.runSeconds(1.2);
    EXPECT_TRUE(g.shown("Label"));
    g.w.runSeconds(2);
    EXPECT_FALSE(g.shown("Label"));
    // Six screws in one spot: one press each, the button stays until the last.
    g.standAt(60);
    // All six triggers overlap the player at once, so this checks that a press takes one screw and
    // not the whole heap. The button is checked before each press, since taking one screw must not
    // hide it while others are in reach.
    for (int n = 1; n <= 6; ++n) {
        ASSERT_TRUE(g.shown("Canvas/Take")) << n;
        g.press("Take");
        EXPECT_EQ(g.parts().screws, static_cast<float>(n));
    }
    EXPECT_FALSE(g.shown("Canvas/Take"));
    // The car has no use for a wheel: it stays, the button with it, and the log names the kind.
    g.takeAt(70);
    EXPECT_TRUE(g.shown("Odd"));
    EXPECT_TRUE(g.shown("Canvas/Take"));
    // Exactly one line also proves that the takes before it logged nothing. It's an ASSERT because
    // the next lines index the first entry.
    ASSERT_EQ(g.w.logs().size(), 1u);
    EXPECT_NE(g.w.logs()[0].find("\"wheel\""), std::string::npos) << g.w.logs()[0];
    EXPECT_NE(g.w.logs()[0].find("Odd"), std::string::npos) << g.w.logs()[0];
}

struct Found {
    const char* name;
    std::vector<float> spots;  // walked to, with one press per screw at the screws' spot
    // Number of presses at x = 60. It is kept apart from the spots so that a case can bring too
    // few screws.
    int screws;
    const char* said;  // what the car shows when started; empty when it starts
};

TEST(FitCarParts, TheCarStartsOnlyWithEveryPartSixScrewsAndTheKey) {
    // A case leaves out one thing at a time, except "nothing". That one lacks the key as well, yet
    // expects CannotStart: the key is asked for once the rest of the car is complete.
    const Found cases[] = {
        {"everything", {10, 20, 30, 40, 50}, 6, ""},
        {"no battery", {20, 30, 40, 50}, 6, "CannotStart"},
        {"no cylinder head", {10, 30, 40, 50}, 6, "CannotStart"},
        {"no spark plug", {10, 20, 40, 50}, 6, "CannotStart"},
        {"no fuel", {10, 20, 30, 50}, 6, "CannotStart"},
        {"five screws", {10, 20, 30, 40, 50}, 5, "CannotStart"},
        {"no screws", {10, 20, 30, 40, 50}, 0, "CannotStart"},
        {"no key", {10, 20, 30, 40}, 6, "NeedKey"},
        {"nothing", {}, 0, "CannotStart"},
    };
    for (const Found& c : cases) {
        SCOPED_TRACE(c.name);
        Garage g;
        for (float x : c.spots) g.takeAt(x);
        g.takeAt(60, c.screws);
        // One fit for everything carried, so the head and its screws must go on in the same call
        // whatever the order they were taken in.
        g.parts().fitParts();
        g.w.runFrames(1);
        g.car().startCar();
        g.w.runFrames(1);
        const bool starts = std::string(c.said).empty();
        EXPECT_EQ(g.car().engineOn, starts);
        // Both texts are compared in each case, so showing the wrong one, or both together, fails
        // too.
        EXPECT_EQ(g.shown("CannotStart"), std::string(c.said) == "CannotStart");
        EXPECT_EQ(g.shown("NeedKey"), std::string(c.said) == "NeedKey");
        // Screws reach the car only together with a head. "Five screws" expects 5 on the car,
        // while "no cylinder head" carries 6 and expects 0. Comparing floats exactly is fine here,
        // as the spots are the same literal 20.
        const bool head = std::find(c.spots.begin(), c.spots.end(), 20.0f) != c.spots.end();
        EXPECT_EQ(g.car().topplocksskruvar, head ? static_cast<float>(c.screws) : 0.0f);
    }
}

TEST(FitCarParts, TheFitShowsEachPartInPlaceAndScrewsWaitForTheCylinderHead) {
    Garage g;
    // Nothing is carried yet, so the fit must answer with the text alone and make no fitting
    // sound.
    g.parts().fitParts();
    EXPECT_TRUE(g.shown("NothingToFit"));
    EXPECT_FALSE(g.shown("FitSound"));
    g.w.runSeconds(3.2);
    EXPECT_FALSE(g.shown("NothingToFit"));

    g.takeAt(10);
    // Battery and screws without a head: the same fit puts the battery in and leaves all six
    // screws carried. The second fit then finds nothing but screws, which is when the missing head
    // is reported.
    g.takeAt(60, 6);
    g.parts().fitParts();
    EXPECT_TRUE(g.car().batteryOK);
    EXPECT_TRUE(g.shown("InPlace/Battery"));
    EXPECT_TRUE(g.shown("FitSound"));
    EXPECT_EQ(g.car().topplocksskruvar, 0.0f) << "no cylinder head to hold";
    EXPECT_EQ(g.parts().screws, 6.0f);
    EXPECT_FALSE(g.shown("InPlace/Screws"));
    g.parts().fitParts();
    EXPECT_TRUE(g.shown("NeedHead")) << "only screws carried, and nothing to screw them to";

    g.takeAt(20);
    g.parts().fitParts();
    EXPECT_TRUE(g.car().topplockOK);
    EXPECT_EQ(g.car().topplocksskruvar, 6.0f) << "the head and its screws in one go";
    // The screws are moved, not copied: the carried count falls from 6 to 0 as the car's rises
    // from 0 to 6.
    EXPECT_EQ(g.parts().screws, 0.0f);
    EXPECT_TRUE(g.shown("InPlace/Head"));
    EXPECT_TRUE(g.shown("InPlace/Screws"));
    EXPECT_FALSE(g.parts().haveTopplock || g.parts().haveBattery);
}

TEST(GarageDoorWatch, TheFrontSensorSeesTheDoorOpenOnlyWhileItsTagSaysOpen) {
    fixture::World w;
    w.load(R"({ "objects": [
      { "name": "Door", "tag": "innerdoorclosed", "components": [
          { "type": "garageDoorWatch", "door": "@Door", "frontSensor": "@Sensor#carFrontSensor" } ] },
      { "name": "Sensor", "components": [ { "type": "carFrontSensor", "garagedoorOpen": true } ] } ] })");
    auto door = w.find("Door");
    auto& sensor = *w.find("Sensor")->get<carFrontSensor>();
    // The order matters. The sensor starts out true, so the closed tag must actively clear it; the
    // open tag sets it and "Untagged" clears it again. The last two tags must not raise it, and
    // "innerdoorOpen" shows that the match is case-sensitive.
    for (const auto& [tag, open] :
         {std::pair{"innerdoorclosed", false}, std::pair{"innerdooropen", true}, std::pair{"Untagged", false},
          std::pair{"innerdoorlocked", false}, std::pair{"innerdoorOpen", false}}) {
        door->tag = tag;
        w.runFrames(1);
        EXPECT_EQ(sensor.garagedoorOpen, open) << tag;
    }
}

}  // namespace
