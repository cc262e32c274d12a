// EndDay from the scene's start: the hunters and the moat monster at their start points, and the
// blood screen and gaze music that follow the ghost's look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/days/EndDay.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

// The flag is spliced between two raw strings as a bare JSON true or false, so the text on both
// sides must leave a valid value position there.
std::string gazeScene(bool noHunters) {
    return std::string(R"({ "objects": [
  { "name": "GameController", "components": [
      { "type": "EndDay", "gameController": "@GameController", "hexina": "@Hexina", "granpa": "@Granpa",
        "hexinaStartPos1": "@HexinaStart", "granpaStartPos1": "@GranpaStart", "monster": "@Monster",
        "monsterStartPos1": "@MonsterStart", "bloodScreenTexture": "@Canvas/Blood#Image",
        "noHexina_Granpa": )") +
           (noHunters ? "true" : "false") + R"( },
      { "type": "AudioSource", "clip": "gaze", "loop": true, "volume": 0 } ] },
  { "name": "Hexina", "position": [1, 0, 1], "rotation": [0, 30, 0] },
  { "name": "Granpa", "position": [2, 0, 2] },
  { "name": "Monster", "position": [3, 0, 3] },
  { "name": "HexinaStart", "position": [-5, 0, 5], "rotation": [0, 90, 0] },
  { "name": "GranpaStart", "position": [5, 0, -5] },
  { "name": "MonsterStart", "position": [9, -1, 9], "rotation": [0, 180, 0] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Blood", "components": [ { "type": "RectTransform" },
                                         { "type": "Image", "color": [1, 0, 0, 1], "raycastTarget": false } ] } ] }
] })";
}

// EndDay and the gaze's audio source sit on the same GameController object. Tests drive the look
// by writing FadingBlood and read the result from the source's volume and the image's alpha.
struct EndDayGazeWorld : fixture::World {
    explicit EndDayGazeWorld(bool noHunters = false) {
        // The sound has to be known before the scene that names it is loaded.
        put("assets.json", R"({ "sounds": { "gaze": { "length": 20 } } })");
        load(gazeScene(noHunters));
        // The references are taken before the first frame, so a test can still see or change the
        // scene as it was loaded.
        endDay = find("GameController")->get<EndDay>();
        music = find("GameController")->get<engine::AudioSource>();
        blood = find("Blood")->get<engine::Image>();
    }
    engine::Ref<EndDay> endDay;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::Image> blood;
    float volume() const { return music->volume; }
};

Vec3 position(const fixture::World& w, const char* name) {
    return w.find(name)->transform().position();
}

