// The train doors: the pairs publish their state on their door buttons and let the hunters walk
// them open only once activated; the single door keeps its own tag and opens for a hunter always.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/content/Json.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/OpenCloseTrainDoor3.h"
#include "game/house/OpenCloseTrainDoors.h"
#include "game/house/OpenCloseTrainDoors2.h"
#include "support/Fixture.h"

using engine::Json;

namespace {

// The clips last 0.5 s, longer than the 0.3 s and 0.2 s after which the doors set their new tags,
// so a tag changes while its clip is still running.
constexpr const char* kTrainDoorsAssets = R"({
  "clips": { "TrainPairOpen": {"length": 0.5}, "TrainPairClose": {"length": 0.5},
             "TrainPairOpen2": {"length": 0.5}, "TrainPairClose2": {"length": 0.5},
             "TrainDoorOpen": {"length": 0.5}, "TrainDoorClose": {"length": 0.5} },
  "sounds": { "open": {"length": 0.4}, "close": {"length": 0.4} }
})";

// One leaf with its foot at y = 0 (centre 1.25, height 2.5). The obstacle is a component of its
// own beside the collider, so it can be switched off by itself.
Json leaf(const std::string& name, float x) {
    return {{"name", name},
            {"position", {x, 1.25, 0}},
            {"components",
             {{{"type", "BoxCollider"}, {"size", {1, 2.5, 0.1}}},
              {{"type", "NavMeshObstacle"}, {"shape", "box"}, {"size", {1, 2.5, 0.3}}}}}};
}

// n picks the names: 1 gives clips without a suffix but leaves called Subway1_DoorL and
// Subway1_DoorR, 2 gives TrainPairOpen2 and Subway2_DoorL. The pair gets no tag itself, as its
// state goes on the button.
Json pair(const std::string& name, const std::string& type, const std::string& button, float x, int n,
          bool withLeaves) {
    const std::string suffix = n == 1 ? "" : "2";
    Json p = {
        {"name", name},
        {"position", {x, 0, 0}},
        {"components",
         {{{"type", "Animation"},
           {"playAutomatically", false},
           {"clips", {"TrainPairOpen" + suffix, "TrainPairClose" + suffix}}},
          {{"type", "AudioSource"}, {"playOnAwake", false}},
          {{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1.25, 0}}, {"size", {2.4, 2.5, 2}}},
          {{"type", type}, {"doorButton", "@" + button}, {"doorOpen", "open"}, {"doorClose", "close"}}}}};
    if (withLeaves) {
        const std::string prefix = "Subway" + std::to_string(n) + "_Door";
        p["children"] = {leaf(prefix + "L", -0.5f), leaf(prefix + "R", 0.5f)};
    }
    return p;
}

// The flag drops the leaves of the first pair alone, so the second shows whether the rest carries
// on. The doors stand 10 apart, far beyond their triggers, and the walker starts at z = 20,
// outside them all.
std::string trainScene(bool leaves) {
    const Json objects = {
        pair("Pair1", "OpenCloseTrainDoors", "Button1", 0, 1, leaves),
        pair("Pair2", "OpenCloseTrainDoors2", "Button2", 10, 2, true),
        {{"name", "Button1"}, {"tag", "trainpairclosed"}},
        {{"name", "Button2"}, {"tag", "trainpairclosed2"}},
        {{"name", "Single"},
         {"tag", "traindoorclosed"},
         {"position", {20, 0, 0}},
         {"components",
          {{{"type", "Animation"},
            {"playAutomatically", false},
            {"clips", {"TrainDoorOpen", "TrainDoorClose"}}},
           {{"type", "AudioSource"}, {"playOnAwake", false}},
           {{"type", "BoxCollider"}, {"center", {0, 1.25, 0}}, {"size", {1, 2.5, 0.1}}},
           {{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1.25, 0}}, {"size", {1.4, 2.5, 2}}},
           {{"type", "NavMeshObstacle"}, {"shape", "box"}, {"center", {0, 1.25, 0}}, {"size", {1, 2.5, 0.3}}},
           {{"type", "OpenCloseTrainDoor3"}, {"doorOpen", "open"}}}}},
        {{"name", "Walker"},
         {"tag", "hexina"},
         {"position", {0, 1, 20}},
         {"components",
          {{{"type", "SphereCollider"}, {"radius", 0.3}}, {{"type", "Rigidbody"}, {"isKinematic", true}}}}}};
    return Json{{"objects", objects}}.dump();
}

