// The car's bumper holds the old woman's root as the lookup by name finds it, and keeps it while it
// is still an active root of that name.
#include <gtest/gtest.h>

#include "game/hunters/carHitHexina.h"
#include "support/Fixture.h"

namespace {

TEST(CarBumper, KeepsItsRootWhileItIsAnActiveOneOfThatNameAndLooksAgainOtherwise) {
    fixture::World w;
    w.load(R"({ "objects": [
        { "name": "HexinaParent", "active": false }, { "name": "HexinaParent" },
        { "name": "RearBumper", "components": [ { "type": "carHitHexina" } ] } ] })");
    auto bumper = w.find("RearBumper")->get<carHitHexina>();
    const auto first = w.engine.objects()[0].get(), second = w.engine.objects()[1].get();
    const auto holds = [&](engine::GameObject* root, const char* when) {
        w.runFrames(1);
        EXPECT_EQ(bumper->Hexina.get(), root) << when;
    };
    holds(second, "the only active one");
    second->setActive(false);
    holds(nullptr, "none active");
    first->setActive(true);
    holds(first, "the other one woken");
    second->setActive(true);
    holds(first, "the first made wins");
    first->name = "Renamed";
    holds(second, "the held one renamed");
    first->name = "HexinaParent";
    second->name = "Renamed";
    holds(first, "and the other");
    second->name = "HexinaParent";
    engine::destroy(engine::Ref<engine::GameObject>(first));
    holds(nullptr, "the held one gone at the frame's end");
    holds(second, "and the other taken the next frame");
}

}  // namespace
