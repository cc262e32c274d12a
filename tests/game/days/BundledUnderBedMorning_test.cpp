// A catch under a bed in the bundled game, played out: he crawls under the bed with the old woman
// looking on, she pulls him out, the day ends, and the next morning he looks out through his own
// eyes again with the view as wide as on the first.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaughtUnderBed.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

struct BundledUnderBedMorning : fixture::World {
    BundledUnderBedMorning() {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    double now() { return engine.time().unscaledTime(); }
    size_t mornings() const { return engine.trace().of("show", "Canvas/JoystickParent").size(); }
    bool runUntil(const std::function<bool()>& done, double seconds) {
        const double end = now() + seconds;
        while (!done() && now() < end) runFrames(1);
        return done();
    }
    void placeHunter(const char* path, Vec3 at, float yaw) {
        auto body = find(path);
        ASSERT_TRUE(body->get<engine::NavMeshAgent>()->warp(at)) << path;
        body->transform().setRotation(engine::math::euler({0.0f, yaw, 0.0f}));
    }
    engine::Camera& camera() const { return *find("Player/Head/Main Camera")->get<engine::Camera>(); }
    bool loaded = false;
};

}  // namespace

TEST(BundledUnderBedMorning, AfterTheCatchUnderABedTheNextMorningsViewIsAsWideAsTheFirsts) {
    BundledUnderBedMorning w;
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.runUntil([&] { return w.mornings() == 1; }, 30.0));
    w.runSeconds(0.5);
    const float firstMorning = w.camera().fieldOfView;
    EXPECT_EQ(firstMorning, 60.0f);

    // Before the second bed of the hiding grounds, the old woman coming up behind him; the old man
    // far off, looking away.
    auto player = w.find("Player");
    player->transform().setPosition({-10, 1.4f, -47.5f});
    player->transform().setRotation(engine::math::euler({0, 0, 0}));
    w.placeHunter("GranpaParent/Granpa", {15, 0, -15}, 180.0f);
    w.placeHunter("HexinaParent/Hexina", {-10, 0, -42}, 180.0f);
    char line[64];
    std::snprintf(line, sizeof line, "%.3f press BedButton2\n", w.now() + 0.8);
    ASSERT_FALSE(engine::startInputScript(w.engine, line));
    auto view = w.find("GameController")->get<playerCaughtUnderBed>()->bedCam2Holder;
    ASSERT_TRUE(w.runUntil([&] { return view->activeSelf(); }, 2.0)) << "he never got under the bed";

    ASSERT_TRUE(w.runUntil([&] { return !w.engine.trace().of("capture").empty(); }, 20.0));
    EXPECT_EQ(w.engine.trace().of("capture").front().name, "hexinaUnderBed");
    ASSERT_TRUE(w.runUntil([&] { return w.mornings() == 2; }, 40.0)) << "no second morning";
    w.runSeconds(1.0);
    EXPECT_EQ(w.find("GameController")->get<StartNewDay>()->DayCounter, 2.0f);
    EXPECT_FALSE(view->activeSelf()) << "out from under the bed";
    EXPECT_TRUE(player->activeInHierarchy());
    EXPECT_EQ(w.camera().fieldOfView, firstMorning);
    fixture::expectNoLogs(w);
}
