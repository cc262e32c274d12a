// The yard's small pieces as the bundled game scene has them: what the player passes through, what
// falls as he comes near and cleans itself away, the zones that wake a sound, a lever or a drawer,
// what goes quiet by itself, the drive buttons at the car's get-out point, and the looks set at
// start (water, wind wheel, glass cabinet, wood pile, the shed's light map).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/house/AnimationSpeed.h"
#include "game/house/NoteChanging.h"
#include "game/house/ignoreCollision.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

// Starts the game scene in practice mode, lets 16.5 seconds pass, then sets the player down in one
// zone after another and checks what each sets off. Most tests follow one path: check the resting
// state, step in, move him away, and wait in stages that fall just before and just after an
// expected change. Stepping in or away also runs three frames, so those come on top of the waits.
// `belowShown` reaches objects that are switched off, and a reference it returns turns false once
// its object is destroyed, which is how the tests tell hidden from gone.
struct BundledSmallScriptsYard : fixture::World {
    BundledSmallScriptsYard() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runSeconds(16.5);  // practice: no hunter about, the player on his feet
    }
    void playerAt(float x, float z) {
        find("Player")->transform().setPosition(Vec3(x, 1.4f, z));
        runFrames(3);
    }
    // Clear of every zone.
    void playerAway() { playerAt(-30, 4.5f); }
    engine::Collider& player() const { return *find("Player")->get<engine::CharacterController>(); }
    // Asks the physics world about this pair of colliders alone, the piece's and the player's
    // controller. It dereferences the lookup unchecked, so the path must exist and carry a
    // collider.
    bool ignored(const std::string& path) const {
        return engine::physics::world()->isCollisionIgnored(
            *fixture::belowShown(*this, path)->get<engine::Collider>(), player());
    }
    size_t sounds(const char* clip) const { return engine.trace().of("sound", clip).size(); }
    bool loaded = false;
};

}  // namespace

TEST(BundledSmallScripts, ThePlayerPassesTheSnareAndTheReedsOnlyOnceInTheirZoneAndTheCurtainAlways) {
    struct Row {
        const char* solid;
        float x, z;  // where he stands in its zone
    };
    // Each piece gets a world of its own, so a zone entered for one cannot account for the result
    // of the other.
    for (const Row& r : {Row{"SmallScripts/Snare", -33.5f, -7}, Row{"SmallScripts/Reeds", -28.5f, -6.7f}}) {
        BundledSmallScriptsYard w;
        ASSERT_TRUE(w.loaded);
        EXPECT_FALSE(w.ignored(r.solid)) << r.solid;
        w.playerAt(r.x, r.z);
        EXPECT_TRUE(w.ignored(r.solid)) << r.solid;
        w.playerAway();
        EXPECT_TRUE(w.ignored(r.solid)) << r.solid << ": leaving does not restore it";
        fixture::expectNoLogs(w);
    }
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    // He has not been moved in this world, so the curtain must let him through from the start,
    // without any zone.
    EXPECT_TRUE(w.ignored("SmallScripts/Curtain"));
    EXPECT_EQ(w.find("SmallScripts/Curtain")->get<ignoreCollision>()->player, w.find("Player"));
}

