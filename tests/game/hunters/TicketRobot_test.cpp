// The ticket robot: who raises the alarm and who has his ticket inspected, the alarm's calls, the
// station floor it keeps to, the door activation and the hits that destroy it; and its eyes.
#include <gtest/gtest.h>

#include "CreatureScene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/OutlineEffect.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/house/OpenCloseTrainDoors.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/TicketRobotEyes.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/player/FPSControllerNEW.h"

namespace {

using namespace creatures_test;
using engine::Vec3;

// The tests build a small scene from JSON text, run the engine on it for frames or seconds, then
// read the robot's public fields and the scene's objects to see what its script did. RobotWorld
// supplies the scene, and cases that must not affect each other get a world of their own. Sight is
// faked by setting SeePlayer, since the eyes component starts disabled; the last test alone
// enables it. Where the alarm calls or the eyes are tested by themselves, the robot's script is
// switched off first, so that it can't change the flags under test.
const char* kRobot = R"(
  { "name": "GuardPos", "position": [0, 0, 0] },
  { "name": "ActiPos", "position": [-6, 0, 0] },
  { "name": "ActiCam", "position": [-6, 1, -5] },
  { "name": "ActivateDoors" },
  { "name": "Carve" },
  { "name": "DoorButton", "tag": "trainpairclosed" },
  { "name": "Doors1", "components": [
      { "type": "Animation", "playAutomatically": false, "clips": ["TrainPairOpen", "TrainPairClose"] },
      { "type": "OpenCloseTrainDoors", "doorButton": "@DoorButton" } ] },
  { "name": "Doors2", "components": [
      { "type": "Animation", "playAutomatically": false, "clips": ["TrainPairOpen2"] } ] },
  { "name": "Player", "tag": "Player", "position": [3.4, 0, 0], "components": [
      { "type": "BoxCollider", "center": [0, 1, 0], "size": [0.6, 2, 0.6] },
      { "type": "FPSControllerNEW", "enabled": false } ] },
  { "name": "HexinaParent", "children": [
      { "name": "Hexina", "components": [ { "type": "EnemyAIHexina", "enabled": false } ] } ] },
  { "name": "Robot", "position": [0, 0, 0], "components": [
      { "type": "NavMeshAgent", "speed": 3.5 },
      { "type": "TicketRobotScript", "player": "@Player", "guardPos": "@GuardPos", "actiDoorsPos": "@ActiPos",
        "actiDoorsCam": "@ActiCam", "hexina": "@HexinaParent", "checkGround": "@Robot/CheckGround",
        "noiceObj": "$Noise", "dropPoint": "@Robot/DropPoint", "alarmSound": "@Robot/Alarm",
        "robotSound": "@Robot/Roll", "checkTicketSound": "@Robot/Check", "ticketPic": "@TicketPic",
        "smoke1": "@Robot/Smoke1", "smoke2": "@Robot/Smoke2", "smoke3": "@Robot/Smoke3",
        "RobotHead": "@Robot/Head", "RobotHeadLamp": "@Robot/Head/Lamp", "Eye1": "@Robot/Head/Eye1",
        "Eye2": "@Robot/Head/Eye2", "trainDoors1": "@Doors1", "trainDoors2": "@Doors2",
        "tempCarveInTrain": "@Carve", "doorActivator": "@Robot/Activator", "doorActivatorTrain": "@ActivateDoors",
        "doorActivatorNoice": "@Robot/Activator/Noice" } ],
    "children": [
      { "name": "CheckGround", "position": [0, 0.5, 0] },
      { "name": "DropPoint", "position": [0, 1, 1] },
      { "name": "Alarm", "active": false }, { "name": "Roll", "active": false }, { "name": "Check", "active": false },
      { "name": "Smoke1", "active": false }, { "name": "Smoke2", "active": false }, { "name": "Smoke3", "active": false },
      { "name": "Head", "position": [0, 1.4, 0], "components": [
          { "type": "Animation", "clip": "RobotHeadSpin", "clips": ["RobotHeadSpin", "RobotHeadBlow"] },
          { "type": "TicketRobotEyes", "Robot": "@Robot", "Eye1": "@Robot/Head/Eye1", "Eye2": "@Robot/Head/Eye2",
            "Pause": 1, "enabled": false } ],
        "children": [ { "name": "Eye1" }, { "name": "Eye2" }, { "name": "Lamp" } ] },
      { "name": "Activator", "position": [0, 1, -0.5], "components": [
          { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] }, { "type": "Rigidbody", "isKinematic": true },
          { "type": "OutlineEffect", "enabled": false } ],
        "children": [ { "name": "Noice", "active": false } ] } ] },
  { "name": "TicketPic" },
  { "name": "Slab", "active": false, "layer": 8, "components": [
      { "type": "BoxCollider", "isTrigger": true, "center": [0, 0.15, 0], "size": [1, 0.3, 1] } ] }
)";

