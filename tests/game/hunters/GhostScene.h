/*
 * Turns a small set of options into a scene description, loads it and gives tests handles for
 * posing the ghost and player and reading the outcome. GhostSetup feeds sceneFor(), whose text the
 * GhostWorld constructor loads after the assets; one frame then runs before the ghost and the
 * watcher are looked up. From there a test usually places her with standAhead(), turns the player
 * and steps time. The ghost is moved through her outer object, so her offset inside it stays
 * intact and the check for her hiding place keeps working.
 */
#pragma once
// A small yard for the ghost: a floor and a rug, the player under a moved rig with his sight points,
// his capture watcher and controller (both idle but for what the ghost calls), and the ghost below
// an outer object away from the origin, offset inside it.
#include <string>

#include "engine/math/Math.h"
#include "game/days/EndDay.h"
#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "support/Fixture.h"

namespace ghost_test {

// The clip, sounds and materials that the scene below names. The ghost's materials start at an
// alpha of 0.3, so she is partly see-through from the beginning.
inline constexpr const char* kAssets = R"({
  "clips": { "LookAtDuskmaid": { "length": 1.0 } },
  "sounds": { "ghostSeeNear": { "length": 1.0 }, "ghostSeeFar": { "length": 1.0 } },
  "materials": { "Ghost": { "color": [1, 1, 1, 0.3] }, "GhostHair": { "color": [0, 0, 0, 0.3] } } })";

// The defaults give a ghost who is in the game and won't teleport by schedule during a short test.
struct GhostSetup {
    std::string extraObjects;  // more top-level objects, each followed by a comma
    bool notInGame = false;
    float teleportStart = 100;  // the schedule is out of the way unless a test wants it
    float teleportRepeating = 100;
    // Offsets in the player's own space, so they turn with him. Changing them moves a side line's
    // end without moving the player.
    float playerRightX = 0.3f;  // the side lines' ends on the player
    float playerLeftX = -0.3f;
};

// Joins fixed text with the few values that vary. extraObjects lands in the middle of the list,
// which is why each of its objects needs a comma after it.
inline std::string sceneFor(const GhostSetup& s) {
    const std::string right = std::to_string(s.playerRightX), left = std::to_string(s.playerLeftX);
    // Positions of children are relative to their parent: the player ends up at (5, 1.4, 3), and
    // the ghost at (200, 0, 200) + (1, 0, -2) = (201, 0, 198). The floor's top is at height 0 and
    // the rug's at 0.05, so over the rug a downward line meets the rug first.
    return R"({ "objects": [
  { "name": "Floor", "tag": "floor", "static": true, "position": [0, -0.5, 0],
    "components": [ { "type": "BoxCollider", "size": [60, 1, 60] } ] },
  { "name": "Rug", "tag": "golv", "static": true, "position": [0, -0.45, -20],
    "components": [ { "type": "BoxCollider", "size": [10, 1, 10] } ] },
  )" + s.extraObjects +
           R"(
  { "name": "Main Camera" },
  { "name": "GameController", "components": [
      { "type": "EndDay", "enabled": false }, { "type": "disableText", "enabled": false,
        "DuskmaidGoneText": "@GoneText" } ] },
  { "name": "GoneText", "active": false },
  { "name": "LookAnim", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["LookAtDuskmaid"] } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Blood", "components": [ { "type": "Image", "color": [1, 0, 0, 0] } ] } ] },
  { "name": "PlayerRig", "position": [5, 0, 3], "children": [
    { "name": "Player", "tag": "Player", "position": [0, 1.4, 0], "components": [
        { "type": "CharacterController", "height": 2.55, "radius": 0.5 },
        { "type": "FPSControllerNEW", "enabled": false, "character": "@PlayerRig/Player#CharacterController" },
        { "type": "playerCaught", "enabled": false, "faceDuskmaidDiffTime": 1, "speedTurnDuskmaid": 2,
          "playerSeeDuskmaidAnim": "@LookAnim", "bloodScreenDuskmaid": "@Canvas/Blood#Image",
          "duskmaidEye": "@GhostParent/Ghost/Eyes", "playerEye": "@PlayerRig/Player/Head/Cam",
          "PlayerNeck": "@PlayerRig/Player/Head", "player": "@PlayerRig/Player" } ],
      "children": [
        { "name": "Head", "position": [0, 1.356, 0], "children": [
            { "name": "Cam", "components": [ { "type": "Animation", "playAutomatically": false } ] } ] },
        { "name": "SeeRight", "position": [)" +
           right + R"(, 0.6, 0] },
        { "name": "SeeLeft", "position": [)" +
           left + R"(, 0.6, 0] },
        { "name": "CheckPos", "position": [0, 1.2, 0] },
        { "name": "Sounds", "components": [ { "type": "soundEffects",
            "seeplayerNear": "ghostSeeNear", "seeplayerFar": "ghostSeeFar" } ] } ] } ] },
  { "name": "HidePos", "position": [200, 0, 200] },
  { "name": "VaggaPos", "position": [-10, 0, 10], "rotation": [0, 90, 0] },
  { "name": "Key", "active": false },
  { "name": "GhostParent", "position": [200, 0, 200], "children": [
    { "name": "Ghost", "layer": 2, "position": [1, 0, -2], "components": [
        { "type": "Rigidbody", "useGravity": false },
        { "type": "CapsuleCollider", "isTrigger": true, "center": [0, 1, 0], "radius": 0.4, "height": 2 },
        { "type": "EnemyAIDuskmaid", "target": "@PlayerRig/Player", "NotInGame": )" +
           std::string(s.notInGame ? "true" : "false") + R"(,
          "targetSeePoint": "@PlayerRig/Player/Head/Cam", "duskmaidEyes": "@GhostParent/Ghost/Eyes",
          "duskmaidRight": "@GhostParent/Ghost/Right", "duskmaidLeft": "@GhostParent/Ghost/Left",
          "playerRight": "@PlayerRig/Player/SeeRight", "playerLeft": "@PlayerRig/Player/SeeLeft",
          "playerCheckPos": "@PlayerRig/Player/CheckPos", "playerCam": "@PlayerRig/Player/Head/Cam",
          "Player": "@PlayerRig/Player", "PlayerAnim": "@LookAnim", "gameController": "@GameController",
          "SeeSound": "@PlayerRig/Player/Sounds", "DuskmaidParent": "@GhostParent",
          "duskmaidHidePos": "@HidePos", "duskmaidVaggaPos": "@VaggaPos",
          "duskmaidTexture": "@GhostParent/Ghost/Body", "hairTexture": "@GhostParent/Ghost/Hair",
          "keyDropPosition": "@Key",
          "minimumRangeSqr": 4, "middleRangeSqr": 10, "maximumRangeSqr": 25, "DuskmaidTeleportPos": 2,
          "teleportStart": )" +
           std::to_string(s.teleportStart) + R"(, "teleportRepeating": )" +
           std::to_string(s.teleportRepeating) +
           R"( } ],
      "children": [
        { "name": "Eyes", "position": [0, 1.6, 0] },
        { "name": "Right", "position": [0.35, 1.3, 0] },
        { "name": "Left", "position": [-0.35, 1.3, 0] },
        { "name": "Body", "components": [ { "type": "Renderer", "material": "Ghost" } ] },
        { "name": "Hair", "components": [ { "type": "Renderer", "material": "GhostHair" } ] } ] } ] } ] })";
}