TEST(BundledSmallScripts, TheBrickPanelFallsOnHisStepRaisesTheDustAndBreaksThePlateWhosePiecesGo) {
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    auto wall = fixture::belowShown(w, "SmallScripts/BrickWall");
    auto dust = fixture::belowShown(w, "SmallScripts/WallDust");
    auto plate = fixture::belowShown(w, "SmallScripts/WallPlate/Plate");
    auto broken = fixture::belowShown(w, "SmallScripts/WallPlate/PlateBroken");
    auto splinters = fixture::belowShown(w, "SmallScripts/WallPlate/PlateBroken/PlateSplinters");
    auto chips = fixture::belowShown(w, "SmallScripts/WallPlate/PlateBroken/PlateChips");
    // All the references are taken before anything falls. Later lines use them to tell whether the
    // objects still exist, which means something only if they were found here.
    ASSERT_TRUE(wall && dust && plate && broken && splinters && chips);
    // Two seconds without him show that the panel is held by its kinematic body and does not drop
    // with time.
    w.runSeconds(2);
    EXPECT_TRUE(wall->get<engine::Rigidbody>()->isKinematic) << "it hangs until he comes";
    EXPECT_FALSE(dust->activeSelf());

    w.playerAt(-33.5f, 2.2f);
    EXPECT_FALSE(wall->get<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(w.sounds("brickWallFall"), 1u);
    w.playerAway();
    // Runs frame by frame until the trigger is gone, so that the times below start at the landing
    // and not at his step. The limit of 120 frames ends the loop if the panel never lands, and the
    // next check then fails.
    for (int i = 0; i < 120 && fixture::belowShown(w, "SmallScripts/DustTrigger"); ++i) w.runFrames(1);
    EXPECT_FALSE(fixture::belowShown(w, "SmallScripts/DustTrigger"))
        << "the dust trigger goes with its landing";
    EXPECT_LT(wall->transform().position().y, 1.5f);
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
    // From here on, times count from the landing.
    w.runSeconds(1.2);
    // The waits add up from the landing: 1.2 here and 1.4 at the next check, on either side of
    // 1.3. Later pairs do the same: the chips at 7.9 and 8.1, the broken plate at 19.9 and 20.1.
    // Changing one wait shifts every check after it.
    EXPECT_TRUE(splinters);
    w.runSeconds(0.2);
    EXPECT_FALSE(splinters) << "1.3 s after the plate broke";
    // The dust outlives the splinters: it is still there at 1.4 and gone by 3.6.
    EXPECT_TRUE(dust);
    w.runSeconds(2.2);
    EXPECT_FALSE(dust) << "once its last particle is gone, 3.5 s after it rose";
    w.runSeconds(4.3);
    EXPECT_TRUE(chips);
    w.runSeconds(0.2);
    EXPECT_FALSE(chips) << "8 s after the plate broke";
    w.runSeconds(11.8);
    EXPECT_TRUE(broken);
    w.runSeconds(0.2);
    EXPECT_FALSE(broken) << "20 s after the plate broke";
    EXPECT_EQ(w.sounds("brickWallFall"), 1u);
    fixture::expectNoLogs(w);
}

TEST(BundledSmallScripts, TheCogDropsAsHeComesAndIsPutBackOnTheShelf) {
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    auto cog = fixture::belowShown(w, "SmallScripts/Kugg");
    ASSERT_TRUE(cog);
    w.runSeconds(1);
    EXPECT_TRUE(cog->get<engine::Rigidbody>()->isKinematic);
    w.playerAt(-31, 2.2f);
    EXPECT_EQ(w.sounds("cogDrop"), 1u);
    w.playerAway();
    // Three seconds cover both the drop and the return to the shelf, so the position below is
    // where the cog ends up.
    w.runSeconds(3);
    const Vec3 shelf = w.find("SmallScripts/CogShelf")->transform().position();
    const Vec3 at = cog->transform().position();
    EXPECT_NEAR(at.x, shelf.x, 0.3f);
    EXPECT_NEAR(at.z, shelf.z, 0.3f);
    // The middle of the range is 0.1 above the shelf and the tolerance is 0.1 as well, so any
    // height from the shelf's own up to 0.2 over it passes, and anything below the shelf fails.
    EXPECT_NEAR(at.y, shelf.y + 0.1f, 0.1f) << "it lies on the shelf";
    fixture::expectNoLogs(w);
}

TEST(BundledSmallScripts, TheSpringGoesOffOnHisStepDropsASecondLaterAndIsGoneFiveAfter) {
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    auto spring = fixture::belowShown(w, "SmallScripts/Spring");
    auto sparks = fixture::belowShown(w, "SmallScripts/SpringSparks");
    w.runSeconds(2);
    EXPECT_FALSE(spring->get<engine::Animation>()->isPlaying("sprintAnim"));
    w.playerAt(-28.5f, 2.2f);
    EXPECT_TRUE(spring->get<engine::Animation>()->isPlaying("sprintAnim"));
    w.playerAway();
    // Still short of the second after which the spring drops: it is playing its clip and sparking,
    // but its body is held.
    w.runSeconds(0.8);
    EXPECT_TRUE(spring->get<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(sparks->activeSelf());
    w.runSeconds(0.3);
    EXPECT_FALSE(spring->get<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(sparks->activeSelf());
    // The waits now add up to 5.9 seconds, and to 6.2 after the next one, on either side of one
    // second to the drop plus five to the removal. The frames run by the two moves come on top, so
    // the margin before 6 is narrow.
    w.runSeconds(4.8);
    EXPECT_TRUE(spring);
    w.runSeconds(0.3);
    EXPECT_FALSE(spring);
    fixture::expectNoLogs(w);
}

TEST(BundledSmallScripts, TheNoteInTheDrawerShowsItsDrawnPictureAndRidesOutWithTheDrawer) {
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    auto letter = fixture::belowShown(w, "SmallScripts/Cabinet/Letter");
    auto drawer = fixture::belowShown(w, "SmallScripts/Cabinet/Loda");
    ASSERT_TRUE(letter && drawer);
    EXPECT_FALSE(letter->activeSelf()) << "put in as the drawer opens";
    // Taken before the drawer opens. It is a world position, so handing the letter over to the
    // drawer does not by itself alter the difference measured at the end.
    const float z = letter->transform().position().z;
    w.playerAt(-26, 2.2f);
    EXPECT_TRUE(drawer->get<engine::Animation>()->isPlaying("lodaOut"));
    EXPECT_TRUE(letter->activeSelf());
    EXPECT_EQ(letter->transform().parent(), &drawer->transform()) << "laid in the drawer";
    const auto* note = letter->get<NoteChanging>().get();
    const int n = static_cast<int>(note->RandomNR);
    // The number is drawn at random, so the test accepts 1 to 4 and derives the picture's name
    // from it: a 3 must show "note3".
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 4);
    EXPECT_EQ(letter->get<engine::Renderer>()->material.mainTexture.name, "note" + std::to_string(n));
    w.playerAway();
    w.runSeconds(1);
    // The letter has no movement of its own checked here; being the drawer's child, it travels the
    // 0.4 the drawer's clip covers.
    EXPECT_NEAR(letter->transform().position().z - z, 0.4f, 0.03f) << "it rides out with the drawer";
    fixture::expectNoLogs(w);
}

TEST(BundledSmallScripts, StepsBeforeTheCameraSwitchAndTheRecordPlayerSoundThem) {
    struct Row {
        float x, z;
        std::vector<const char*> clips;  // once each, in this order of time
    };
    for (const Row& r :
         {Row{-33.5f, -1.5f, {"camerasOn", "camSwitchClick"}}, Row{-31, -1.5f, {"recordScratch"}}}) {
        BundledSmallScriptsYard w;
        ASSERT_TRUE(w.loaded);
        w.playerAt(r.x, r.z);
        // He leaves at once, so any sound that comes later in the 0.6 seconds must not depend on
        // his staying in the zone.
        w.playerAway();
        w.runSeconds(0.6);
        for (const char* clip : r.clips) EXPECT_EQ(w.sounds(clip), 1u) << clip;
        // The order is compared only when there are two clips and both have sounded; otherwise
        // indexing the trace's first entry would read past an empty list.
        if (r.clips.size() == 2 && w.sounds(r.clips[0]) && w.sounds(r.clips[1])) {
            EXPECT_LT(w.engine.trace().of("sound", r.clips[0])[0].t,
                      w.engine.trace().of("sound", r.clips[1])[0].t);
        }
        fixture::expectNoLogs(w);
    }
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    auto lever = fixture::belowShown(w, "SmallScripts/CamSwitchPanel/CamSwitch");
    w.playerAt(-33.5f, -1.5f);
    EXPECT_TRUE(lever->get<engine::Animation>()->isPlaying("camSwitchDown"));
    // Leaving and stepping in again must sound the cameras a second time, so the zone may not
    // disarm itself after one use.
    w.playerAway();
    w.playerAt(-33.5f, -1.5f);
    w.playerAway();
    w.runSeconds(1);
    EXPECT_EQ(w.sounds("camerasOn"), 2u) << "every step in wakes them";
}

TEST(BundledSmallScripts, TheRadioAndTheSteamComeOnAtHisStepAndGoByThemselves) {
    struct Row {
        float x;
        const char* object;
        double lasts;
    };
    for (const Row& r :
         {Row{-28.5f, "SmallScripts/Radio", 12}, Row{-26, "SmallScripts/SteamPipe/Steam", 30}}) {
        BundledSmallScriptsYard w;
        ASSERT_TRUE(w.loaded);
        auto thing = fixture::belowShown(w, r.object);
        ASSERT_TRUE(thing) << r.object;
        EXPECT_FALSE(thing->activeSelf()) << r.object;
        w.playerAt(r.x, -1.5f);
        EXPECT_TRUE(thing->activeSelf()) << r.object;
        w.playerAway();
        // The checks fall half a second either side of the expected end: the radio is on at 11.5
        // and off at 12.5, the steam on at 29.5 and off at 30.5.
        w.runSeconds(r.lasts - 0.5);
        EXPECT_TRUE(thing->activeSelf()) << r.object;
        w.runSeconds(1);
        EXPECT_FALSE(thing->activeSelf()) << r.object;
        // The second visit must last as long as the first, which shows that the timer starts
        // afresh and nothing is left over from the earlier run.
        w.playerAt(r.x, -1.5f);
        EXPECT_TRUE(thing->activeSelf()) << r.object << ": on again, for a new while";
        w.playerAway();
        w.runSeconds(r.lasts - 0.5);
        EXPECT_TRUE(thing->activeSelf()) << r.object;
        w.runSeconds(1);
        EXPECT_FALSE(thing->activeSelf()) << r.object;
        fixture::expectNoLogs(w);
    }
    // A new world, because the visits above switch the radio on twice and would spoil a count of
    // one.
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    w.playerAt(-28.5f, -1.5f);
    w.runFrames(2);
    EXPECT_EQ(w.sounds("radioMusic"), 1u);
}

TEST(BundledSmallScripts, ThePlanksOutlineShowsWhileHeStandsByIt) {
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    auto outline = fixture::belowShown(w, "SmallScripts/Plank/PlankOutline");
    EXPECT_FALSE(outline->activeSelf());
    w.playerAt(-26, -7.5f);
    EXPECT_TRUE(outline->activeSelf());
    w.playerAway();
    // The three frames that moving him away runs must be enough: the outline goes with him and not
    // after a delay.
    EXPECT_FALSE(outline->activeSelf());
    fixture::expectNoLogs(w);
}

TEST(BundledSmallScripts, OutOfTheCarTheDriveButtonsGo) {
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    std::vector<engine::Ref<engine::GameObject>> buttons;
    for (const char* b : {"CarCanvas/ForwardButton", "CarCanvas/ReverseButton", "CarCanvas/StartButton"}) {
        buttons.push_back(fixture::belowShown(w, b));
        ASSERT_TRUE(buttons.back()) << b;
        // The buttons are switched on by hand, as he never got into the car. The two frames that
        // follow show that nothing else hides them, so it is his arrival at the get-out point that
        // does.
        buttons.back()->setActive(true);
    }
    w.runFrames(2);
    for (auto& b : buttons) EXPECT_TRUE(b->activeSelf()) << b->name;
    w.playerAt(-39.5f, 10);
    for (auto& b : buttons) EXPECT_FALSE(b->activeSelf()) << b->name;
    fixture::expectNoLogs(w);
}

TEST(BundledSmallScripts, TheLooksAreSetWhenTheGameStarts) {
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(2);
    auto wheel = w.find("SmallScripts/WindWheel")->get<engine::Animation>();
    EXPECT_EQ(wheel->state("windWheelSpin").speed, 0.5f);
    EXPECT_TRUE(wheel->isPlaying("windWheelSpin"));

    // The water drifts by the game clock.
    const auto trough =
        w.find("SmallScripts/WaterTrough")->get<engine::Renderer>()->material.mainTextureOffset;
    EXPECT_GT(trough.x, 0.0f);
    // Across and down must keep a fixed ratio, the second offset being half the first, whatever
    // the time elapsed.
    EXPECT_NEAR(trough.y, trough.x * 0.5f, 1e-4f);
    // The pipe's water runs 1.3 a second down and 0.2 across.
    auto pipe = w.find("WellWater/PipeWater")->get<engine::Renderer>();
    const auto before = pipe->material.mainTextureOffset;
    w.runSeconds(0.1);
    const auto after = pipe->material.mainTextureOffset;
    // Adding 1 and taking the remainder copes with an offset that wraps round: from 0.99 to 0.01
    // the difference is -0.98, which becomes 0.02. Over 0.1 seconds the expected steps are 0.2 x
    // 0.1 = 0.02 and 1.3 x 0.1 = 0.13. The faster direction has the wider tolerance because the
    // same error in time moves it 6.5 times as far.
    EXPECT_NEAR(std::fmod(after.x - before.x + 1.0f, 1.0f), 0.02f, 3e-3f);
    EXPECT_NEAR(std::fmod(after.y - before.y + 1.0f, 1.0f), 0.13f, 0.02f);
    EXPECT_GT(w.find("WellWater/WaterSurface")->get<engine::Renderer>()->material.mainTextureOffset.x, 0.0f);

    for (const char* r : {"SmallScripts/GlassCabinet", "SmallScripts/GlassCabinet/Bottle1",
                          "SmallScripts/GlassCabinet/Bottle2"})
        EXPECT_EQ(w.find(r)->get<engine::Renderer>()->material.renderQueue, 2002) << r;
    // The spare bottle must keep 2000, so the change may reach only the cabinet and the two
    // bottles named above.
    EXPECT_EQ(fixture::belowShown(w, "SmallScripts/GlassCabinet/SpareBottle")
                  ->get<engine::Renderer>()
                  ->material.renderQueue,
              2000);

    auto pile = w.find("SmallScripts/WoodPile");
    ASSERT_TRUE(pile);
    EXPECT_EQ(pile->get<engine::MeshFilter>()->mesh->vertexCount(), 24) << "its own log and both below";
    // The merged vertices already hold the logs' places in the yard, so the pile itself has to sit
    // at zero; any other position would shift the logs a second time.
    EXPECT_EQ(pile->transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_TRUE(pile->get<engine::MeshCollider>());
    EXPECT_FALSE(w.find("SmallScripts/WoodPile/Log1"));
    const auto& v = pile->get<engine::MeshFilter>()->mesh->vertices;
    EXPECT_NEAR(v[0].x, -26.5f, 1e-4f) << "the merged logs lie where they were laid";
    EXPECT_NEAR(v[8].y, 0.2f, 1e-4f);

    const auto& maps = engine::renderSettings().lightmaps;
    int shed = -1;
    // The light map is looked up by name because its index depends on what else the scene has put
    // in the list. It starts at -1, so the assertion below stops the test before a missing map
    // could be compared with the renderers' indices.
    for (size_t i = 0; i < maps.size(); ++i)
        if (maps[i].color.name == "toolShedLight0") shed = static_cast<int>(i);
    ASSERT_GE(shed, 0);
    auto walls = w.find("SmallScripts/ToolShed/ShedWalls")->get<engine::Renderer>();
    auto roof = w.find("SmallScripts/ToolShed/ShedRoof")->get<engine::Renderer>();
    EXPECT_EQ(walls->lightmapIndex, shed);
    EXPECT_EQ(roof->lightmapIndex, shed);
    EXPECT_EQ(roof->lightmapScaleOffset, engine::Vec4(0.5f, 0.5f, 0.5f, 0));
    fixture::expectNoLogs(w);
}

TEST(BundledSmallScripts, TheDripsTellOfAVaseTheyHitAndTheStoreCornersPiecesAreInPlace) {
    BundledSmallScriptsYard w;
    ASSERT_TRUE(w.loaded);
    auto tap = w.find("SmallScripts/DrippingTap")->get<engine::ParticleSystem>();
    // The hit is reported by hand, so the test need not wait for a drop to fall. The trough comes
    // first because a line once logged would still be found afterwards.
    tap->reportHit(*w.find("SmallScripts/WaterTrough"));
    EXPECT_FALSE(w.logged("Hit Hexina"));
    tap->reportHit(*w.find("Vase"));
    EXPECT_TRUE(w.logged("Hit Hexina"));

    struct Row {
        const char* object;
        const char* type;
    };
    // The scripts are looked up by type name, so their headers are not needed here. Only their
    // presence is checked, not what they do.
    for (const Row& r : {Row{"FogLamp", "turnOffFog"}, Row{"ExtraLockPlace", "ExtraLockPlaceLjud"},
                         Row{"HouseLock", "PlayHouseLock"}, Row{"MetalBox", "OpenMetalBox"},
                         Row{"BombCrate", "bomDestroyTrigger"}, Row{"CoffinLid", "coffinEyes"},
                         Row{"CameraEye", "cameraSeeTrigger"}, Row{"PaintingPiece", "tavelbitTrigger"},
                         Row{"ShotgunPartsBox", "DeliverShotgunParts"}})
        EXPECT_TRUE(w.find(std::string("SmallScripts/StoreCorner/") + r.object)->get(r.type)) << r.object;
}