struct RobotWorld : fixture::World {
    // The noise template and the clip table are put in place before load, because the scene refers
    // to both: "$Noise" and the clip names of the Animation components.
    RobotWorld() {
        put("templates/Noise.json", R"({ "name": "Noise" })");
        // The door clips last 0.5 s and end by themselves, while the head's spin loops until
        // another clip takes over.
        put("assets.json",
            R"({ "clips": { "TrainPairOpen": { "length": 0.5 }, "TrainPairClose": { "length": 0.5 },
                                            "TrainPairOpen2": { "length": 0.5 },
                                            "RobotHeadSpin": { "length": 2, "wrap": "loop" },
                                            "RobotHeadBlow": { "length": 1 } } })");
        // kRobot is a bare run of objects without outer brackets or a closing comma, so it must
        // come last in this join. The gravel test stands the robot at x = 12 and its post at x =
        // 0, and needs the two on different floors.
        load(sceneOf(floorAt("Subway_Station", 0, 0, 20, 20, "Untagged") + "," +
                     floorAt("Gravel", 15, 0, 10, 20, "grus") + "," + kRobot));
    }
    TicketRobotScript& robot() { return *find("Robot")->get<TicketRobotScript>(); }
    engine::NavMeshAgent& agent() { return *find("Robot")->get<engine::NavMeshAgent>(); }
    // Counts the noise clones in the scene. The number works as a running total because the
    // template is a bare name, with no component that would remove a clone.
    int noises() const {
        int n = 0;
        for (const auto& o : engine.objects())
            if (o->name == "Noise(Clone)") ++n;
        return n;
    }
};

struct TicketRobotSightCase {
    // The first two flags are set up on the world and the last two are expected after the
    // sighting. The alarm flag is also the value expected of callThem.
    const char* name;
    bool noTicket, held;
    bool alarm, inspected;
};

TEST(TicketRobot, ASeenPlayerAtThreePointFourIsAlarmedOrInspectedUnlessHeld) {
    // Being held outranks the ticket: both held rows expect neither an alarm nor an inspection,
    // whatever noTicket says.
    const TicketRobotSightCase cases[] = {
        {"no ticket", true, false, true, false},
        {"with ticket", false, false, false, true},
        {"held, no ticket", true, true, false, false},
        {"held, with ticket", false, true, false, false},
    };
    for (const auto& c : cases) {
        RobotWorld w;
        w.robot().noTicket = c.noTicket;
        w.find("Player")->get<FPSControllerNEW>()->playerCaught = c.held;
        w.runFrames(2);  // the ground ray finds the station floor
        // With the eyes disabled, nothing but the test sets the sighting, so one frame is enough
        // to see the script's answer to it.
        w.robot().SeePlayer = true;
        w.runFrames(1);
        EXPECT_EQ(w.robot().alarm, c.alarm) << c.name;
        EXPECT_EQ(w.robot().playerOK, c.inspected) << c.name;
        // The run of calls starts in the same frame as the alarm, so the two flags must agree
        // here.
        EXPECT_EQ(w.robot().callThem, c.alarm) << c.name;
    }
}

