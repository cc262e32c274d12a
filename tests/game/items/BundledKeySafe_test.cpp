// The key safe in its niche behind the turntable, as the bundled game scene builds it: what a look
// at its door from the front meets with the turntable at each of its stops and the board in place
// or gone.
#include <gtest/gtest.h>

#include <string>

#include "ObjectAt.h"
#include "engine/physics/Physics.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using items_test::objectAt;

// What the pick-up ray meets looking from `eye` at the safe door's middle.
std::string seenFrom(const fixture::World& w, const engine::Vec3& eye) {
    const engine::Vec3 door = objectAt(w, "Safe/Safedoor").transform().transformPoint({0.3f, 0, 0});
    const auto hit = engine::physics::raycast(eye, engine::math::normalized(door - eye), 4.5f, -257);
    return hit ? hit->gameObject->name : "nothing";
}

TEST(BundledKeySafe, TheNicheOpensOnlyAtTheTurntablesLastStopAndWithTheBoardGone) {
    fixture::World w;
    w.engine.settings().setInt("introOnOff", 1);
    fixture::loadBundled(w, "Scene");
    w.runFrames(2);
    auto turntable = w.find("SnurrskivaMount/PedistalLockSnurrskiva");
    auto board = w.find("BlockSkiva");
    ASSERT_TRUE(turntable && board);
    struct Case {
        float angle;
        bool boardThere;
        const char* seen;
    };
    const Case cases[] = {
        {2, true, "BlockSkiva"},   {2, false, "LeafRest"},   {100, false, "LeafHalfway"},
        {250, true, "BlockSkiva"}, {250, false, "Safedoor"},
    };
    // From the front at the player's eye height, from straight ahead and from either side.
    const engine::Vec3 eyes[] = {{-11.5f, 2.71f, -16.5f}, {-12.6f, 2.71f, -16.8f}, {-10.4f, 2.71f, -16.8f}};
    for (const Case& c : cases) {
        board->setActive(c.boardThere);
        turntable->transform().setLocalEulerAngles({0, 0, c.angle});
        for (const auto& eye : eyes) {
            SCOPED_TRACE(std::to_string(c.angle) + (c.boardThere ? " with the board" : " without the board") +
                         " from x " + std::to_string(eye.x));
            EXPECT_EQ(seenFrom(w, eye), c.seen);
        }
    }
}

}  // namespace
