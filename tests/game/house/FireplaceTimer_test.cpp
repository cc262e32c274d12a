// The fire and the crow: a lit fire burns 120 s of scaled time, then goes out and the crow comes
// back unless it was shot; the end of a day puts the fire out the same way.
#include <gtest/gtest.h>

#include <string>

#include "game/house/FireplaceTimer.h"
#include "support/Fixture.h"

namespace {

struct FireWorld {
    fixture::World w;
    engine::Ref<FireplaceTimer> fire;
    engine::Ref<engine::GameObject> crow;

    explicit FireWorld(bool withFire = true) {
        w.load(std::string(R"({ "objects": [
          { "name": "GameController", "components": [ { "type": "FireplaceTimer", )") +
               (withFire ? R"("Fire": "@Fire", )" : "") + R"("Crow": "@Crow" } ] },
          { "name": "Fire", "active": false },
          { "name": "Crow" } ] })");
        fire = w.find("GameController")->get<FireplaceTimer>();
        crow = fire->Crow;
    }
    // As the pick-up system lights it.
    void light() {
        fire->fireIsStarted = true;
        if (fire->Fire) fire->Fire->setActive(true);
        crow->setActive(false);
    }
    bool fireShown() const { return fire->Fire->activeSelf(); }
    bool crowShown() const { return crow->activeSelf(); }
};

}  // namespace

TEST(FireplaceTimer, ALitFireBurnsTwoMinutesThenTheCrowComesBack) {
    FireWorld f;
    f.w.runSeconds(5);
    EXPECT_EQ(f.fire->fireTimer, 0.0f) << "an unlit fire counts nothing";
    f.light();
    f.w.runSeconds(119.9);
    EXPECT_TRUE(f.fire->fireIsStarted);
    EXPECT_NEAR(f.fire->fireTimer, 119.9f, 0.05f);
    EXPECT_TRUE(f.fireShown());
    EXPECT_FALSE(f.crowShown());
    f.w.runSeconds(0.2);
    EXPECT_FALSE(f.fire->fireIsStarted);
    EXPECT_EQ(f.fire->fireTimer, 0.0f);
    EXPECT_FALSE(f.fireShown());
    EXPECT_TRUE(f.crowShown());
}

TEST(FireplaceTimer, AShotCrowStaysAwayWhenTheFireGoesOutOrIsPutOut) {
    FireWorld f;
    f.fire->crowDead = true;
    f.light();
    f.w.runSeconds(121);
    EXPECT_FALSE(f.fire->fireIsStarted);
    EXPECT_FALSE(f.crowShown());
    f.light();
    f.w.runSeconds(10);
    f.fire->putOutFire();
    EXPECT_FALSE(f.fireShown());
    EXPECT_FALSE(f.crowShown());
    EXPECT_TRUE(f.fire->crowDead) << "shot is final";
}

TEST(FireplaceTimer, WithTheTimeStoppedTheFireBurnsNoTime) {
    FireWorld f;
    f.light();
    f.w.runSeconds(1);
    const float burned = f.fire->fireTimer;
    f.w.engine.setTimeScale(0);
    f.w.runSeconds(200);
    EXPECT_EQ(f.fire->fireTimer, burned);
    EXPECT_TRUE(f.fire->fireIsStarted);
    f.w.engine.setTimeScale(1);
}

// The end of a day calls this: a fire lit 100 s before is out then, not 20 s into the next day.
TEST(FireplaceTimer, PuttingTheFireOutEndsItsBurnAndBringsTheCrowBack) {
    FireWorld f;
    f.light();
    f.w.runSeconds(100);
    f.fire->putOutFire();
    EXPECT_FALSE(f.fire->fireIsStarted);
    EXPECT_EQ(f.fire->fireTimer, 0.0f);
    EXPECT_FALSE(f.fireShown());
    EXPECT_TRUE(f.crowShown());
    f.crow->setActive(false);
    f.w.runSeconds(30);
    EXPECT_EQ(f.fire->fireTimer, 0.0f);
    EXPECT_FALSE(f.crowShown()) << "nothing burns on to bring it back again";
}

TEST(FireplaceTimer, AFireThatIsNotThereIsReportedAndTheCrowStillComesBack) {
    FireWorld f(false);
    f.light();
    f.w.runSeconds(121);
    EXPECT_FALSE(f.fire->fireIsStarted);
    EXPECT_TRUE(f.crowShown());
    EXPECT_TRUE(f.w.logged("Fire"));
}
