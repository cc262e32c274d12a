// The gallery, the screw panel, the plate and the remote as the bundled game scene wires them:
// fired stones drop the boards and knock out the screws, the player's feet press the plate, the
// on-screen remote opens the small door from its zone.
#include <gtest/gtest.h>

#include <string>

#include "ObjectAt.h"
#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/items/PricktavlorVind.h"
#include "game/items/doorSlide.h"
#include "game/items/skruvplattaOutside.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using items_test::objectAt;

// Plays the bundled scene's gallery, guillotine, screw panel and doors, and reads the results from
// tags, flags and active objects. Each test builds a fresh game, which loads the scene and runs it
// for 16.5 s before anything is tried. The tests then act through shootAt, teleportPlayer, a clip
// played directly or a button's click event, and let time pass so that physics, triggers and
// animations can answer. Targets are taken from the scene by path, so moving an object there moves
// the aim with it.
struct BundledGalleryGame {
    fixture::World w;
    BundledGalleryGame() {
        // The setting must be stored before the load, so that the scene already starts with it.
        w.engine.settings().setInt("introOnOff", 1);
        fixture::loadBundled(w, "Scene");
        w.runSeconds(16.5);
    }
    engine::Vec3 where(const std::string& path) const { return objectAt(w, path).transform().position(); }
    // A stone fired from 2.5 in front of `target` (on the +z side) straight at it.
    void shootAt(const engine::Vec3& target) {
        // The stone starts 2.5 further along +z and is turned to face -z, so nothing solid may
        // stand in that stretch before the target.
        const engine::Vec3 from = target + engine::Vec3(0, 0, 2.5f);
        engine::instantiate(engine::Ref<engine::GameObject>(w.engine.templateObject("StoneShoot")), from,
                            engine::math::lookRotation(target - from));
        // The stone has to cover its 2.5 within this half second, and callers read the result
        // straight after.
        w.runSeconds(0.5);
    }
    void teleportPlayer(const engine::Vec3& p) {
        w.find("Player")->transform().setPosition(p);
        // A few frames let the physics step notice the new place, so that triggers are entered and
        // left before the caller checks.
        w.runFrames(3);
    }
};

TEST(BundledGallery, FiredStonesDropTheBoardsAndTheThirdOpensTheGalleryDoor) {
    BundledGalleryGame b;
    auto gallery = b.w.find("GameController")->get<PricktavlorVind>();
    b.shootAt(b.where("Gallery/Board1/Pricktavla1"));
    EXPECT_TRUE(gallery->skjutplatta1Dead);
    EXPECT_FALSE(gallery->skjutplatta2Dead);
    b.shootAt(b.where("Gallery/Board2/Pricktavla2"));
    b.shootAt(b.where("Gallery/Board3/Pricktavla3"));
    // The counter is a float, but it goes up in whole steps, so an exact comparison holds.
    EXPECT_EQ(gallery->skjutCounter, 3.0f);
    EXPECT_EQ(objectAt(b.w, "Gallery/GalleryDoor").tag, "innerdoorClosed");
    EXPECT_TRUE(objectAt(b.w, "Gallery/GalleryDoor/GalleryDoorUnlockSound").activeSelf());
    // Unlocked, the door swings open as the player walks up to it.
    b.teleportPlayer(b.where("Gallery/GalleryDoorZone") + engine::Vec3(0, 0.2f, 1.0f));
    b.w.runSeconds(1.0);
    EXPECT_EQ(objectAt(b.w, "Gallery/GalleryDoor").tag, "innerdoorOpen");
    fixture::expectNoLogs(b.w);
}

TEST(BundledGallery, TheBoardsRunWhileThePlayerStandsInTheGallery) {
    BundledGalleryGame b;
    b.teleportPlayer(b.where("Gallery/GalleryZone") + engine::Vec3(0, 0.4f, 0));
    EXPECT_TRUE(
        objectAt(b.w, "Gallery/Board2/Pricktavla2").get<engine::Animation>()->isPlaying("Skjutplatta2"));
    EXPECT_TRUE(objectAt(b.w, "Gallery/BoardsSound").activeSelf());
    // Leaving the zone must stop both the run and its sound, not only keep them from starting
    // again.
    b.teleportPlayer({0, 1.4f, 0});
    EXPECT_FALSE(
        objectAt(b.w, "Gallery/Board2/Pricktavla2").get<engine::Animation>()->isPlaying("Skjutplatta2"));
    EXPECT_FALSE(objectAt(b.w, "Gallery/BoardsSound").activeSelf());
    fixture::expectNoLogs(b.w);
}