TEST(TicketRobot, TheAlarmCallsEveryFourSecondsAndRunsOnceAtATime) {
    RobotWorld w;
    auto& r = w.robot();
    r.setEnabled(false);  // the alarm alone, without the chase that would clear it
    r.alarm = true;
    r.startRoutine(r.setAlarm());
    r.startRoutine(r.setAlarm());  // ends at once: a run is on
    // The seconds are steps, not times of day: the checks fall at 1.9, 2.1, 6.1, 10.1, 14.1, 16.1
    // and 20.1 s. The fifth call comes within 2 s of the check at 14.1 s, not 4, which fits a
    // round of four calls that starts over with its 2 s wait.
    const std::pair<double, int> timeline[] = {{1.9, 0}, {0.2, 1}, {4, 2}, {4, 3}, {4, 4}, {2, 5}, {4, 6}};
    for (const auto& [seconds, calls] : timeline) {
        w.runSeconds(seconds);
        // Had the second start made a run of its own, the check at 2.1 s would find two noises and
        // not one.
        EXPECT_EQ(w.noises(), calls) << "at " << w.engine.time().time();
    }
    EXPECT_TRUE(at(w, "Robot/Alarm").activeSelf());
}

TEST(TicketRobot, ACallIsSkippedAtThePostGoingBackWhileAHunterHoldsThePlayerAndAfterDeath) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // world it changes as its argument.
        void (*set)(RobotWorld&);
    } cases[] = {
        {"at the post", [](RobotWorld& w) { w.robot().inTheNest = true; }},
        {"going back", [](RobotWorld& w) { w.robot().goingBack = true; }},
        {"hunter holds him",
         [](RobotWorld& w) { w.find("Hexina")->get<EnemyAIHexina>()->playerGetCaught = true; }},
        {"dead", [](RobotWorld& w) { w.robot().RobotDead = true; }},
    };
    for (const auto& c : cases) {
        RobotWorld w;
        auto& r = w.robot();
        r.setEnabled(false);
        r.alarm = true;
        c.set(w);
        r.startRoutine(r.setAlarm());
        // By the timeline of the test before, calls would fall at about 2, 6, 10 and 14 s, so 15 s
        // covers four chances to call.
        w.runSeconds(15);
        EXPECT_EQ(w.noises(), 0) << c.name;
        EXPECT_TRUE(r.callThem) << c.name << ": the run goes on";
    }
}

TEST(TicketRobot, OffTheStationFloorItStandsFiveSecondsThenGoesBackThoughItSeesHim) {
    RobotWorld w;
    auto& r = w.robot();
    w.find("Robot")->transform().setPosition({12, 0, 0});  // on the gravel, the post on the station
    // The agent is moved along with the transform, so that it steers from the new place and not
    // from where it was loaded.
    w.agent().warp({12, 0, 0});
    w.find("Player")->transform().setPosition({15, 0, 0});
    // The sighting stays set throughout, so going home has to win over a player only 3 m away.
    r.SeePlayer = true;
    // The checks at 4.9 and 5.1 s close in on the five seconds from both sides.
    w.runSeconds(4.9);
    EXPECT_FALSE(r.goingBack);
    EXPECT_EQ(w.agent().speed, 0.0f);
    EXPECT_NEAR(w.find("Robot")->transform().position().x, 12.0f, 0.05f) << "it stands";
    w.runSeconds(0.2);
    EXPECT_TRUE(r.goingBack);
    EXPECT_EQ(w.agent().speed, 3.5f);
    // The way home is 12 m, about 3.4 s at 3.5 m/s, so 6 s leaves room for starting and braking.
    w.runSeconds(6);
    EXPECT_FALSE(r.goingBack) << "home";
    EXPECT_LT(engine::math::distance(w.find("Robot")->transform().position(), Vec3(0)), 0.5f);
    EXPECT_EQ(w.agent().speed, 0.0f);
}

