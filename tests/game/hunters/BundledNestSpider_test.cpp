// The nest spider as the bundled game scene sets it up: a player walking up to its hunting ground
// in the morning sets it on him, and it cries as it comes.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "game/hunters/spiderControll.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct Nest : fixture::World {
    Nest() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    size_t cries() const { return engine.trace().of("sound", "spiderSee").size(); }
    bool loaded = false;
};

}  // namespace

TEST(BundledNestSpider, TheFirstHuntOfTheGameCriesOnceOnSeeingThePlayer) {
    Nest w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);  // the morning hands him the controls
    auto spider = w.find("SpiderNestParent/NestSpider")->get<spiderControll>();
    // South of the hunting ground, facing the nest.
    auto player = w.find("Player");
    player->transform().setPosition(engine::Vec3(-80, 1.4f, 1.5f));
    player->transform().setRotation(engine::math::euler(engine::Vec3(0, 0, 0)));
    w.runFrames(2);
    ASSERT_FALSE(spider->huntPlayer);
    ASSERT_FALSE(engine::startInputScript(w.engine, "0 joystick Joystick 0 1 for 1.2\n"));
    for (int frame = 0; frame < 300 && !spider->huntPlayer; ++frame) w.runFrames(1);
    ASSERT_TRUE(spider->huntPlayer) << "he walked into its ground";
    w.runFrames(2);
    EXPECT_EQ(w.cries(), 1u);
    w.runSeconds(1);
    EXPECT_EQ(w.cries(), 1u) << "one cry for the hunt";
    fixture::expectNoErrors(w);
}
