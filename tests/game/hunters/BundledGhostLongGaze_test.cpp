// A long look at the ghost in the bundled game: she comes before him and gazes, he backs away with
// her in view until she is too far to harm him, and she stays where she stood through her later
// teleport calls; only once he looks away does the next call bring her before him again.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "engine/math/Math.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

struct BundledLongGaze : fixture::World {
    BundledLongGaze() {
        // Practice: no hunter about, and her gaze kills after 5 s in it.
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    double now() { return engine.time().unscaledTime(); }
    void input(const std::string& line) {
        ASSERT_FALSE(engine::startInputScript(engine, std::to_string(now() + 0.02) + " " + line + "\n"));
    }
    Vec3 herPosition() const { return find("DuskmaidParent/Duskmaid")->transform().position(); }
    Vec3 hisPosition() const { return find("Player")->transform().position(); }
    bool loaded = false;
};

}  // namespace

TEST(BundledGhostLongGaze, SheStaysPutWhileHeKeepsHerInViewAndComesAgainOnlyOnceHeLooksAway) {
    BundledLongGaze w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(17.0);
    ASSERT_TRUE(fixture::shown(w, "Canvas/JoystickParent")) << "the morning has handed over";
    // On the south yard, facing the house, with the open yard and the hiding grounds behind him.
    auto player = w.find("Player");
    player->transform().setPosition({-12, 1.4f, -27});
    player->transform().setRotation(engine::math::euler({0, 0, 0}));
    auto ghost = w.find("DuskmaidParent/Duskmaid")->get<EnemyAIDuskmaid>();

    while (w.engine.trace().of("sound", "ghostSeeNear").empty() && w.now() < 90.0) w.runFrames(1);
    ASSERT_FALSE(w.engine.trace().of("sound", "ghostSeeNear").empty()) << "she never came";
    const Vec3 stood = w.herPosition();
    EXPECT_LT(engine::math::distance(stood, w.hisPosition()), 10.0f) << "she comes near";
    // Straight back, away from her and facing her, until her gaze no longer reaches him.
    w.input("joystick Joystick 0 -1 for 5");
    // Her calls come every 6.5 s: the next two fall while he keeps her in view.
    const double gazeEnd = w.now() + 14.0;
    while (w.now() < gazeEnd) {
        w.runFrames(1);
        ASSERT_TRUE(ghost->isVisible) << "at " << w.now();
        ASSERT_LT(engine::math::distance(w.herPosition(), stood), 0.01f) << "she moved at " << w.now();
    }
    EXPECT_GT(engine::math::distance(stood, w.hisPosition()), 25.0f);
    EXPECT_TRUE(w.engine.trace().of("capture").empty()) << "out of her reach her gaze stops";

    // He turns to his right: out of his view, the next call sets her ahead of him once more.
    w.input("swipe SwipeArea 360 0 over 0.5");
    const double turned = w.now() + 0.6;
    while (engine::math::distance(w.herPosition(), stood) < 0.01f && w.now() < turned + 7.0) w.runFrames(1);
    EXPECT_LT(w.now(), turned + 7.0) << "she never came again";
    const Vec3 ahead = w.herPosition() - w.hisPosition();
    EXPECT_GT(ahead.x, 5.0f) << "she came to his new front, east of him";
    EXPECT_LT(engine::math::distance(w.herPosition(), w.hisPosition()), 10.0f);
    fixture::expectNoLogs(w);
}
