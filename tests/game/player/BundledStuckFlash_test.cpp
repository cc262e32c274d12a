// The bear trap's bite in the bundled game scene: each time a trap closes on the player, a blood
// flash over the stuck overlay fades away in 1.5 s and his head flinches.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "game/days/removeBeartrap.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/player/CameraFollowExample.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

constexpr Vec3 kTrapAt{2, 0.5f, 0};
constexpr Vec3 kAway{2, 1.4f, -3};
constexpr Vec3 kOnTheTrap{2, 1.4f, -0.3f};

struct BundledStuckFlash : fixture::World {
    BundledStuckFlash() {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runSeconds(20);
        // Nobody comes for him while he stands in the traps.
        find("HexinaParent/Hexina")->get<EnemyAIHexina>()->setEnabled(false);
        find("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->setEnabled(false);
        flash = fixture::byFullPath(*this, "TrapCanvas/BloodStuck/StuckFlash")->get<engine::Image>();
        head = find("Player/Head/Main Camera")->get<engine::Animation>();
    }

    // Steps a frame, counting each start of the flinch.
    void step() {
        runFrames(1);
        const bool playing = head->isPlaying("playerHurt");
        if (playing && !flinching) ++flinches;
        flinching = playing;
    }
    void stepFor(double seconds) {
        const double end = engine.time().unscaledTime() + seconds;
        while (engine.time().unscaledTime() + 1e-9 < end) step();
    }

    // A trap dropped ahead of him lands; he steps into it. The time it closed, -1 if it did not.
    double trapped() {
        find("Player")->transform().setPosition(kAway);
        auto trap = engine::instantiate(find("HexinaParent/Hexina")->get<EnemyAIHexina>()->bearTrap, kTrapAt,
                                        engine::math::identity());
        stepFor(1.0);
        find("Player")->transform().setPosition(kOnTheTrap);
        for (int frame = 0; frame < 30; ++frame) {
            step();
            if (trap->tag == "BearTrapActivated") return engine.time().unscaledTime();
        }
        return -1.0;
    }
    // Looking down at the trap, he holds the removal button until it is gone.
    void freeHimself() {
        find("Player/Head/Main Camera")->get<CameraFollowExample>()->rotationx = -80.0f;
        stepFor(0.1);
        find("Hud/BeartrapButton")->get<removeBeartrap>()->onPointerDown({});
        stepFor(2.2);
        find("Hud/BeartrapButton")->get<removeBeartrap>()->onPointerUp({});
        find("Player/Head/Main Camera")->get<CameraFollowExample>()->rotationx = 0.0f;
    }
    // The time the flash's alpha first reads 0 from now on, within `seconds`; -1 if it does not.
    double flashGoneWithin(double seconds) {
        const double end = engine.time().unscaledTime() + seconds;
        while (engine.time().unscaledTime() < end) {
            if (flash->alpha() <= 0.0f) return engine.time().unscaledTime();
            step();
        }
        return -1.0;
    }
    bool loaded = false;
    engine::Ref<engine::Image> flash;
    engine::Ref<engine::Animation> head;
    int flinches = 0;
    bool flinching = false;
};

}  // namespace

TEST(BundledStuckFlash, EachTrapThatClosesOnHimFlashesAndFlinches) {
    BundledStuckFlash w;
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.flash);
    EXPECT_FALSE(w.find("TrapCanvas/BloodStuck")) << "nothing shows before a trap bites";
    EXPECT_FALSE(w.flash->raycastTarget) << "the flash takes no touches";
    EXPECT_EQ(w.flinches, 0);

    const double first = w.trapped();
    ASSERT_GT(first, 0.0) << "the first trap holds him";
    EXPECT_TRUE(w.find("TrapCanvas/BloodStuck/StuckFlash"));
    EXPECT_EQ(w.flinches, 1);
    EXPECT_GT(w.flash->alpha(), 0.9f);
    w.stepFor(0.75 - (w.engine.time().unscaledTime() - first));
    EXPECT_NEAR(w.flash->alpha(), 0.5f, 0.06f) << "halfway through its fade";
    const double gone = w.flashGoneWithin(1.5);
    ASSERT_GT(gone, 0.0) << "the flash fades away";
    EXPECT_NEAR(gone - first, 1.5, 0.06);

    w.freeHimself();
    EXPECT_FALSE(w.find("BearTrap(Clone)"));
    // The overlay eases out on its own a few seconds after the bite; only then can it show again.
    for (int frame = 0; frame < 600 && w.find("TrapCanvas/BloodStuck"); ++frame) w.step();
    ASSERT_FALSE(w.find("TrapCanvas/BloodStuck"));
    EXPECT_EQ(w.flinches, 1);

    const double second = w.trapped();
    ASSERT_GT(second, 0.0) << "the second trap holds him";
    EXPECT_TRUE(w.find("TrapCanvas/BloodStuck/StuckFlash"));
    EXPECT_EQ(w.flinches, 2) << "he flinches at the second bite too";
    w.stepFor(1.6);
    EXPECT_EQ(w.flash->alpha(), 0.0f);
    EXPECT_EQ(w.flinches, 2);
    fixture::expectNoLogs(w);
}
