// The dynamite's countdown, its removal, the blast that throws bodies, the hand grenade, the gas
// can and the laser trip beam.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/house/LaserShot.h"
#include "game/house/dynamiteTimer.h"
#include "game/house/explode.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kExplosivesAssets = R"({ "sounds": { "pip": { "length": 0.2 } } })";

// std::to_string writes 5 as 5.000000, which is still a valid JSON number. The blast starts
// inactive and the stick active, so the explosion shows as the two changing places.
std::string dynamiteScene(float startTime) {
    return R"({ "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "Countdown", "components": [ { "type": "Text" } ] } ] },
      { "name": "Bomb", "tag": "dynamite", "components": [
          { "type": "AudioSource", "playOnAwake": false },
          { "type": "dynamiteTimer", "countdownText": "@Canvas/Countdown#Text", "startTime": )" +
           std::to_string(startTime) +
           R"(, "Dynamite": "@Bomb/Stick", "Explosion": "@Bomb/Blast", "pipLjud": "pip" } ],
        "children": [ { "name": "Stick" }, { "name": "Blast", "active": false } ] } ] })";
}

struct Bomb {
    fixture::World w;
    explicit Bomb(float startTime) {
        w.put("assets.json", kExplosivesAssets);
        w.load(dynamiteScene(startTime));
    }
    dynamiteTimer& timer() { return *w.find("Bomb")->get<dynamiteTimer>(); }
    // Counts the starts of the sound over the whole run so far, not how many are sounding now.
    int beeps() const { return static_cast<int>(w.engine.trace().of("sound", "pip").size()); }
    // Goes through the bomb's transform because that also reaches an inactive child, which a
    // lookup by name from the world would miss.
    bool shown(const char* part) { return w.find("Bomb")->transform().find(part)->gameObject().activeSelf(); }
    std::string text() { return w.find("Canvas/Countdown")->get<engine::Text>()->text(); }
};

TEST(Dynamite, ItBeepsOnceASecondAndGoesOffWithOneSecondLeft) {
    const struct {
        float startTime;
        int beeps;
    } cases[] = {{5, 5}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startTime);
        Bomb b(c.startTime);
        // For a start of 5 this runs 3.95 s, leaving 1.05 s, with four beeps so far. The next 0.1
        // s crosses the one-second mark, which brings the fifth beep and the blast. For a start of
        // 3 the same steps fall at 1.95 s and 2.05 s.
        b.w.runSeconds(c.startTime - 1.05f);
        EXPECT_TRUE(b.shown("Stick"));
        EXPECT_FALSE(b.shown("Blast"));
        EXPECT_EQ(b.beeps(), c.beeps - 1);
        b.w.runSeconds(0.1);
        EXPECT_FALSE(b.shown("Stick"));
        EXPECT_TRUE(b.shown("Blast"));
        EXPECT_EQ(b.beeps(), c.beeps) << "the last one at the explosion";
        EXPECT_EQ(b.w.find("Bomb")->tag, "Untagged");
        EXPECT_FALSE(b.timer().updateTime);
        // About 0.95 s was left when it went off, so the zero is written by the explosion and not
        // reached by counting down.
        EXPECT_EQ(b.timer().currentTime, 0.0f);
        EXPECT_EQ(b.text(), "0");
        // Three more seconds would be enough for further beeps if the countdown still ran.
        b.w.runSeconds(3);
        EXPECT_EQ(b.beeps(), c.beeps);
    }
}

TEST(Dynamite, TheCountdownShowsTheWholeSecondsLeft) {
    Bomb b(5);
    const struct {
        double at;
        // The checks fall at 0.3, 1.3, 2.3 and 3.3 s, with 4.7, 3.7, 2.7 and 1.7 s left, so the
        // number is rounded down. They stop short of 4 s, when the bomb would go off and the text
        // would read 0.
        const char* shows;
    } steps[] = {{0.3, "4"}, {1.0, "3"}, {1.0, "2"}, {1.0, "1"}};  // 4.7 s left reads 4
    for (const auto& s : steps) {
        b.w.runSeconds(s.at);
        EXPECT_EQ(b.text(), s.shows);
    }
}

TEST(Dynamite, TheDynamiteIsTakenAwayAfterItsTime) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "Stick" },
      { "name": "Remover", "components": [ { "type": "destroyDynamite", "timer": 2, "dynamite": "@Stick" } ] } ] })");
    // The reference turns false once the object is destroyed, so it can be tested directly. The
    // timer sits on another object and does not depend on the stick.
    auto stick = w.find("Stick");
    // The two runs end at 1.9 s and 2.1 s, one on either side of the 2 s timer.
    w.runSeconds(1.9);
    EXPECT_TRUE(stick);
    w.runSeconds(0.2);
    EXPECT_FALSE(stick);
}