TEST(TicketRobot, AnInspectedTicketOpensTheTrainAndTheRobotNeverChasesAgain) {
    RobotWorld w;
    auto& r = w.robot();
    r.noTicket = false;
    w.runFrames(2);
    r.SeePlayer = true;
    w.runFrames(1);
    ASSERT_TRUE(r.playerOK);
    // The lookup by at reaches inactive objects too, which is what lets the test ask an eye that
    // has been switched off.
    EXPECT_FALSE(at(w, "Robot/Head/Eye1").activeSelf());
    EXPECT_FALSE(at(w, "Robot/Head").get<TicketRobotEyes>()->enabled());
    w.runSeconds(1.9);
    EXPECT_TRUE(at(w, "TicketPic").activeSelf()) << "2 s before it sets off";
    w.runSeconds(0.2);
    EXPECT_FALSE(at(w, "TicketPic").activeSelf());
    EXPECT_TRUE(at(w, "Robot/Check").activeSelf());
    // Stays negative until arrival, so the assertion after the loop can tell a robot that never
    // got there.
    double arrived = -1;
    // The frame limit makes a robot that never opens the doors fail the assertions below instead
    // of looping forever.
    for (int f = 0; f < 1200 && !r.AfterDoorsActivated; ++f) {
        w.runFrames(1);
        // waitTimer first rises above zero at the activation point; the test on arrived keeps that
        // first moment and ignores later frames.
        if (arrived < 0 && r.waitTimer > 0) arrived = w.engine.time().time();
    }
    ASSERT_GT(arrived, 0) << "it reaches the activation point";
    ASSERT_TRUE(r.AfterDoorsActivated);
    EXPECT_NEAR(w.engine.time().time() - arrived, 4.0, 0.05) << "4 s there";
    EXPECT_TRUE(w.find("Doors2")->get<engine::Animation>()->isPlaying("TrainPairOpen2"));
    // The scene holds only "ActivateDoors", so this name can be found only once the activation has
    // brought it about.
    EXPECT_TRUE(w.find("ActivateDoorsOK"));
    EXPECT_FALSE(w.find("Carve"));
    EXPECT_TRUE(w.find("Doors1")->get<OpenCloseTrainDoors>()->hexina_granpaCanOpen);
    w.runSeconds(4);
    EXPECT_TRUE(r.inTheNest);
    EXPECT_FALSE(at(w, "Robot/Roll").activeSelf());

    // At 2 m he is nearer than the 3.4 m at which the first test's robot reacts, yet the sighting
    // must now change nothing.
    w.find("Player")->transform().setPosition({2, 0, 0});
    r.SeePlayer = true;
    w.runSeconds(1);
    EXPECT_FALSE(r.alarm);
    EXPECT_FALSE(r.callThem);
    EXPECT_LT(engine::math::distance(w.find("Robot")->transform().position(), Vec3(0)), 0.5f) << "stays home";
}

// The frame that takes the ticket may find something else than the floor under the robot (a zone
// round the feet, a hunter's touch): that stops it, and no later frame looks at the ground again.
TEST(TicketRobot, ATicketTakenOverSomethingElseThanTheFloorStillOpensTheTrainUnlessShotMeanwhile) {
    for (const bool shot : {false, true}) {
        RobotWorld w;
        auto& r = w.robot();
        r.noTicket = false;
        w.runFrames(2);
        // The slab fills heights 0 to 0.3 and CheckGround sits at 0.5, so a ray going down meets
        // the slab before the floor at 0. It is woken only after two frames on the plain floor, so
        // that the ticket frame is the first to meet it.
        at(w, "Slab").setActive(true);
        r.SeePlayer = true;
        w.runFrames(1);
        ASSERT_TRUE(r.playerOK) << shot;
        EXPECT_FALSE(r.okGround) << "the ray met the slab";
        EXPECT_EQ(w.agent().speed, 0.0f);
        const Vec3 stopped = w.find("Robot")->transform().position();
        // Three hits are what destroys the robot, here while it still waits with the ticket.
        if (shot)
            for (int hit = 0; hit < 3; ++hit) r.RobotGetShot();
        // The unshot robot needs about 2 s of waiting, 1.7 s for 6 m at 3.5 m/s and 4 s at the
        // doors, some 7.7 s in all.
        w.runSeconds(8);
        EXPECT_EQ(r.AfterDoorsActivated, !shot) << shot;
        if (shot) {
            EXPECT_EQ(w.agent().speed, 0.0f) << "a destroyed robot rolls nowhere";
            EXPECT_LT(engine::math::distance(w.find("Robot")->transform().position(), stopped), 0.01f);
        }
    }
}

