// The row of doors in the device yard as the bundled game scene has it: the first rows open as the
// player steps up before them and shut behind him, the north row works with the open-door button,
// and the hunters open, shut and block the doors their zones are made for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/OpenCloseDoors.h"
#include "game/house/OpenCloseSecDoor.h"
#include "game/house/lockerdoorscript.h"
#include "game/house/moveHylla.h"
#include "game/house/openCloseWindow.h"
#include "game/house/openElectricDoor.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// East of the row, clear of its doors and zones.
constexpr float kAside = -28.0f;

struct BundledDoorRow : fixture::World {
    BundledDoorRow() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runSeconds(16.5);
    }
    // Teleports the player onto a spot of the yard, his height kept.
    void stepTo(float x, float z) {
        auto player = find("Player");
        player->transform().setPosition(engine::Vec3(x, player->transform().position().y, z));
        runFrames(3);
    }
    // Something tagged as a hunter, walked in and out of zones by the test.
    engine::Ref<engine::GameObject> walker(const char* tag) {
        auto w = engine.createObject("Walker");
        w->tag = tag;
        w->transform().setPosition({-35, 1, -15});
        w->add<engine::SphereCollider>()->radius = 0.3f;
        w->add<engine::Rigidbody>()->isKinematic = true;
        runFrames(2);
        return w;
    }
    // A hunter as the doors' zones meet him: his 1 m sphere over his feet, set on the yard's floor
    // at (x, z) by the test.
    engine::Ref<engine::GameObject> hunter(const char* tag) {
        auto w = walker(tag);
        auto ball = w->get<engine::SphereCollider>();
        ball->radius = 1.0f;
        ball->center = engine::Vec3(0, 1, 0);
        w->transform().setPosition({-35, 0, -15});
        runFrames(2);
        return w;
    }
    size_t sounds(const std::string& clip, const std::string& at) const {
        size_t n = 0;
        for (const auto& e : engine.trace().of("sound", clip)) n += e.detail == at;
        return n;
    }
    bool playing(const char* door, const char* clip) const {
        return find(door)->get<engine::Animation>()->isPlaying(clip);
    }
    bool loaded = false;
};

// A table of the row's doors walked in one world, each case under its door's name; the log stays
// empty throughout.
template <typename Case, size_t N, typename Check>
void walkDoors(const Case (&cases)[N], Check check) {
    BundledDoorRow w;
    ASSERT_TRUE(w.loaded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        auto door = w.find(c.door);
        ASSERT_TRUE(door);
        check(w, c, door);
        // An assertion that fails in `check` ends the walk, as it ends the test.
        if (testing::Test::HasFatalFailure()) return;
    }
    fixture::expectNoLogs(w);
}

}  // namespace

