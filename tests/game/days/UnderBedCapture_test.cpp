// The end of a day after a catch under a bed, on the bundled game scene: the player is taken out
// from under the bed, the day's leftovers go and the next day or the game over follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaughtUnderBed.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/items/InventorySystem.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/bedButton2.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

using Obj = engine::Ref<engine::GameObject>;

// Loads the full game scene for each test and keeps the objects the tests compare, because several
// of them are hidden at some point and a lookup by path would then miss them.
struct UnderBed : fixture::World {
    explicit UnderBed(int hunters = 0) {
        // Settings go in before the scene loads, so that they are in place when its scripts start.
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kHunters, hunters);
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        // ADD_FAILURE is used because the fatal macros return from the function, which a
        // constructor does not allow.
        if (const auto err = engine.loadSceneNow("Scene")) ADD_FAILURE() << err->message;
        runSeconds(20);  // the first day has begun
        gc = find("GameController");
        player = find("Player");
        // Switched off at the start, so taken from the sequence's own references.
        auto dayEnd = gc->get<playerCaughtUnderBed>();
        view = dayEnd->bedCam2Holder;
        bedButton = dayEnd->bedButton2;
        her = find("HexinaParent/Hexina");
        him = find("GranpaParent/Granpa");
        crow = dayEnd->Crow;
    }
    Obj gc, player, view, bedButton, her, him, crow;
    StartNewDay& days() { return *gc->get<StartNewDay>(); }
    // Under bed 2, then caught there.
    void caughtUnderBed2(float day) {
        // The day is set before the routine starts, since the day decides between a next day and
        // the game over.
        days().DayCounter = day;
        bedButton->setActive(true);
        runFrames(1);  // its click is bound when it first starts
        bedButton->get<engine::Button>()->onClick.invoke();
        auto dayEnd = gc->get<playerCaughtUnderBed>();
        // Started by hand, with no hunter having to reach the bed, so the times in the tests count
        // from this call.
        dayEnd->startRoutine(dayEnd->EndDayUnderBed());
    }
};

TEST(UnderBedCapture, DayThreeGoesOnToDayFour) {
    UnderBed w;
    auto hand = w.gc->get<InventorySystem>();
    hand->handmatches = true;
    w.caughtUnderBed2(3);
    // Confirms that the hiding really took hold; otherwise the checks after the day's end would
    // pass without anything having been undone.
    EXPECT_FALSE(w.player->activeSelf());
    EXPECT_TRUE(w.view->activeSelf());
    EXPECT_TRUE(w.her->get<EnemyAIHexina>()->hidingUnderBed2);

    // The two runs straddle the step at 6.8 s: 6.75 is just before it, and 6.75 + 0.1 = 6.85 just
    // after.
    w.runSeconds(6.75);
    EXPECT_FLOAT_EQ(w.days().DayCounter, 3.0f) << "nothing before 6.8 s";
    w.runSeconds(0.1);
    EXPECT_FLOAT_EQ(w.days().DayCounter, 4.0f);
    EXPECT_FALSE(hand->handmatches) << "the item was dropped";
    EXPECT_FALSE(w.view->activeSelf());
    const engine::Vec3 camEuler = engine::math::eulerAngles(w.view->transform().child(0)->localRotation());
    EXPECT_NEAR(camEuler.y, 90.0f, 1e-2f);
    EXPECT_TRUE(w.player->activeSelf());
    const engine::Vec3 spawn = w.find("PlayerSpawn")->transform().position();
    // A tolerance, not an exact match, as the player has had a few frames to move since being
    // placed.
    EXPECT_LT(glm::distance(w.player->transform().position(), spawn), 0.5f);
    auto her = w.her->get<EnemyAIHexina>();
    EXPECT_FALSE(her->hidingUnderBed2 || her->playerHidingUnderBed || her->playerGetCaught);
    // The bed's button is out again, showing the crawl-under picture.
    auto button = w.bedButton->get<bedButton2>();
    EXPECT_FALSE(button->PlayerHiding);
    EXPECT_EQ(w.bedButton->get<engine::Image>()->sprite.name, "bedHideIcon");
    EXPECT_FALSE(w.bedButton->activeSelf());
}

TEST(UnderBedCapture, DayFiveEndsTheGame) {
    UnderBed w;
    w.caughtUnderBed2(5);
    w.runSeconds(6.85);
    EXPECT_TRUE(w.find("Player/HuntMusic")->get<fadeUpDownHexinaHunt>()->playerGameOver);
    EXPECT_FLOAT_EQ(w.days().DayCounter, 5.0f) << "no new day";
    // Read after the game over has begun, so the checks below look for a change and need no
    // particular value.
    const int before = w.engine.settings().getInt("GameOverSceneData");
    w.runSeconds(1.0);
    EXPECT_EQ(w.engine.settings().getInt("GameOverSceneData"), before);
    // The wait starts at 6.8 s. The first check comes at 7.85, which is 1.05 s into it, and this
    // run ends at 8.05, or 1.25 s, so the 1.1 s mark falls between them.
    w.runSeconds(0.2);
    EXPECT_NE(w.engine.settings().getInt("GameOverSceneData"), before)
        << "the game-over scene began at 1.1 s";
}

TEST(UnderBedCapture, OnlyTheOldManIsPlacedWhenHePlaysAlone) {
    UnderBed w(2);
    // Puts her far from her start position, so that staying put and being placed there give
    // clearly different distances.
    w.her->transform().setPosition({-20, 0, -10});
    w.caughtUnderBed2(2);
    w.runSeconds(6.85);
    EXPECT_LT(glm::distance(w.him->transform().position(), w.find("GranpaStartPos1")->transform().position()),
              0.5f);
    EXPECT_GT(glm::distance(w.her->transform().position(), w.find("HexinaStartPos1")->transform().position()),
              5.0f);
    EXPECT_FALSE(w.her->get<EnemyAIHexina>()->hidingUnderBed2) << "her component is reset all the same";
}

TEST(UnderBedCapture, AShotCrowStaysHidden) {
    UnderBed w;
    // Sets both the flag and the hidden object, the state a shot crow leaves behind; the day's end
    // then has to keep it that way.
    w.gc->get<FireplaceTimer>()->crowDead = true;
    w.crow->setActive(false);
    w.caughtUnderBed2(2);
    w.runSeconds(6.85);
    EXPECT_FALSE(w.crow->activeSelf());
}

TEST(UnderBedCapture, TheCatcherKnockedOutMidwayStillLeadsToTheNextDay) {
    UnderBed w;
    w.caughtUnderBed2(2);
    w.runSeconds(2.0);
    // The routine was started on a component of GameController, so switching off her object does
    // not stop it.
    w.her->setActive(false);  // knocked out: her object goes off
    // 2.0 + 4.85 = 6.85 s, the same moment just past the 6.8 s step as in the other tests.
    w.runSeconds(4.85);
    EXPECT_FLOAT_EQ(w.days().DayCounter, 3.0f);
    EXPECT_TRUE(w.player->activeSelf());
}

}  // namespace