// A blast over a floor with a crate near it and one out of its reach.
constexpr const char* kBlastScene = R"({ "objects": [
  { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] },
  { "name": "Near", "position": [2, 0.5, 0], "components": [
      { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "BoxCollider", "center": [0, 0.2, 0], "size": [0.5, 0.5, 0.5] },
      { "type": "Rigidbody", "mass": 1 } ] },
  { "name": "Far", "position": [8, 0.5, 0], "components": [
      { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 1 } ] },
  { "name": "Blast", "active": false, "position": [0, 0.5, 0], "components": [
      { "type": "explosionForce", "radius": 5, "power": 200 } ] }
] })";

// Walks through the engine's whole object list because the blast starts inactive and a lookup by
// name would not return it.
void showBlast(fixture::World& w) {
    for (const auto& o : w.engine.objects())
        if (o->name == "Blast") o->setActive(true);
}

TEST(ExplosionForce, TheBlastThrowsTheBodiesInReachOnceWhenItFirstAppears) {
    fixture::World w;
    w.load(kBlastScene);
    // Gives the crates time to come to rest on the floor, so the speed measured below comes from
    // the blast.
    w.runSeconds(0.5);
    auto blast = w.find("Blast");
    ASSERT_FALSE(blast);
    auto near = w.find("Near")->get<engine::Rigidbody>();
    showBlast(w);
    // Two short steps are enough for the push to show and too few for the crate to land or slide
    // to a stop.
    w.runFrames(2, 0.02f);
    const engine::Vec3 v = near->velocity;
    EXPECT_GT(v.x, 0.5f) << "away from the blast";
    EXPECT_GT(v.y, v.x) << "and more up than away: it is thrown from below its centre";
    // The far crate's nearest face is at x = 7.5, while the blast's radius of 5 ends well before
    // it.
    EXPECT_NEAR(w.find("Far")->get<engine::Rigidbody>()->velocity.x, 0.0f, 1e-3f) << "out of its reach";
    // Once per blast, however often it is shown again.
    w.runSeconds(3);
    // The resting place after the throw is the reference: a second push of the same strength would
    // move the crate by much more than the 0.05 allowed.
    const engine::Vec3 settled = w.find("Near")->transform().position();
    w.find("Blast")->setActive(false);
    showBlast(w);
    w.runSeconds(1);
    EXPECT_NEAR(engine::math::distance(w.find("Near")->transform().position(), settled), 0.0f, 0.05f);
}

// Two colliders of one body take one push: the same blast with one collider less pushes as far.
TEST(ExplosionForce, ABodyIsThrownOnceHoweverManyOfItsCollidersAreInReach) {
    fixture::World single;
    std::string scene = kBlastScene;
    // This text must match the scene's own character for character. If it were not found, replace
    // would be given npos and throw std::out_of_range. The trailing comma belongs to it, so that
    // the component list stays valid JSON once it is cut out.
    const std::string extra = R"({ "type": "BoxCollider", "center": [0, 0.2, 0], "size": [0.5, 0.5, 0.5] },)";
    single.load(scene.replace(scene.find(extra), extra.size(), ""));
    fixture::World both;
    // The constant itself is unchanged, so this world keeps both colliders. The second one tops
    // out at 0.45 above the crate's centre, inside the larger box's 0.5, and the mass is fixed at
    // 1, so the shape and weight that the blast meets are alike.
    both.load(kBlastScene);
    for (auto* w : {&single, &both}) {
        showBlast(*w);
        w->runFrames(2, 0.02f);
    }
    EXPECT_NEAR(single.find("Near")->get<engine::Rigidbody>()->velocity.x,
                both.find("Near")->get<engine::Rigidbody>()->velocity.x, 1e-3f);
}

TEST(HandGrenade, ItGoesOffAfterItsFuseAndLeavesANoiseForTheOldWoman) {
    fixture::World w;
    // The template has to exist under this name for "$HexinaNoise" to be spawned; the copy then
    // appears in the scene with "(Clone)" added to its name.
    w.put("templates/HexinaNoise.json", R"({ "name": "HexinaNoise" })");
    w.load(R"({ "objects": [
      { "name": "Grenade", "position": [3, 1, 4], "components": [ { "type": "Renderer" },
          { "type": "explodeHandgranat", "explosion": "@Grenade/Blast", "parent": "@Grenade",
            "hexinaHearSound": "$HexinaNoise", "time": 2 } ],
        "children": [ { "name": "Blast", "active": false } ] } ] })");
    w.runSeconds(1.9);
    EXPECT_FALSE(w.find("Grenade/Blast"));
    EXPECT_FALSE(w.find("HexinaNoise(Clone)"));
    w.runSeconds(0.2);
    EXPECT_TRUE(w.find("Grenade/Blast"));
    // Only the model is hidden. The blast is a child of the grenade, so switching off the whole
    // grenade would hide the blast with it.
    EXPECT_FALSE(w.find("Grenade")->get<engine::Renderer>()->enabled());
    auto noise = w.find("HexinaNoise(Clone)");
    ASSERT_TRUE(noise);
    // The noise is placed exactly where the grenade lay, not at the origin or at the template's
    // own position.
    EXPECT_EQ(noise->transform().position(), engine::Vec3(3, 1, 4));
}