// Each door: the zones it is stepped up to and walked out of, its tags and delays, its sounds.
TEST(BundledDoorRow, EachDoorOpensBeforeThePlayerAndShutsBehindHim) {
    struct Case {
        const char* door;
        float x, inZ, outZ;  // the zones' centres
        const char* closed;
        const char* open;
        float openDelay, closeDelay;
        const char* openSound;  // "" when the door is silent
        const char* closeSound;
    };
    const Case cases[] = {
        {"ShedDoor", -39, -4.7f, -1.9f, "sheddoorclosed", "sheddooropen", 0.6f, 0.6f, "doorOpen",
         "doorClose"},
        {"BackDoor", -37.4f, -4.7f, -1.9f, "innerdoorLocked", "innerdoorOpen", 1, 1, "doorUnlocked",
         "doorClose"},
        {"AtticDoor", -35.8f, -4.7f, -1.9f, "innerdoorClosed", "innerdoorOpen", 0.6f, 0.6f, "doorOpen",
         "doorClose"},
        {"SmallDoor", -34.2f, -4.7f, -1.9f, "smalldoorClosed", "smalldoorOpen", 1, 1, "doorOpen",
         "doorClose"},
        {"GallerDoor", -32.6f, -4.7f, -1.9f, "gallerdoorclosed", "gallerdooropen", 0.6f, 0.6f, "cellDoorOpen",
         "cellDoorClose"},
        {"BackyardDoor", -31, -4.7f, -1.9f, "innerdoorClosed", "innerdoorOpen", 0.6f, 0.6f, "doorOpen",
         "doorClose"},
        {"OldDoor", -39, -0.7f, 2.1f, "doorClosed", "doorOpen", 2, 2, "", ""},
        {"OldDoorLeft", -37.4f, -0.7f, 2.1f, "doorLeftClosed", "doorLeftOpen", 2, 2, "", ""},
        {"KylDoor", -39, 3.3f, 6.1f, "lockerdoorclosed", "lockerdooropen", 0.5f, 0.5f, "wardrobeOpen",
         "wardrobeClose"},
        {"HallCabinetDoor", -37.4f, 3.3f, 6.1f, "vitrindoorRclosed", "vitrindoorRopen", 1, 1, "wardrobeOpen",
         "wardrobeOpen"},
        {"ClosetDoorV", -35.8f, 3.3f, 6.1f, "closetvclosed", "closetvopen", 1, 1, "wardrobeOpen",
         "wardrobeClose"},
        {"ClosetDoorH", -34.2f, 3.3f, 6.1f, "closethclosed", "closethopen", 1, 1, "wardrobeOpen",
         "wardrobeClose"},
    };
    walkDoors(cases, [](BundledDoorRow& w, const Case& c, const engine::Ref<engine::GameObject>& door) {
        EXPECT_EQ(door->tag, c.closed);
        // The old doors carve through the stop beside them.
        auto carver = door->get<engine::NavMeshObstacle>();
        if (!carver) carver = w.find(std::string(c.door) + "Stop")->get<engine::NavMeshObstacle>();
        ASSERT_TRUE(carver);
        EXPECT_FALSE(carver->carving);
        const size_t opens = c.openSound[0] ? w.sounds(c.openSound, c.door) : 0;

        w.stepTo(c.x, c.inZ);
        EXPECT_EQ(door->tag, "Untagged") << "moving";
        w.runSeconds(c.openDelay - 0.15f);
        EXPECT_EQ(door->tag, "Untagged") << "still moving";
        w.runSeconds(0.3f);
        EXPECT_EQ(door->tag, c.open);
        EXPECT_TRUE(carver->carving) << "the hunters' paths go through the open door";
        // The leaf's free edge has swung north, away from where the player came from.
        const float side = std::string(c.door) == "OldDoorLeft" ? -1.0f : 1.0f;
        EXPECT_GT((door->transform().rotation() * engine::Vec3(side, 0, 0)).z, 0.5f);
        if (c.openSound[0]) {
            EXPECT_EQ(w.sounds(c.openSound, c.door), opens + 1);
        }

        const size_t closes = c.closeSound[0] ? w.sounds(c.closeSound, c.door) : 0;
        w.stepTo(c.x, c.outZ);
        EXPECT_EQ(door->tag, "Untagged");
        w.runSeconds(c.closeDelay + 0.15f);
        EXPECT_EQ(door->tag, c.closed);
        EXPECT_FALSE(carver->carving);
        if (c.closeSound[0]) {
            EXPECT_EQ(w.sounds(c.closeSound, c.door), closes + 1);
        }
        w.runSeconds(0.5);
        EXPECT_LT(engine::math::angle(door->transform().rotation(), engine::math::identity()), 1.0f)
            << "shut";
    });
}

TEST(BundledDoorRow, TheNorthRowWorksWithTheOpenDoorButton) {
    struct Case {
        const char* door;
        engine::Vec3 shut, open;  // where the player looks, from z 7.3, at the door shut and open
        bool byName;              // the state is the name, not the tag
        const char* closedState;
        const char* movingState;
        const char* openState;
        const char* soundAt;  // whose source plays the sounds
        const char* openSound;
        const char* closeSound;
    };
    const Case cases[] = {
        {"HatchR",
         {-37.4f, 1.9f, 9},
         {-37.4f, 2.15f, 9.35f},
         false,
         "luckarclosed",
         "Untagged",
         "luckaropen",
         "HatchR",
         "hatchOpen",
         "hatchClose"},
        {"BakluckaClose",
         {-35.8f, 1.9f, 9},
         {-35.8f, 2.15f, 9.35f},
         true,
         "BakluckaClose",
         "Baklucka",
         "BakluckaOpen",
         "DoorHolder",
         "hatchOpen",
         "hatchClose"},
    };
    walkDoors(cases, [](BundledDoorRow& w, const Case& c, const engine::Ref<engine::GameObject>& door) {
        const auto state = [&] { return c.byName ? door->name : door->tag; };
        EXPECT_EQ(state(), c.closedState);
        const size_t opens = w.sounds(c.openSound, c.soundAt), closes = w.sounds(c.closeSound, c.soundAt);
        fixture::standAndLook(w, c.shut.x, 7.3f, c.shut);
        EXPECT_TRUE(w.find("DoorCanvas/OpenDoorButton")) << "the button is offered";
        fixture::press(w, "DoorCanvas/OpenDoorButton");
        EXPECT_EQ(state(), c.movingState);
        w.runSeconds(0.6);
        EXPECT_EQ(state(), c.openState);
        EXPECT_EQ(w.sounds(c.openSound, c.soundAt), opens + 1);
        fixture::standAndLook(w, c.open.x, 7.3f, c.open);
        fixture::press(w, "DoorCanvas/OpenDoorButton");
        EXPECT_EQ(state(), c.movingState);
        w.runSeconds(0.6);
        EXPECT_EQ(state(), c.closedState);
        EXPECT_EQ(w.sounds(c.closeSound, c.soundAt), closes + 1);
    });
}

