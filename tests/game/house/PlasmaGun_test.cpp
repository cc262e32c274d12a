// The plasma gun's gauge, shot count and model, and its spawner and projectile.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/house/checkIfLoaded.h"
#include "game/house/plasmaGunChecker.h"
#include "game/house/plasmaProjectileMove.h"
#include "game/house/spawnPlasmaProjectile.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kPlasmaGunScene = R"({ "objects": [
  { "name": "GameController", "components": [
      { "type": "plasmaGunChecker", "fillGasBar": "@Canvas/GasBar#Image", "ammoNumber": "@Canvas/Count#Text",
        "plasmaGunLoaded": true } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "GasBar", "components": [ { "type": "Image" } ] },
      { "name": "Count", "components": [ { "type": "Text" } ] } ] },
  { "name": "PlasmaGun", "components": [
      { "type": "checkIfLoaded", "gasCylinder": "@PlasmaGun/Cylinder", "gasGlow": "@PlasmaGun/Glow" } ],
    "children": [ { "name": "Cylinder", "active": false }, { "name": "Glow", "active": false } ] }
] })";

// The difficulty is set before the scene loads, and the fill after it, since the image exists only
// then. The frame that follows lets the checker turn the fill into its percentage, shot count and
// text, so a test can read them at once.
struct Gauge {
    fixture::World w;
    explicit Gauge(int difficulty, float fill) {
        w.engine.settings().setInt("DifficultyData", difficulty);
        w.load(kPlasmaGunScene);
        bar().setFillAmount(fill);
        w.runFrames(1);
    }
    plasmaGunChecker& gun() { return *w.find("GameController")->get<plasmaGunChecker>(); }
    engine::Image& bar() { return *w.find("Canvas/GasBar")->get<engine::Image>(); }
    std::string count() { return w.find("Canvas/Count")->get<engine::Text>()->text(); }
    // Goes through the gun's transform because its parts start inactive and a lookup by name would
    // miss them. activeSelf gives the part's own switch.
    bool shown(const char* part) {
        return w.find("PlasmaGun")->transform().find(part)->gameObject().activeSelf();
    }
};

// One shot costs 20 percent at difficulty 0, 30 at 1 and 4, and 50 at 2 and 3. The fill is first
// rounded to a whole percentage, then divided: 0.006 becomes 1 percent, and 1 / 30 of a shot.
TEST(PlasmaGun, TheShotCountIsTheGasOverTheDifficultysShareAShot) {
    const struct {
        int difficulty;
        float fill;
        float percent, shots;
        const char* shown;
    } cases[] = {
        {0, 1.0f, 100, 5, "5"},
        {1, 1.0f, 100, 100.0f / 30, "3"},
        {2, 1.0f, 100, 2, "2"},
        {3, 1.0f, 100, 2, "2"},
        {4, 1.0f, 100, 100.0f / 30, "3"},
        {0, 0.25f, 25, 1.25f, "1"},
        {1, 0.9f, 90, 3, "3"},
        {1, 0.3f, 30, 1, "1"},
        {1, 0.0f, 0, 0, "0"},
        {0, 0.5f, 50, 2.5f, "2"},  // halves go to the even neighbour
        {0, 0.7f, 70, 3.5f, "4"},
        {1, 0.004f, 0, 0, "0"},
        {1, 0.006f, 1, 1.0f / 30, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + " at " + std::to_string(c.fill));
        Gauge g(c.difficulty, c.fill);
        EXPECT_EQ(g.gun().gasCylinder, c.percent);
        // The count keeps its fraction and only the text is rounded: 70 percent at difficulty 0 is
        // 3.5 shots, shown as "4", while 2.5 is shown as "2".
        EXPECT_NEAR(g.gun().howManyShot, c.shots, 1e-4f);
        EXPECT_EQ(g.count(), c.shown);
    }
}

TEST(PlasmaGun, AnUnknownDifficultyKeepsTheLastCount) {
    Gauge g(1, 0.9f);
    ASSERT_EQ(g.gun().howManyShot, 3.0f);
    g.w.engine.settings().setInt("DifficultyData", 7);
    // At difficulty 1 this fill would give one shot. With 7 the percentage still follows the bar
    // down to 30, but the shot count and its text stay at 3.
    g.bar().setFillAmount(0.3f);
    g.w.runFrames(1);
    EXPECT_EQ(g.gun().gasCylinder, 30.0f);
    EXPECT_EQ(g.gun().howManyShot, 3.0f);
    EXPECT_EQ(g.count(), "3");
}