TEST(GasCan, ItsExplosionShowsAndTheCanGoes) {
    fixture::World w;
    w.load(R"({ "objects": [
      { "name": "Can", "components": [ { "type": "Renderer" },
          { "type": "explode", "explosion": "@Can/Blast", "parent": "@Can" } ],
        "children": [ { "name": "Blast", "active": false } ] } ] })");
    // Called directly and checked without running a frame, so the can has no fuse and both changes
    // happen inside the call.
    w.find("Can")->get<explode>()->explodeNow();
    EXPECT_TRUE(w.find("Can/Blast"));
    EXPECT_FALSE(w.find("Can")->get<engine::Renderer>()->enabled());
    EXPECT_TRUE(w.find("Can")->activeSelf()) << "only its model goes";
}

// --- the laser -----------------------------------------------------------------------------

std::string laserScene(const std::string& tag, const std::string& name) {
    // The beam starts at height 1 and looks along z, with the target's centre at z = 6 in its
    // path. Both line points begin at zero, so other values come from the laser. Tag and name are
    // pasted in as they are and must not need JSON escaping.
    return R"({ "objects": [
      { "name": "Beam", "position": [0, 1, 0], "components": [
          { "type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 0]] },
          { "type": "laser", "Laser": "@Beam/Glow", "Explosion": "@Blast" } ],
        "children": [ { "name": "Glow" } ] },
      { "name": "Blast", "active": false },
      { "name": ")" +
           name + R"(", "tag": ")" + tag + R"(", "position": [0, 1, 6],
        "components": [ { "type": "BoxCollider", "size": [1, 1, 1] } ] } ] })";
}

TEST(Laser, OnlyPeopleAndTheListedBodyPartsSetItOff) {
    // A target counts either by its tag or, when untagged, by the name of a body part. "spine2"
    // beside "spine1" shows that a name must match as a whole and that a shared beginning is not
    // enough.
    const struct {
        const char* tag;
        const char* name;
        bool setsOff;
    } cases[] = {
        {"Player", "Capsule", true},     {"hexina", "Body", true},    {"granpa", "Body", true},
        {"bob", "Body", true},           {"buck", "Body", true},      {"Untagged", "spine1", true},
        {"Untagged", "hip.R", true},     {"Untagged", "hip.L", true}, {"Untagged", "forearm.R", true},
        {"Untagged", "forearm.L", true}, {"Untagged", "head", true},  {"Untagged", "shin.R", true},
        {"Untagged", "shin.L", true},    {"Untagged", "Wall", false}, {"floor", "Head", false},
        {"Untagged", "spine2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.name);
        fixture::World w;
        w.load(laserScene(c.tag, c.name));
        w.runFrames(2);
        auto lr = w.find("Beam")->get<engine::LineRenderer>();
        // The line's points are in world space: the first is the beam's own position, not the
        // local zero it was loaded with.
        EXPECT_EQ(lr->getPosition(0), engine::Vec3(0, 1, 0));
        // The target's centre is at 6 and half its depth is 0.5, so its front face is at 5.5. The
        // line stops there for harmless targets too.
        EXPECT_NEAR(lr->getPosition(1).z, 5.5f, 1e-3f) << "the beam ends where it meets something";
        EXPECT_EQ(static_cast<bool>(w.find("Blast")), c.setsOff);
        EXPECT_EQ(!w.find("Beam/Glow"), c.setsOff);
        EXPECT_TRUE(w.logs().empty());
    }
}

TEST(Laser, ABeamThatMeetsNothingIsDrawnFiftyAhead) {
    fixture::World w;
    w.load(laserScene("Untagged", "Wall"));
    // Moved before the first frame, so the beam, which runs at height 1, has not met the wall when
    // the line is first drawn.
    w.find("Wall")->transform().setPosition({0, 50, 6});
    w.runFrames(2);
    EXPECT_NEAR(w.find("Beam")->get<engine::LineRenderer>()->getPosition(1).z, 50.0f, 1e-3f);
    EXPECT_FALSE(w.find("Blast"));
}

TEST(Laser, TheSceneCanSetOffTheLaserShot) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "Glow" }, { "name": "Blast", "active": false },
      { "name": "Trip", "components": [ { "type": "LaserShot", "Laser": "@Glow", "Explosion": "@Blast" } ] } ] })");
    // No beam or target is involved: the method alone shows the explosion and hides the laser.
    w.find("Trip")->get<LaserShot>()->laserGetShot();
    EXPECT_TRUE(w.find("Blast"));
    EXPECT_FALSE(w.find("Glow"));
}

}  // namespace
