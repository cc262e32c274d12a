// The small house scripts that react to the player or a prop in their zones.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/disableKinematic.h"
#include "support/Fixture.h"

using engine::Vec3;

namespace {

// Only the shelf's disableKinematic uses this sound. Its name is also the key the test counts by
// in the trace.
constexpr const char* kHouseTriggersAssets = R"({ "sounds": { "creak": { "length": 0.5 } } })";

// The player stands in every zone from the start; the cog and the drawer lie in theirs.
constexpr const char* kHouseTriggersScene = R"({ "objects": [
  { "name": "Player", "tag": "Player", "components": [ { "type": "CharacterController", "height": 1.8, "radius": 0.3 } ] },
  { "name": "PlankZone", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
      { "type": "TriggerSilouettePlanka", "silouettePlanka": "@Outline" } ] },
  { "name": "Outline", "active": false },
  { "name": "Shelf", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
      { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
      { "type": "AudioSource", "playOnAwake": false }, { "type": "disableKinematic", "sound": "creak" } ] },
  { "name": "DriveZone", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
      { "type": "inactivateButtons", "forwardButton": "@Forward", "backButton": "@Back", "startButton": "@Start" } ] },
  { "name": "Forward" }, { "name": "Back" }, { "name": "Start" },
  { "name": "CogZone", "position": [20, 0, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "SafeSpawnKugg", "SpawnPoint": "@CogSpawn" } ] },
  { "name": "CogSpawn", "position": [30, 1, 0] },
  { "name": "Cog", "tag": "kugg", "position": [20, 0, 0], "components": [ { "type": "SphereCollider", "radius": 0.2 },
      { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] }
] })";

// One scene serves the whole set of scripts, because the zones around the origin overlap. Their
// boxes are 4 wide and reach 2 to each side of the player, while the cog's zone spans x from 19 to
// 21, out of his reach, and is set off by the cog alone.
TEST(HouseTriggers, ThePlayerInAZoneSetsItsScriptGoing) {
    fixture::World w;
    w.put("assets.json", kHouseTriggersAssets);
    w.load(kHouseTriggersScene);
    // Triggers are reported as the simulation runs, so a few steps must pass before anything can
    // be checked.
    w.runSeconds(0.2);
    EXPECT_TRUE(w.find("Outline")) << "the plank's outline shows";
    EXPECT_FALSE(w.find("Shelf")->get<engine::Rigidbody>()->isKinematic) << "the shelf falls";
    EXPECT_TRUE(w.find("Shelf")->get<disableKinematic>()->done);
    // The player stands in the zone for the whole 0.2 s, so a sound played again on each step of
    // his stay would show up here as a higher count.
    EXPECT_EQ(w.engine.trace().of("sound", "creak").size(), 1u) << "once";
    for (const char* b : {"Forward", "Back", "Start"}) EXPECT_FALSE(w.find(b)) << b;
    // The comparison can be exact because the cog is kinematic and has no gravity, so nothing
    // moves it after it is put down. The spawn point at x = 30 lies outside the zone, so it is not
    // caught again.
    EXPECT_EQ(w.find("Cog")->transform().position(), Vec3(30, 1, 0)) << "the cog is put back";
    // Far enough from each of the boxes that he has left them on the next step, which is what the
    // outline's script needs in order to hide it.
    w.find("Player")->transform().setPosition(Vec3(-50, 0, 0));
    w.runSeconds(0.2);
    EXPECT_FALSE(w.find("Outline")) << "and goes when he leaves";
    // Any logged line fails the test, and each is reported separately with its text, so a field
    // left unset in the scene shows up by name.
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

}  // namespace