TEST(BundledGallery, TheLeversBladeReachesTheTriggerAndLeavesTheOldWomanAMarker) {
    BundledGalleryGame b;
    // The clip is played directly, without pressing the lever, so what follows has to come from
    // the moving blade itself.
    b.w.find("Giljotin")->get<engine::Animation>()->play("giljotinOn");
    b.w.runSeconds(0.6);
    // The lever loses its tag while the blade is on its way and has it back by 2.2 s, so it can't
    // be used twice in one stroke.
    EXPECT_EQ(objectAt(b.w, "Giljotin/GiljotinSpak").tag, "Untagged");
    auto marker = b.w.find("TempNavObjects(Clone)");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->transform().position(), b.where("Giljotin/MarkerPlace"));
    b.w.runSeconds(1.6);
    EXPECT_EQ(objectAt(b.w, "Giljotin/GiljotinSpak").tag, "giljotinspak");
    fixture::expectNoLogs(b.w);
}

TEST(BundledGallery, StonesKnockOutTheFourScrewsAndThePanelFalls) {
    BundledGalleryGame b;
    auto panel = b.w.find("SkruvplattaOutside");
    // Each position is read just before its shot, and the names run from Screw1 to Screw4.
    for (int n = 1; n <= 4; ++n) b.shootAt(b.where("SkruvplattaOutside/Screw" + std::to_string(n)));
    EXPECT_TRUE(panel->get<skruvplattaOutside>()->skruvBorta);
    b.w.runSeconds(1.2);
    EXPECT_FALSE(panel->get<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(panel->transform().childCount(), 0) << "every screw is gone";
    fixture::expectNoLogs(b.w);
}

TEST(BundledGallery, ThePlateOpensTheSlidingDoorAndTheRemoteOpensTheSmallDoorFromItsZone) {
    BundledGalleryGame b;
    // He is set down 1.0 above the plate and drops onto it.
    b.teleportPlayer(b.where("Tryckplatta") + engine::Vec3(0, 1.0f, 0));
    b.w.runSeconds(1.6);
    EXPECT_TRUE(b.w.find("SlideDoor")->get<doorSlide>()->maxH);
    EXPECT_LE(b.where("SlideDoor").x, 16.31f);

    // The remote's button is on screen only in the west room's north end.
    EXPECT_FALSE(objectAt(b.w, "RemoteCanvas/RemoteButton").activeInHierarchy());
    b.teleportPlayer({-18.5f, 1.4f, 16.0f});
    auto button = b.w.find("RemoteCanvas/RemoteButton")->get<engine::Button>();
    // Invoking the event skips the touch itself. The zone only shows the button; too far from the
    // lock, it gives a hint and leaves the door locked.
    button->onClick.invoke();
    EXPECT_TRUE(objectAt(b.w, "RemoteCanvas/NeedToGetCloserText").activeSelf());
    EXPECT_EQ(b.w.find("RemoteSmallDoor")->tag, "innerdoorlocked");
    // The door takes two steps: the remote turns the locked tag into a closed one, and walking
    // into the door's zone then opens it.
    b.teleportPlayer(b.where("RemoteDoorLock") + engine::Vec3(0, 0.3f, -2.0f));
    button->onClick.invoke();
    EXPECT_EQ(b.w.find("RemoteSmallDoor")->tag, "smalldoorClosed");
    b.teleportPlayer(b.where("RemoteSmallDoorZone") + engine::Vec3(0, 0.3f, -0.8f));
    b.w.runSeconds(1.2);
    EXPECT_EQ(b.w.find("RemoteSmallDoor")->tag, "smalldoorOpen");
    fixture::expectNoLogs(b.w);
}

}  // namespace