TEST(EndDayStart, PlacesTheHuntersAndTheMonsterAndClearsTheBloodScreen) {
    EndDayGazeWorld w;
    // Copied before the first frame, because the placing happens in that frame. Hexina faces 30
    // degrees and her start point 90, so taking over the point's rotation would be off by 60.
    const auto hexinaTurn = w.find("Hexina")->transform().rotation();
    w.runFrames(1);
    EXPECT_EQ(position(w, "Hexina"), Vec3(-5, 0, 5));
    EXPECT_EQ(position(w, "Granpa"), Vec3(5, 0, -5));
    // The hunters keep the way they face; the monster takes its point's.
    EXPECT_NEAR(engine::math::angle(w.find("Hexina")->transform().rotation(), hexinaTurn), 0.0f, 1e-3f);
    EXPECT_EQ(position(w, "Monster"), Vec3(9, -1, 9));
    EXPECT_NEAR(engine::math::angle(w.find("Monster")->transform().rotation(),
                                    w.find("MonsterStart")->transform().rotation()),
                0.0f, 1e-3f);
    // The frames' own fade out (2 s, asked again every frame) takes over from the start's.
    w.runSeconds(1.0);
    // A 2 s fade restarted from the present alpha takes dt / 2 of what is left in each frame. With
    // frames of 1/60 s that is (1 - 1/120) to the 60th, about 0.605, close to exp(-0.5) = 0.607. A
    // single linear fade would stand at 0.5 by now.
    EXPECT_NEAR(w.blood->alpha(), std::exp(-0.5f), 0.02f);
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

TEST(EndDayStart, WithTheHuntersPlacedByTheSceneOnlyTheMonsterMoves) {
    EndDayGazeWorld w(true);
    // With the flag set both hunters stay where the scene has them, although their start points
    // are still wired up. The monster's move does not depend on the flag.
    w.runFrames(1);
    EXPECT_EQ(position(w, "Hexina"), Vec3(1, 0, 1));
    EXPECT_EQ(position(w, "Granpa"), Vec3(2, 0, 2));
    EXPECT_EQ(position(w, "Monster"), Vec3(9, -1, 9));
}

TEST(GazeMusic, RisesToSevenTenthsInOnePointSevenFiveSecondsHoldsAndFallsSilentInSeven) {
    EndDayGazeWorld w;
    w.runFrames(1);
    w.endDay->FadingBlood = true;
    // The volume climbs by 0.4 a second: 0.4 after 1 s, 0.68 after 1.7 s, and the 0.7 ceiling at
    // 0.7 / 0.4 = 1.75 s.
    w.runSeconds(1.0);
    EXPECT_NEAR(w.volume(), 0.4f, 0.02f);
    EXPECT_FALSE(w.endDay->fadeUpMusic);
    w.runSeconds(0.7);
    EXPECT_FALSE(w.endDay->fadeUpMusic);
    w.runSeconds(0.1);
    // The flag marks the ceiling as reached, not the climb as under way. It was false at 1.7 s,
    // and at 1.8 s the volume is held at exactly 0.7 where the rate alone would give 0.72.
    EXPECT_TRUE(w.endDay->fadeUpMusic);
    EXPECT_FLOAT_EQ(w.volume(), 0.7f);
    w.runSeconds(1.2);  // 3 s of looking
    EXPECT_FLOAT_EQ(w.volume(), 0.7f);

    w.endDay->FadingBlood = false;
    // One frame without the look is enough to clear the flag, long before the music is silent.
    w.runFrames(1);
    EXPECT_FALSE(w.endDay->fadeUpMusic);
    // The fall is slower than the rise, 0.1 a second: 0.35 is left after 3.5 s, just under 0.01
    // after 6.9 s, and the volume stops at exactly 0 once 7 s have passed.
    w.runSeconds(3.5);
    EXPECT_NEAR(w.volume(), 0.35f, 0.02f);
    w.runSeconds(3.4);
    EXPECT_GT(w.volume(), 0.0f);
    w.runSeconds(0.2);
    EXPECT_FLOAT_EQ(w.volume(), 0.0f);
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

TEST(GazeMusic, ANewLookResumesFromTheVolumeLeft) {
    EndDayGazeWorld w;
    w.runFrames(1);
    w.endDay->FadingBlood = true;
    // Two seconds reach the 0.7 ceiling, and two seconds of looking away take off 0.2. A quarter
    // second of new looking adds 0.1, giving 0.6. Had the climb begun again from silence, it would
    // stand at 0.1.
    w.runSeconds(2.0);
    w.endDay->FadingBlood = false;
    w.runSeconds(2.0);
    EXPECT_NEAR(w.volume(), 0.5f, 0.02f);
    w.endDay->FadingBlood = true;
    w.runSeconds(0.25);
    EXPECT_NEAR(w.volume(), 0.6f, 0.02f);
}

TEST(BloodScreen, FollowsTheLookOverTwoSecondsEachWay) {
    EndDayGazeWorld w;
    // The image starts opaque and fades out by itself first. After 12 s about exp(-6) = 0.0025 is
    // left, so the sums below can start from zero.
    w.runSeconds(12.0);
    ASSERT_LT(w.blood->alpha(), 0.01f);
    // Asked again every frame, each fade closes in on its end without reaching it.
    w.endDay->FadingBlood = true;
    w.runSeconds(0.5);
    // The gap to full shrinks by exp(-t / 2): after 0.5 s the alpha is about 0.22, and after 4.5 s
    // about 0.89.
    EXPECT_NEAR(w.blood->alpha(), 1.0f - std::exp(-0.25f), 0.02f);
    w.runSeconds(4.0);
    // The alpha is still short of 1 here, so the fade out has to be measured from this value and
    // not from full.
    const float held = w.blood->alpha();
    EXPECT_NEAR(held, 1.0f - std::exp(-2.25f), 0.02f);
    w.endDay->FadingBlood = false;
    w.runSeconds(0.5);
    EXPECT_NEAR(w.blood->alpha(), held * std::exp(-0.25f), 0.02f);
}

}  // namespace