struct TrainWorld {
    fixture::World w;
    explicit TrainWorld(bool practice = false, bool leaves = true) {
        // Stored before the load, so that the doors find it when they start.
        if (practice) w.engine.settings().setInt("DifficultyData", 4);
        w.put("assets.json", kTrainDoorsAssets);
        w.load(trainScene(leaves));
        w.runFrames(1);
    }
    engine::Animation& anim(const char* door) const { return *w.find(door)->get<engine::Animation>(); }
    // Moves a door by playing its clip and nothing else; the door script has to pick the move up
    // from the clip, within the one frame run here.
    void playAndFrame(const char* door, const std::string& clip) {
        anim(door).play(clip);
        w.runFrames(1);
    }
    // The walker, tagged `tag`, steps into the door's trigger.
    void walkInto(const char* door, const char* tag) {
        // The walker first goes back to z = 20 for two frames so that the door sees him leave;
        // without that, a second walk into the same door would be no new entry.
        auto walker = w.find("Walker");
        walker->tag = tag;
        walker->transform().setPosition({0, 1, 20});
        w.runFrames(2);
        const auto at = w.find(door)->transform().position();
        walker->transform().setPosition({at.x, 1, at.z});
        w.runFrames(3);
    }
    size_t sounds(const char* clip) const { return w.engine.trace().of("sound", clip).size(); }
};

// One door's names for the shared open and close run. A pair's holder is its button, the single
// door holds its own tag, and its closeSound is "open" because it plays that sound both ways.
struct TrainDoorsCycleCase {
    const char* door;
    const char* holder;  // carries the state tag
    const char* openClip;
    const char* closeClip;
    const char* openTag;
    const char* closedTag;
    const char* closeSound;
};

const TrainDoorsCycleCase kCycles[] = {
    {"Pair1", "Button1", "TrainPairOpen", "TrainPairClose", "trainpairopen", "trainpairclosed", "close"},
    {"Pair2", "Button2", "TrainPairOpen2", "TrainPairClose2", "trainpairopen2", "trainpairclosed2", "close"},
    {"Single", "Single", "TrainDoorOpen", "TrainDoorClose", "traindooropen", "traindoorclosed", "open"},
};

// Hands back a reference into whichever door component the object has, so it must not outlive the
// world. The last line takes OpenCloseTrainDoor3 for granted: the object must be one of the three
// doors.
bool& doorOpen(TrainWorld& t, const char* door) {
    auto& obj = *t.w.find(door);
    if (auto p = obj.get<OpenCloseTrainDoors>()) return p->DoorOpen;
    if (auto p = obj.get<OpenCloseTrainDoors2>()) return p->DoorOpen;
    return obj.get<OpenCloseTrainDoor3>()->DoorOpen;
}

}  // namespace

TEST(TrainDoors, EachOpensInThreeTenthsAndClosesInTwoOnItsStateHolder) {
    for (const TrainDoorsCycleCase& c : kCycles) {
        SCOPED_TRACE(c.door);
        TrainWorld t;
        auto holder = t.w.find(c.holder);
        // The door starts shut, so this close must change neither the tag nor the sound count. The
        // 0.6 s afterwards let the 0.5 s clip run out before the opening clip starts.
        t.playAndFrame(c.door, c.closeClip);
        EXPECT_EQ(holder->tag, c.closedTag) << "a close on a shut door is ignored";
        EXPECT_EQ(t.sounds(c.closeSound), 0u);
        t.w.runSeconds(0.6);

        t.playAndFrame(c.door, c.openClip);
        EXPECT_EQ(holder->tag, "Untagged") << "the door system offers nothing while it moves";
        EXPECT_TRUE(doorOpen(t, c.door));
        EXPECT_EQ(t.sounds("open"), 1u);
        // 0.25 s is still short of the 0.3 s opening and 0.35 s is past it; the closing below is
        // bracketed the same way, with 0.15 and 0.25 s around its 0.2 s.
        t.w.runSeconds(0.25);
        EXPECT_EQ(holder->tag, "Untagged");
        t.w.runSeconds(0.1);
        EXPECT_EQ(holder->tag, c.openTag);

        t.playAndFrame(c.door, c.closeClip);
        EXPECT_FALSE(doorOpen(t, c.door));
        EXPECT_EQ(holder->tag, "Untagged");
        t.w.runSeconds(0.15);
        EXPECT_EQ(holder->tag, "Untagged");
        t.w.runSeconds(0.1);
        EXPECT_EQ(holder->tag, c.closedTag);
        // The single door has by now played "open" twice, once for each move, while a pair has
        // played "close" once.
        EXPECT_EQ(t.sounds(c.closeSound), std::string(c.closeSound) == "open" ? 2u : 1u);
        if (std::string(c.door) != "Single") {
            EXPECT_EQ(t.w.find(c.door)->tag, "Untagged") << "the pair's own tag";
        }
        for (const auto& line : t.w.logs()) ADD_FAILURE() << line;
    }
}