TEST(BundledDoorRow, TheSecurityDoorOpensToTheButtonAndAHunterLeavingShutsIt) {
    BundledDoorRow w;
    ASSERT_TRUE(w.loaded);
    auto door = w.find("SecurityDoor");
    auto lock1 = w.find("SecurityDoor/LockPlace1");
    auto lock2 = w.find("SecurityDoor/LockPlace2");
    ASSERT_TRUE(door && lock1 && lock2);
    EXPECT_TRUE(w.find("SecurityDoorLanding"));
    fixture::standAndLook(w, -34.2f, 7.3f, {-34.2f, 1.8f, 9});
    EXPECT_FALSE(w.find("SecurityDoorLanding")) << "the player has come up to the door";
    fixture::press(w, "DoorCanvas/OpenDoorButton");
    EXPECT_EQ(door->tag, "Untagged");
    EXPECT_EQ(lock1->tag, "Untagged");
    w.runSeconds(1.1);
    EXPECT_EQ(door->tag, "innerdoorOpen");
    EXPECT_EQ(lock2->tag, "Untagged") << "the open door offers no lock place";
    w.runFrames(2);
    EXPECT_FALSE(w.find("DoorCanvas/OpenDoorButton")) << "the open security door is not the button's";

    auto hunter = w.hunter("granpa");
    hunter->transform().setPosition({-34.2f, 0, 9.5f});
    w.runFrames(3);
    EXPECT_EQ(door->tag, "innerdoorOpen");
    hunter->transform().setPosition({-34.2f, 0, 13});
    w.runFrames(3);
    EXPECT_TRUE(w.playing("SecurityDoor", "HouseDoorClose"));
    w.runSeconds(1.1);
    EXPECT_EQ(door->tag, "innerdoorclosed");
    EXPECT_EQ(lock1->tag, "placedoorlock");
    EXPECT_EQ(lock2->tag, "placedoorlock");
    fixture::expectNoLogs(w);
}

TEST(BundledDoorRow, TheShelfBlocksItsDoorUntilPushedAsideAndAHunterShutsItBehindHim) {
    BundledDoorRow w;
    ASSERT_TRUE(w.loaded);
    auto door = w.find("ShelfDoor");
    auto shelf = w.find("Hylla");
    ASSERT_TRUE(door && shelf);
    EXPECT_EQ(door->tag, "innerdoorlocked") << "blocked by the shelf";
    fixture::standAndLook(w, -31, 7.2f, {-31, 2, 9});
    fixture::press(w, "DoorCanvas/OpenDoorButton");
    EXPECT_TRUE(w.playing("ShelfDoor", "HouseDoorLocked"));
    w.runSeconds(0.6);
    EXPECT_EQ(w.sounds("doorLocked", "ShelfDoor"), 1u);
    EXPECT_EQ(door->tag, "innerdoorlocked");
    // Looking down at the shelf lets go of the press, or the door would open as soon as it is free.
    fixture::standAndLook(w, -31, 7.2f, {-31, 0.6f, 8.4f});

    // Shoved east, as the player's push does; it scrapes while it slides.
    auto body = shelf->get<engine::Rigidbody>();
    bool scraped = false;
    for (int i = 0; i < 60 && !body->isKinematic; ++i) {
        body->velocity = {2, 0, 0};
        w.runFrames(1);
        scraped = scraped || w.find("HyllaScrape");
    }
    EXPECT_TRUE(scraped);
    ASSERT_TRUE(body->isKinematic) << "it stays where it was pushed";
    EXPECT_EQ(door->tag, "innerdoorclosed");
    const engine::Vec3 left = shelf->transform().position();
    w.runSeconds(0.5);
    EXPECT_EQ(shelf->transform().position(), left);
    EXPECT_FALSE(w.find("HyllaScrape")) << "it has stopped scraping";

    fixture::standAndLook(w, -31, 7.2f, {-31, 2, 9});
    fixture::press(w, "DoorCanvas/OpenDoorButton");
    w.runSeconds(0.5);
    EXPECT_EQ(door->tag, "innerdooropen");
    auto hunter = w.hunter("hexina");
    hunter->transform().setPosition({-31, 0, 10});
    w.runFrames(3);
    hunter->transform().setPosition({-31, 0, 13});
    w.runFrames(3);
    EXPECT_TRUE(w.playing("ShelfDoor", "HouseDoorClose"));
    w.runSeconds(0.5);
    EXPECT_EQ(door->tag, "innerdoorclosed");
    fixture::expectNoLogs(w);
}

