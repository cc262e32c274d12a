// The zones that know hunters, creatures or things as well as the player lie at the floor, out of
// every look's way, and still know whoever walks in and whatever falls or flies in.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/hexinaClosePrisondoor.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"
#include "scenarios/Steer.h"
#include "scenarios/WayOut.h"

namespace floorzones {

using engine::Vec3;
using scenario::walkAlong;

// Out of the start room as every route begins, so his controls are his; the ghost off.
struct OutOfTheRoom : scenario::BundledGame {
    OutOfTheRoom() {
        engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
        ok = toFirstMorning(0.2) && scenario::leaveTheStartRoom(*this);
    }
    Vec3 player() const { return find("Player")->transform().position(); }
    bool ok = false;
};

constexpr const char* kCrouch = "Canvas/PlayerHukarSigButton";

// Crouched where he stands, then up again: false when the crouch button does not stand him up.
bool crouchesAndStands(OutOfTheRoom& g) {
    auto me = g.find("Player")->get<FPSControllerNEW>();
    if (!g.press(kCrouch, 0.6) || !me->playerCrouch) return false;
    return g.press(kCrouch, 0.6) && !me->playerCrouch;
}

// Down the cellar stair and into the cell: it knows him come in, standing or crouched, and he
// stands up again inside it.
TEST(ZonesAtTheFloor, TheCellKnowsHimWalkInAndHeStandsUpInIt) {
    for (const bool crouched : {false, true}) {
        SCOPED_TRACE(crouched ? "crouched" : "standing");
        OutOfTheRoom g;
        ASSERT_TRUE(g.ok);
        ASSERT_TRUE(
            walkAlong(g, {{2.8f, -5.0f}, {2.8f, -34.0f}, {-2.0f, -34.0f}, {-2.0f, -19.0f}, {-2.0f, -16.0f}}));
        auto cell = g.find("PrisonCell/PrisonTrigger")->get<hexinaClosePrisondoor>();
        EXPECT_FALSE(cell->playerEscaped);
        if (crouched) {
            ASSERT_TRUE(g.press(kCrouch, 0.6));
        }
        ASSERT_TRUE(walkAlong(g, {{1.0f, -12.0f}}, 0.3f));
        EXPECT_TRUE(cell->playerEscaped) << "the cell did not know him come in";
        if (crouched) {
            ASSERT_TRUE(g.press(kCrouch, 0.6));
        }
        EXPECT_TRUE(crouchesAndStands(g)) << "kept down in the cell";
        g.expectNoErrors();
    }
}

// Along the west path into the devices yard and up before the security door: the door's zone
// knows him come and takes its landing away.
TEST(ZonesAtTheFloor, TheSecurityDoorsZoneKnowsHimComeUp) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(walkAlong(g, {{3.5f, -3.0f},
                              {0.0f, -5.0f},
                              {-6.0f, -5.2f},
                              {-22.5f, -5.0f},
                              {-27.0f, -4.6f},
                              {-27.0f, 6.6f},
                              {-34.2f, 6.6f}}))
        << "stopped at " << g.player().x << ", " << g.player().z;
    EXPECT_TRUE(g.find("SecurityDoorLanding")) << "off before he has come up";
    ASSERT_TRUE(walkAlong(g, {{-34.2f, 7.6f}}, 0.2f));
    EXPECT_FALSE(g.find("SecurityDoorLanding")) << "the zone did not know him come up";
    g.expectNoErrors();
}

// A thing let fall or thrown from over a zone, a body of the given tag.
engine::Ref<engine::GameObject> thrown(OutOfTheRoom& g, const char* tag, const Vec3& from,
                                       const Vec3& velocity) {
    auto o = g.engine.createObject("Thrown");
    o->tag = tag;
    o->transform().setPosition(from);
    o->add<engine::BoxCollider>()->size = Vec3(0.1f, 0.1f, 0.6f);
    auto body = o->add<engine::Rigidbody>();
    body->velocity = velocity;
    // An arrow flies level; a weapon let go falls.
    body->useGravity = velocity == Vec3(0, 0, 0);
    return o;
}

// A weapon falling into the moat calls the monster with its growl, one on the gravel beside it does
// not; an arrow flying at the crow on its nest makes it cry, one flying past it does not.
TEST(ZonesAtTheFloor, AWeaponInTheMoatAndAnArrowAtTheCrowAreKnown) {
    struct Case {
        const char* what;
        const char* tag;
        Vec3 from, velocity;
        const char* kind;
        const char* name;
        bool known;
    };
    const Case cases[] = {
        {"a weapon dropped in the moat",
         "weapon",
         {40, 2.5f, 55},
         {0, 0, 0},
         "sound",
         "moatMonsterGrowl",
         true},
        {"a weapon dropped on the ring",
         "weapon",
         {40, 2.5f, 44},
         {0, 0, 0},
         "sound",
         "moatMonsterGrowl",
         false},
        {"an arrow at the crow", "arrow", {-55, 2, 16}, {0, 0, -12}, "sound", "crowCry", true},
        {"an arrow past the crow", "arrow", {-52, 2, 16}, {0, 0, -12}, "sound", "crowCry", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutOfTheRoom g;
        ASSERT_TRUE(g.ok);
        const size_t before = g.count(c.kind, c.name);
        thrown(g, c.tag, c.from, c.velocity);
        g.runSeconds(1.5);
        EXPECT_EQ(g.count(c.kind, c.name) > before, c.known);
    }
}

}  // namespace floorzones