TEST(TicketRobot, ThreeHitsDestroyItAndDropTheActivatorAndTheFourthDoesNothing) {
    struct Expect {
        bool smoke1, smoke2, smoke3, dead;
    };
    // One row for each hit. A new smoke replaces the one before, and the fourth row repeats the
    // third because a dead robot takes no more damage.
    const Expect after[] = {{true, false, false, false},
                            {false, true, false, false},
                            {false, false, true, true},
                            {false, false, true, true}};
    // The hits add up, so all four go to the same world.
    RobotWorld w;
    auto& r = w.robot();
    w.runFrames(1);
    for (int hit = 1; hit <= 4; ++hit) {
        r.RobotGetShot();
        const Expect& e = after[hit - 1];
        EXPECT_EQ(at(w, "Robot/Smoke1").activeSelf(), e.smoke1) << "hit " << hit;
        EXPECT_EQ(at(w, "Robot/Smoke2").activeSelf(), e.smoke2) << "hit " << hit;
        EXPECT_EQ(at(w, "Robot/Smoke3").activeSelf(), e.smoke3) << "hit " << hit;
        EXPECT_EQ(r.RobotDead, e.dead) << "hit " << hit;
    }
    // Looked up by its bare name, since the drop takes it out from under the robot and the old
    // path no longer leads to it.
    auto activator = w.engine.find("Activator");
    ASSERT_TRUE(activator);
    EXPECT_EQ(activator->transform().parent(), nullptr);
    EXPECT_EQ(activator->tag, "dooractivator");
    EXPECT_TRUE(activator->get<engine::OutlineEffect>()->enabled());
    // No longer kinematic, the body is moved by physics and can fall.
    EXPECT_FALSE(activator->get<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(at(w, "Activator/Noice").activeSelf());
    EXPECT_TRUE(w.find("Robot/Head")->get<engine::Animation>()->isPlaying("RobotHeadBlow"));
    EXPECT_FALSE(at(w, "Robot/Head/Eye2").activeSelf());
    EXPECT_EQ(w.agent().speed, 0.0f);
    creatures_test::expectNoLogs(w);
}

TEST(TicketRobotEyes, OnlyTheSecondEyeStartsTheSightingOver) {
    for (bool secondSees : {false, true}) {
        RobotWorld w;
        w.robot().setEnabled(false);
        w.find("Robot/Head")->get<TicketRobotEyes>()->setEnabled(true);
        // A turn of 90 degrees about y points the forward axis along +x, where the player stands;
        // -90 points it the opposite way.
        w.find("Robot/Head/Eye1")->transform().setEulerAngles({0, 90, 0});  // at the player, east
        w.find("Robot/Head/Eye2")->transform().setEulerAngles({0, secondSees ? 90.0f : -90.0f, 0});
        // His collider's centre is 1 above his feet, so at 0.4 it lies at 1.4, level with the
        // robot's head.
        w.find("Player")->transform().setPosition({3.4f, 0.4f, 0});
        int dropped = 0;
        for (int f = 0; f < 200; ++f) {
            w.runFrames(1);
            // The first frame is left out, as the sighting may not have been made yet; from then
            // on each frame without it counts.
            if (f > 0 && !w.robot().SeePlayer) ++dropped;
        }
        EXPECT_EQ(dropped > 0, !secondSees) << (secondSees ? "both eyes" : "the first eye alone");
    }
}

}  // namespace
