// The traps in the bundled game scene: a trap the old woman drops holds the player, the look at it
// shows the removal button that frees him, and the freeze trap in the house freezes him for 10 s.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "game/days/PlayerFreeze.h"
#include "game/days/removeBeartrap.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

struct BundledTraps : fixture::World {
    BundledTraps() {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        loaded = fixture::loadBundled(*this, "Scene");
        // The day has begun.
        if (loaded) runSeconds(20);
    }
    bool loaded = false;
    engine::Ref<FPSControllerNEW> controller() const { return find("Player")->get<FPSControllerNEW>(); }
    void playerTo(Vec3 at) { find("Player")->transform().setPosition(at); }
};

TEST(BundledTraps, ADroppedTrapHoldsThePlayerAndTheRemovalButtonFreesHim) {
    BundledTraps w;
    ASSERT_TRUE(w.loaded);
    auto hexina = w.find("HexinaParent/Hexina")->get<EnemyAIHexina>();
    auto trap = engine::instantiate(hexina->bearTrap, Vec3(2, 0.5f, 0), engine::math::identity());
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->name, "BearTrap(Clone)");
    w.runSeconds(1.0);
    // Just behind the trap, looking down at it.
    w.playerTo(Vec3(2, 1.4f, -0.3f));
    w.runSeconds(0.5);
    EXPECT_EQ(trap->tag, "BearTrapActivated");
    EXPECT_EQ(w.controller()->forwardSpeed, 0.0f);
    EXPECT_FALSE(w.find("Canvas/JoystickParent"));
    EXPECT_FALSE(w.engine.trace().of("show", "TrapCanvas/BloodStuck").empty());
    w.find("Main Camera")->get<CameraFollowExample>()->rotationx = -80.0f;
    w.runFrames(3);
    auto button = w.find("Hud/BeartrapButton");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->get<engine::Image>()->enabled()) << "the look sees the trap";
    button->get<removeBeartrap>()->onPointerDown({});
    w.runSeconds(2.2);
    EXPECT_FALSE(w.find("BearTrap(Clone)"));
    EXPECT_EQ(w.controller()->forwardSpeed, 5.5f);
    EXPECT_TRUE(w.find("Canvas/JoystickParent"));
    EXPECT_FALSE(w.engine.trace().of("sound", "beartrapRemoved").empty());
    fixture::expectNoLogs(w);
}

TEST(BundledTraps, TheFreezeTrapInTheHouseFreezesThePlayerFor10s) {
    BundledTraps w;
    ASSERT_TRUE(w.loaded);
    // The freeze calls her; here she stays where she is, and he keeps away from the frozen player.
    w.find("HexinaParent/Hexina")->get<EnemyAIHexina>()->setEnabled(false);
    w.find("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->setEnabled(false);
    w.playerTo(Vec3(-17, 1.5f, 16));
    w.runSeconds(0.5);
    auto freeze = w.find("GameController")->get<PlayerFreeze>();
    EXPECT_TRUE(freeze->playerStuckTimer);
    EXPECT_EQ(w.controller()->forwardSpeed, 0.0f);
    EXPECT_FALSE(w.find("Canvas/JoystickParent"));
    EXPECT_FALSE(w.engine.trace().of("sound", "freezeTrapSound").empty());
    w.runSeconds(10.0);
    EXPECT_FALSE(freeze->playerStuckTimer);
    EXPECT_EQ(w.controller()->forwardSpeed, 5.0f);
    EXPECT_TRUE(w.find("Canvas/JoystickParent"));
    EXPECT_FALSE(w.engine.trace().of("sound", "iceBreak").empty());
    fixture::expectNoLogs(w);
}

}  // namespace
