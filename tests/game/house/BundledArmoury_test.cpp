// The armoury as the bundled game scene has it: the trip beam and its charge, the grenade the blast
// sets off, the taser arrow's relay, the ticket room's window, and the plasma gun's gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Api.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/checkShotgun.h"
#include "game/house/dynamiteTimer.h"
#include "game/house/plasmaGunChecker.h"
#include "game/house/shootGun.h"
#include "game/house/spawnPlasmaProjectile.h"
#include "game/items/InventorySystem.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct Armoury : fixture::World {
    explicit Armoury(int difficulty = 4) {
        fixture::practiceWithoutIntro(*this);
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
        loaded = fixture::loadBundled(*this, "Scene");
        if (loaded) runSeconds(16.5);
    }
    bool shown(const std::string& path) const {
        auto o = fixture::belowShown(*this, path);
        return o && o->activeInHierarchy();
    }
    int sounds(const std::string& clip) const {
        return static_cast<int>(engine.trace().of("sound", clip).size());
    }
    void slingshotShot() {
        find("GameController")->get<InventorySystem>()->handslingshot = true;
        auto sling = find("GameController")->get<CheckSlingshot>();
        sling->HowMuchStones = 1;
        sling->shooting = true;
        runFrames(1);
    }
    bool loaded = false;
};

const engine::Vec3 kEmitter{26, 1.3f, 9.65f};
const engine::Vec3 kWindow{21, 1.2f, 2};

}  // namespace

TEST(BundledArmoury, TheBeamEndsOnTheSouthWallUntilThePlayerCrossesIt) {
    Armoury w;
    ASSERT_TRUE(w.loaded);
    auto beam = fixture::belowShown(w, "Armoury/LaserEmitter/Beam");
    ASSERT_TRUE(beam);
    const auto lr = beam->get<engine::LineRenderer>();
    EXPECT_NEAR(lr->getPosition(1).z, 0.2f, 0.05f);
    EXPECT_NEAR(lr->getPosition(1).x, 26.0f, 0.05f);
    EXPECT_FALSE(w.shown("Armoury/TripCharge"));

    fixture::standAndLook(w, 26, 5, {30, 1, 6});
    EXPECT_FALSE(w.shown("Armoury/LaserEmitter/Beam")) << "the beam goes";
    ASSERT_TRUE(w.shown("Armoury/TripCharge")) << "and lights the charge";
    fixture::expectNoLogs(w);
}

// The charge counts down, beeps four times and a fifth at the blast, which throws the arrow off
// the shelf into the relay, sets off the grenade 1.5 s later and takes the spent charge away 4 s after.
TEST(BundledArmoury, TheLitChargeCountsDownBlowsAndSetsOffTheGrenade) {
    Armoury w;
    ASSERT_TRUE(w.loaded);
    fixture::standAndLook(w, 26, 5, {30, 1, 6});
    ASSERT_TRUE(w.shown("Armoury/TripCharge"));
    const double lit = w.engine.time().unscaledTime();
    fixture::standAndLook(w, 22, 6, {30, 1, 6});  // out of the blast
    auto arrow = fixture::belowShown(w, "Armoury/TaserArrow");
    const engine::Vec3 rack =
        fixture::belowShown(w, "Armoury/TaserRack/TaserArrowPoint")->transform().position();

    w.runSeconds(2.5);
    EXPECT_EQ(fixture::belowShown(w, "Armoury/TripCharge/CountdownScreen/CountdownText")
                  ->get<engine::Text>()
                  ->text(),
              "2");
    EXPECT_FALSE(w.shown("Armoury/TripCharge/DynamiteBlast"));
    // The blast throws the arrow off the shelf up into the relay, which puts it at its rack.
    float nearestToRack = 100.0f;
    for (int frame = 0; frame < 120; ++frame) {
        w.runFrames(1);
        nearestToRack = std::min(nearestToRack, engine::math::distance(arrow->transform().position(), rack));
    }
    ASSERT_TRUE(w.shown("Armoury/TripCharge/DynamiteBlast"));
    EXPECT_FALSE(w.shown("Armoury/TripCharge/DynamiteStick"));
    EXPECT_EQ(w.sounds("dynamiteBeep"), 5);
    EXPECT_NEAR(fixture::first(w, "sound", "dynamiteExplosion") - lit, 4.0, 0.1);
    EXPECT_LT(nearestToRack, 0.3f) << "thrown into the relay";

    w.runSeconds(1.2);
    EXPECT_TRUE(w.shown("Armoury/Grenade/GrenadeBlast"));
    EXPECT_FALSE(fixture::belowShown(w, "Armoury/Grenade")->get<engine::Renderer>()->enabled());
    EXPECT_NEAR(fixture::first(w, "sound", "grenadeExplosion") - lit, 5.5, 0.1);
    EXPECT_TRUE(w.find("GrenadeNoise(Clone)")) << "the old woman's noise where it went off";
    w.runSeconds(1);
    EXPECT_TRUE(w.find("HexinaGranpaHearObj(Clone)")) << "dropped onto the shelf, it calls her there";
    w.runSeconds(2);
    EXPECT_FALSE(fixture::belowShown(w, "Armoury/TripCharge")) << "the spent charge is taken away";
    fixture::expectNoLogs(w);
}