// FillGas() adds gas for one frame's time, so it has to be called each frame. 300 frames of 0.02 s
// are 6 s and bring the bar to 0.6, a tenth a second. Another 6 s would pass the top, so the exact
// 1.0 shows that the fill is capped.
TEST(PlasmaGun, FillingAnEmptyGaugeTakesTenSeconds) {
    Gauge g(1, 0.0f);
    for (int i = 0; i < 300; ++i) {
        g.gun().FillGas();
        g.w.runFrames(1, 0.02f);
    }
    EXPECT_NEAR(g.bar().fillAmount(), 0.6f, 1e-3f);
    for (int i = 0; i < 300; ++i) {
        g.gun().FillGas();
        g.w.runFrames(1, 0.02f);
    }
    EXPECT_EQ(g.bar().fillAmount(), 1.0f);
    EXPECT_EQ(g.count(), "3");
}

// The glow needs both a loaded gun and at least one whole shot. At difficulty 1 a fill of 0.29 is
// 29 / 30 of a shot and stays dark, while 0.3 is exactly one and lights up. Without the cylinder
// even a full gauge shows neither part.
TEST(PlasmaGun, TheModelShowsItsCylinderWhenLoadedAndItsGlowWithAShot) {
    const struct {
        bool loaded;
        float fill;
        bool cylinder, glow;
    } cases[] = {
        {true, 0.0f, true, false},   {true, 0.29f, true, false},  {true, 0.3f, true, true},
        {false, 1.0f, false, false}, {false, 0.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.loaded) + " at " + std::to_string(c.fill));
        Gauge g(1, c.fill);
        g.gun().plasmaGunLoaded = c.loaded;
        // The gauge has already run a frame as loaded, so the model needs time to follow the
        // changed flag. Two frames are enough whichever of the two components updates first.
        g.w.runFrames(2);
        EXPECT_EQ(g.shown("Cylinder"), c.cylinder);
        EXPECT_EQ(g.shown("Glow"), c.glow);
    }
}

TEST(PlasmaSpawner, ItTakesTheFirstProjectileAndSaysSoOnceWhenItHasNone) {
    fixture::World w;
    w.put("templates/PlasmaA.json", R"({ "name": "PlasmaA" })");
    w.put("templates/PlasmaB.json", R"({ "name": "PlasmaB" })");
    w.load(R"({ "objects": [
      { "name": "Spawner", "components": [ { "type": "spawnPlasmaProjectile", "vfx": ["$PlasmaA", "$PlasmaB"] } ] },
      { "name": "Empty", "components": [ { "type": "spawnPlasmaProjectile" } ] } ] })");
    // A full second covers many frames, so a message repeated on every update would be counted
    // more than once below.
    w.runSeconds(1);
    EXPECT_EQ(w.find("Spawner")->get<spawnPlasmaProjectile>()->effectToSpawn->name, "PlasmaA");
    EXPECT_FALSE(w.find("Empty")->get<spawnPlasmaProjectile>()->effectToSpawn);
    int said = 0;
    for (const auto& line : w.logs())
        if (line.find("Empty") != std::string::npos && line.find("vfx") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
    // The one line in the log is the empty spawner's, so the spawner that has projectiles reports
    // nothing.
    EXPECT_EQ(w.logs().size(), 1u);
}

