// Objects shown while a collider stands in a zone: shown on entry, hidden on leaving, the tag
// filter, and a wired object that is gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/physics/ShowWhileInside.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// The tests move a kinematic body into and out of a trigger zone and check whether the objects
// wired to that zone become active. The scene text takes the zone's tag filter as a parameter, so
// one layout serves each case. Both wired objects start inactive and both movers start far
// outside, so an object can only be shown through the zone. ZoneWorld reads the wired objects
// through the zone's own list and steps the engine after each move.
std::string showWhileInsideZoneScene(const std::string& tag) {
    return R"({ "objects": [
    { "name": "Button", "active": false },
    { "name": "Ring", "active": false },
    { "name": "Zone", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "ShowWhileInside", "otherTag": ")" +
           tag + R"(", "objects": ["@Button", "@Ring"] } ] },
    { "name": "Walker", "tag": "Player", "position": [0, 0, 20], "components": [
        { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody", "isKinematic": true } ] },
    { "name": "Stone", "tag": "stone", "position": [0, 0, 30], "components": [
        { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody", "isKinematic": true } ] }
] })";
}

struct ZoneWorld : fixture::World {
    // The zone's objects by their place in its list (lookups by name see active objects only).
    Ref<GameObject> object(size_t i) { return find("Zone")->get<ShowWhileInside>()->objects.at(i); }
    // Button is first in the scene's list and Ring second, so the order there must match these
    // indices; a name other than Button reads as Ring. An object that is gone counts as not shown.
    bool shown(const std::string& name) {
        const Ref<GameObject> o = object(name == "Button" ? 0 : 1);
        return o && o->activeSelf();
    }
    // Two steps follow the move, so the checks do not depend on whether the zone reports in the
    // same step or in the next.
    void moveTo(const std::string& mover, const Vec3& at) {
        find(mover)->transform().setPosition(at);
        engine.step(0.02f);
        engine.step(0.02f);
    }
};

TEST(ShowWhileInside, ShowsItsObjectsOnlyWhileTheTaggedColliderStaysInside) {
    ZoneWorld w;
    w.load(showWhileInsideZoneScene("Player"));
    w.engine.step(0.02f);
    EXPECT_FALSE(w.shown("Button"));
    w.moveTo("Walker", {0, 0, 0});
    EXPECT_TRUE(w.shown("Button"));
    EXPECT_TRUE(w.shown("Ring"));
    // The sphere now reaches x = 0.7, still within the zone's half size of 1.
    w.moveTo("Walker", {0.5f, 0, 0});  // still inside: a stay changes nothing
    EXPECT_TRUE(w.shown("Button"));
    w.moveTo("Walker", {0, 0, 20});
    EXPECT_FALSE(w.shown("Button"));
    EXPECT_FALSE(w.shown("Ring"));
}

TEST(ShowWhileInside, OtherCollidersLeaveItsObjectsAlone) {
    struct Case {
        const char* tag;
        bool byStone;
    };
    for (const Case c : {Case{"Player", false}, Case{"player", false}, Case{"", true}}) {
        SCOPED_TRACE(c.tag);
        ZoneWorld w;
        w.load(showWhileInsideZoneScene(c.tag));
        // The stone goes where the walker would trigger the zone, so only the tag can make the
        // difference.
        w.moveTo("Stone", {0, 0, 0});
        EXPECT_EQ(w.shown("Button"), c.byStone);
    }
}

TEST(ShowWhileInside, AnObjectThatIsGoneIsSkipped) {
    ZoneWorld w;
    w.load(showWhileInsideZoneScene("Player"));
    w.engine.destroy(*w.object(0));
    // The frame lets the destruction finish. The list then keeps an empty first place, which
    // leaves Ring at index 1.
    w.runFrames(1);
    ASSERT_FALSE(w.object(0));
    w.moveTo("Walker", {0, 0, 0});
    // Ring comes after the empty place, so this shows that the zone carries on past it, and the
    // empty log that it does so quietly.
    EXPECT_TRUE(w.shown("Ring"));
    EXPECT_TRUE(w.logs().empty());
}

}  // namespace