TEST(BundledArmoury, AStoneOnTheEmitterSetsTheChargeOffFromAfar) {
    Armoury w;
    ASSERT_TRUE(w.loaded);
    fixture::standAndLook(w, 22, 8, kEmitter);
    w.slingshotShot();
    w.runSeconds(0.6);
    EXPECT_FALSE(w.shown("Armoury/LaserEmitter/Beam"));
    EXPECT_TRUE(w.shown("Armoury/TripCharge"));
    fixture::expectNoLogs(w);
}

// An arrow that flies up past the south wall's top over the shelf or in the corner beside it, as the
// blast throws it, is put back at its rack.
TEST(BundledArmoury, AnArrowThrownUpIntoTheRelayReturnsToItsRack) {
    for (const float x : {28.5f, 30.2f, 31.5f}) {
        SCOPED_TRACE(x);
        Armoury w;
        ASSERT_TRUE(w.loaded);
        auto arrow = fixture::belowShown(w, "Armoury/TaserArrow");
        const engine::Vec3 rack =
            fixture::belowShown(w, "Armoury/TaserRack/TaserArrowPoint")->transform().position();
        arrow->transform().setPosition({x, 2.5f, 0.3f});
        arrow->get<engine::Rigidbody>()->velocity = engine::Vec3(0, 6, 0);
        float nearest = 100.0f;
        for (int i = 0; i < 30; ++i) {
            w.runFrames(1);
            nearest = std::min(nearest, engine::math::distance(arrow->transform().position(), rack));
        }
        EXPECT_LT(nearest, 0.3f);
        fixture::expectNoLogs(w);
    }
}

TEST(BundledArmoury, TheTicketRoomWindowBreaksUnderAStoneOrAShot) {
    for (const bool shotgun : {false, true}) {
        SCOPED_TRACE(shotgun ? "shotgun" : "slingshot");
        Armoury w;
        ASSERT_TRUE(w.loaded);
        fixture::standAndLook(w, 18, 2, kWindow);
        if (shotgun) {
            w.find("GameController")->get<checkShotgun>()->HowMuchAmmo = 2;
            auto gun = fixture::belowShown(w, "HandHolder/ShotgunHand");
            gun->setActive(true);
            gun->get<shootGun>()->shooting = true;
            w.runSeconds(0.5);
        } else {
            w.slingshotShot();
            EXPECT_FALSE(w.find("Subway_TicketRoomWindow")) << "the shot's own ray breaks it at once";
            w.runSeconds(0.5);
        }
        EXPECT_FALSE(w.find("Subway_TicketRoomWindow"));
        EXPECT_TRUE(w.shown("Armoury/TicketRoom/Subway_BrokenWindow"));
        fixture::expectNoLogs(w);
    }
}

TEST(BundledArmoury, ThePlasmaGaugeShowsItsShotsAndTheFillButtonTopsItUp) {
    const struct {
        int difficulty;
        const char* shots;
        bool glow;
    } cases[] = {{0, "3", true}, {1, "2", true}, {2, "1", true}, {4, "2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Armoury w(c.difficulty);
        ASSERT_TRUE(w.loaded);
        // The gauge, the count and the fill button show at the gun's table.
        w.find("Player")->transform().setPosition(engine::Vec3(28.6f, 1.4f, 6));
        w.runFrames(3);
        EXPECT_TRUE(w.shown("PlasmaCanvas/FillGasButton"));
        EXPECT_EQ(fixture::belowShown(w, "PlasmaCanvas/AmmoNumber")->get<engine::Text>()->text(), c.shots);
        EXPECT_TRUE(w.shown("Armoury/PlasmaGun/GasCylinder")) << "the gun lies loaded";
        EXPECT_EQ(w.shown("Armoury/PlasmaGun/GasGlow"), c.glow);
        auto gauge = fixture::belowShown(w, "PlasmaCanvas/GasGauge")->get<engine::Image>();
        const float before = gauge->fillAmount();
        ASSERT_FALSE(engine::startInputScript(w.engine, "0 press PlasmaCanvas/FillGasButton\n"));
        w.runFrames(3);
        EXPECT_GT(gauge->fillAmount(), before);
        EXPECT_LT(gauge->fillAmount(), before + 0.01f) << "one frame's worth a press";
        fixture::expectNoLogs(w);
    }
}

// Nothing launches the plasma shot in the game; its template, as the gun's spawner holds it,
// flies from the muzzle with its flash and leaves its splash on the wall it meets.
TEST(BundledArmoury, ThePlasmaShotFliesToTheWallItMeets) {
    Armoury w;
    ASSERT_TRUE(w.loaded);
    auto spawner = fixture::belowShown(w, "Armoury/PlasmaGun")->get<spawnPlasmaProjectile>();
    ASSERT_TRUE(spawner->effectToSpawn);
    const auto& muzzle = spawner->firePoint->transform();
    engine::instantiate(spawner->effectToSpawn, muzzle.position(), muzzle.rotation());
    w.runFrames(1);
    EXPECT_TRUE(w.find("PlasmaMuzzle(Clone)"));
    w.runSeconds(0.5);
    EXPECT_FALSE(w.find("PlasmaProjectile(Clone)"));
    auto impact = w.find("PlasmaImpact(Clone)");
    ASSERT_TRUE(impact);
    EXPECT_NEAR(impact->transform().position().z, 9.8f, 0.15f) << "on the north wall";
    fixture::expectNoLogs(w);
}