TEST(BundledDoorRow, TheSoprumDoorOpensForHuntersOnlyAndThePlayerShutsIt) {
    BundledDoorRow w;
    ASSERT_TRUE(w.loaded);
    auto door = w.find("SoprumDoor");
    ASSERT_TRUE(door);
    w.stepTo(-34.2f, -0.7f);
    w.runSeconds(0.8);
    EXPECT_EQ(door->tag, "soprumclosed") << "the player does not open it";
    w.stepTo(kAside, -0.7f);

    auto rat = w.walker("bob");
    rat->transform().setPosition({-34.2f, 1, -0.7f});
    w.runFrames(3);
    EXPECT_FALSE(w.find("SoprumDoorTrigger")) << "off while the door is open";
    w.runSeconds(0.7);
    EXPECT_EQ(door->tag, "soprumopen");
    EXPECT_EQ(w.sounds("doorOpen", "SoprumDoor"), 1u);
    rat->transform().setPosition({-35, 1, -15});

    w.stepTo(-34.2f, 2.1f);
    w.runSeconds(0.7);
    EXPECT_EQ(door->tag, "soprumclosed");
    EXPECT_TRUE(w.find("SoprumDoorTrigger"));
    fixture::expectNoLogs(w);
}

// The doors without a state tag, the locker, the secret door and the back door's swing back.
TEST(BundledDoorRow, TheDoorsWithoutStateTagsFollowTheirClips) {
    BundledDoorRow w;
    ASSERT_TRUE(w.loaded);
    auto electric = w.find("ElectricDoor")->get<openElectricDoor>();
    w.stepTo(-35.8f, -0.7f);
    EXPECT_TRUE(electric->DoorOpen);
    EXPECT_TRUE(electric->DoorMoving);
    EXPECT_EQ(w.sounds("doorSliding", "ElectricDoor"), 1u);
    w.runSeconds(0.7);
    EXPECT_FALSE(electric->DoorMoving);
    w.stepTo(-35.8f, 2.1f);
    EXPECT_FALSE(electric->DoorOpen);

    auto window = w.find("RowWindow")->get<openCloseWindow>();
    w.stepTo(-31, -0.7f);
    EXPECT_TRUE(window->WindowMoving);
    w.stepTo(kAside, -0.7f);
    w.runSeconds(1.0);
    EXPECT_TRUE(window->WindowMoving);
    EXPECT_TRUE(w.playing("RowWindow", "windowOpenClose"));
    w.runSeconds(2.9);  // 1.7 s from the clip's last frame
    EXPECT_FALSE(w.playing("RowWindow", "windowOpenClose"));
    EXPECT_FALSE(window->WindowMoving);

    auto locker = w.find("LockerDoor");
    w.stepTo(-32.6f, -0.7f);
    EXPECT_TRUE(locker->get<lockerdoorscript>()->doorOpen);
    EXPECT_EQ(locker->tag, "Untagged");
    w.stepTo(-32.6f, 2.1f);
    EXPECT_FALSE(locker->get<lockerdoorscript>()->doorOpen);
    EXPECT_EQ(locker->tag, "Untagged") << "shutting it leaves the tag off";

    EXPECT_FALSE(w.find("SecretDoorSound"));
    w.stepTo(-32.6f, 3.3f);
    EXPECT_TRUE(w.playing("SecretDoor", "SecretDoorOpen"));
    EXPECT_TRUE(w.find("SecretDoorSound"));
    EXPECT_FALSE(w.find("SecretDoorTrigger")) << "it opens once";

    auto back = w.find("BackDoor");
    w.stepTo(-37.4f, -4.7f);
    w.stepTo(kAside, -4.7f);
    w.runSeconds(3.7);
    EXPECT_FALSE(w.playing("BackDoor", "InnerdoorClose"));
    w.runSeconds(0.4);
    EXPECT_TRUE(w.playing("BackDoor", "InnerdoorClose")) << "it swings back 4 s after it opens";
    EXPECT_EQ(back->tag, "innerdoorOpen") << "and still reads as open";
    fixture::expectNoLogs(w);
}