struct GhostWorld : fixture::World {
    explicit GhostWorld(const GhostSetup& s = {}) {
        // The assets have to be in place before the scene that names them is loaded.
        put("assets.json", kAssets);
        load(sceneFor(s));
        // Lets the components start, so tests begin with a ghost that has already set herself up.
        runFrames(1);
        ghost = find("Ghost")->get<EnemyAIDuskmaid>();
        watcher = find("Player")->get<playerCaught>();
    }
    engine::Ref<EnemyAIDuskmaid> ghost;
    engine::Ref<playerCaught> watcher;

    // Looks the object up on each call, so it needs the ghost's object to be active.
    engine::Vec3 ghostAt() const { return find("Ghost")->transform().position(); }
    engine::Vec3 playerAt() const { return find("Player")->transform().position(); }
    // The hiding place is (200, 0, 200), but the outer object is what goes there. The ghost
    // herself then stands at her offset from it, hence (201, 0, 198), allowing a millimetre of
    // rounding.
    bool hidden() const { return engine::math::distance(ghostAt(), engine::Vec3(201, 0, 198)) < 1e-3f; }
    EndDay& endDay() const { return *find("GameController")->get<EndDay>(); }
    size_t sounds(const char* clip) const { return engine.trace().of("sound", clip).size(); }
    // Runs n frames of 0.02 s each, so fixedSteps(5) covers 0.1 s.
    void fixedSteps(int n) { runSeconds(n * 0.02, 0.02f); }
    // She stands `metres` ahead of the player on the floor, her pause over, the player looking at her.
    void standAhead(float metres) {
        // Ends the pause and empties its timer together, so no leftover wait holds her back.
        ghost->waitToTeleport = false;
        ghost->timeWaitTeleport = 0.0f;
        // Ahead means world +z, which matches the player's view only while he is unturned. The 1.4
        // takes off his height above the floor: for 3 metres, (5, 1.4, 3) becomes (5, 0, 6).
        const engine::Vec3 spot = playerAt() + engine::Vec3(0, -1.4f, metres);
        auto& outer = find("GhostParent")->transform();
        // Shifts the outer object by the distance the ghost has to travel. From hiding to (5, 0,
        // 6) that is (-196, 0, -192), which puts the outer object at (4, 0, 8) and the ghost
        // exactly on the spot.
        outer.setPosition(outer.position() + (spot - ghostAt()));
        ghost->duskmaidActive = true;
    }
    // Turns the player on the spot to face -z, so a ghost placed by standAhead() is behind him.
    // His side points swap sides in the world as well.
    void lookAway() { find("Player")->transform().setRotation(engine::math::euler({0, 180, 0})); }
    // Back to facing +z, the direction standAhead() takes for granted.
    void lookAhead() { find("Player")->transform().setRotation(engine::math::identity()); }
};

}  // namespace ghost_test