// The muzzle text is pasted into the template as raw JSON: a template reference must bring its own
// quotes, and a bare null means no flash. The templates are stored before the scene loads, because
// the launcher's vfx list refers to one of them.
struct ShotWorld : fixture::World {
    explicit ShotWorld(const std::string& muzzle) {
        put("templates/Flash.json", R"({ "name": "Flash", "components": [
            { "type": "ParticleSystem", "looping": false, "duration": 0.5 } ] })");
        put("templates/FlashInChild.json", R"({ "name": "FlashInChild", "children": [
            { "name": "Sparks", "components": [ { "type": "ParticleSystem", "looping": false, "duration": 0.8 } ] } ] })");
        put("templates/Burn.json", R"({ "name": "Burn" })");
        put("templates/Plasma.json", R"({ "name": "Plasma", "components": [
            { "type": "SphereCollider", "radius": 0.1 }, { "type": "Rigidbody", "useGravity": false },
            { "type": "plasmaProjectileMove", "speed": 20, "muzzleEffect": )" +
                                         muzzle + R"(,
              "impactEffect": "$Burn" } ] })");
        load(R"({ "objects": [
          { "name": "Wall", "position": [0, 1, 10], "components": [ { "type": "BoxCollider", "size": [4, 4, 1] } ] },
          { "name": "Launcher", "components": [ { "type": "spawnPlasmaProjectile", "vfx": ["$Plasma"] } ] } ] })");
        runFrames(1);
    }
    // Needs the frame run in the constructor, by which the spawner has chosen its effectToSpawn.
    // The copy is made here directly, so the tests decide where it starts and which way it faces.
    engine::Ref<engine::GameObject> fire(const engine::Vec3& forward) {
        auto tpl = find("Launcher")->get<spawnPlasmaProjectile>()->effectToSpawn;
        return engine::instantiate(tpl, {0, 1, 0}, engine::math::lookRotation(forward));
    }
    int count(const std::string& name) const {
        int n = 0;
        // Templates and destroyed objects can still be in the engine's list, so both are left out.
        // Copies carry "(Clone)" after the template's name, and callers have to include it.
        for (const auto& o : engine.objects())
            if (o->name == name && !o->isTemplate() && !o->destroyed()) ++n;
        return n;
    }
};

// In the second case the particle system sits on a child, so the flash's lifetime has to be taken
// from there. Each flash is checked 0.1 s before and 0.1 s after its end. The shot flies along x
// and misses the wall, so it ends by age, which leaves no impact effect.
TEST(PlasmaProjectile, ItsMuzzleFlashLastsAsLongAsItsParticles) {
    const struct {
        const char* muzzle;
        const char* copy;
        double lasts;
    } cases[] = {{R"("$Flash")", "Flash(Clone)", 0.5}, {R"("$FlashInChild")", "FlashInChild(Clone)", 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        ShotWorld w(c.muzzle);
        auto shot = w.fire({1, 0, 0});
        w.runFrames(1);  // its start
        ASSERT_EQ(w.count(c.copy), 1);
        EXPECT_NEAR(w.find(c.copy)->transform().forward().x, 1.0f, 1e-4f) << "turned the way it flies";
        w.runSeconds(c.lasts - 0.1);
        EXPECT_EQ(w.count(c.copy), 1);
        w.runSeconds(0.2);
        EXPECT_EQ(w.count(c.copy), 0);
        EXPECT_TRUE(shot);
        w.runSeconds(2.8);
        EXPECT_FALSE(shot) << "gone 3 s after it started";
        EXPECT_EQ(w.count("Burn(Clone)"), 0);
    }
}

// The wall's near face is at z = 9.5, so at speed 20 the shot touches it after about 0.47 s. It is
// gone after 1 s, well before its three-second lifetime, so the contact removed it.
TEST(PlasmaProjectile, AtItsFirstContactItStopsLeavesItsImpactAndGoes) {
    ShotWorld w("null");
    auto shot = w.fire({0, 0, 1});
    w.runSeconds(1);
    EXPECT_FALSE(shot);
    ASSERT_EQ(w.count("Burn(Clone)"), 1);
    // The impact's up axis follows the surface normal: the wall was hit on the side facing the
    // launcher, which points along -z.
    EXPECT_NEAR(w.find("Burn(Clone)")->transform().up().z, -1.0f, 1e-3f);
    EXPECT_TRUE(w.logs().empty()) << "a projectile may have no muzzle flash";
}

}  // namespace

TEST(PlasmaGun, TheModelReadsTheGaugeOnTheControllerItNamesNow) {
    Gauge g(1, 1.0f);
    g.w.runFrames(2);
    ASSERT_TRUE(g.shown("Cylinder"));
    auto other = g.w.engine.createObject("OtherController");
    auto empty = other->add<plasmaGunChecker>();
    // Both controllers share the same bar and text, so plasmaGunLoaded is what tells them apart
    // and the cylinder shows which one the model is reading.
    empty->fillGasBar = g.gun().fillGasBar;
    empty->ammoNumber = g.gun().ammoNumber;
    empty->plasmaGunLoaded = false;
    auto& model = *g.w.find("PlasmaGun")->get<checkIfLoaded>();
    model.gameController = other;
    g.w.runFrames(2);
    EXPECT_FALSE(g.shown("Cylinder"));
    // Going back brings the cylinder out again, so the model looks at its gameController field as
    // it runs and does not hold on to the checker it used before.
    model.gameController = g.w.find("GameController");
    g.w.runFrames(1);
    EXPECT_TRUE(g.shown("Cylinder"));
}