TEST(TrainDoors, AHunterWalksAPairOpenOnlyOnceTheDoorsAreActivated) {
    for (const char* hunter : {"hexina", "granpa"}) {
        SCOPED_TRACE(hunter);
        TrainWorld t;
        t.walkInto("Pair1", hunter);
        EXPECT_FALSE(t.anim("Pair1").isPlaying("TrainPairOpen"));
        t.w.find("Pair1")->get<OpenCloseTrainDoors>()->hexina_granpaCanOpen = true;
        t.walkInto("Pair1", hunter);
        EXPECT_TRUE(t.anim("Pair1").isPlaying("TrainPairOpen"));
        EXPECT_FALSE(t.anim("Pair2").isPlaying("TrainPairOpen2")) << "each pair has its own gate";
    }
    TrainWorld t;
    // The gate is open here, so the Player tag alone is what keeps the door shut.
    t.w.find("Pair2")->get<OpenCloseTrainDoors2>()->hexina_granpaCanOpen = true;
    t.walkInto("Pair2", "Player");
    EXPECT_FALSE(t.anim("Pair2").isPlaying("TrainPairOpen2")) << "only the hunters";
}

TEST(TrainDoors, AHunterNeverClosesAPair) {
    TrainWorld t;
    t.w.find("Pair1")->get<OpenCloseTrainDoors>()->hexina_granpaCanOpen = true;
    t.playAndFrame("Pair1", "TrainPairOpen");
    // 1 s ends the 0.5 s opening clip and settles the tag; otherwise the last check would catch
    // the first opening still playing.
    t.w.runSeconds(1);
    ASSERT_EQ(t.w.find("Button1")->tag, "trainpairopen");
    t.walkInto("Pair1", "hexina");
    EXPECT_FALSE(t.anim("Pair1").isPlaying("TrainPairClose"));
    EXPECT_FALSE(t.anim("Pair1").isPlaying("TrainPairOpen"));
}

TEST(TrainDoors, TheSingleDoorOpensForAHunterWheneverItIsShut) {
    struct Case {
        const char* tag;
        bool opens;
    };
    for (const Case& c :
         {Case{"traindoorclosed", true}, Case{"traindooropen", false}, Case{"Untagged", false}}) {
        SCOPED_TRACE(c.tag);
        TrainWorld t;
        // The tag is written by hand and DoorOpen is left alone, so the tag has to decide.
        // "Untagged" is the state of a moving door, which a hunter's arrival must not start again.
        t.w.find("Single")->tag = c.tag;
        t.walkInto("Single", "granpa");
        EXPECT_EQ(t.anim("Single").isPlaying("TrainDoorOpen"), c.opens);
    }
}

TEST(TrainDoors, InPracticeTheLeavesLoseTheirObstacles) {
    TrainWorld t(true);
    for (const char* leafName : {"Subway1_DoorL", "Subway1_DoorR", "Subway2_DoorL", "Subway2_DoorR"})
        EXPECT_FALSE(t.w.find(leafName)->get<engine::NavMeshObstacle>()->enabled()) << leafName;
    EXPECT_FALSE(t.w.find("Single")->get<engine::NavMeshObstacle>()->enabled());
    EXPECT_EQ(t.w.find("Pair1")->get<OpenCloseTrainDoors>()->obs, t.w.find("Subway1_DoorL"));
    EXPECT_TRUE(t.w.logs().empty());

    // The same obstacles stay on without practice, which shows that the setting made the
    // difference.
    TrainWorld normal;
    EXPECT_TRUE(normal.w.find("Subway1_DoorL")->get<engine::NavMeshObstacle>()->enabled());
    EXPECT_TRUE(normal.w.find("Single")->get<engine::NavMeshObstacle>()->enabled());
}

TEST(TrainDoors, ALeafMissingInPracticeIsReportedAndTheRestGoesOn) {
    // The first pair lacks its leaves. It must log the missing obs and still run its opening: 0.4
    // s is past the 0.3 s after which the tag is set.
    TrainWorld t(true, false);
    EXPECT_TRUE(t.w.logged("obs")) << "the pair's leaves are not there";
    EXPECT_FALSE(t.w.find("Subway2_DoorL")->get<engine::NavMeshObstacle>()->enabled());
    t.playAndFrame("Pair1", "TrainPairOpen");
    t.w.runSeconds(0.4);
    EXPECT_EQ(t.w.find("Button1")->tag, "trainpairopen");
}
