/*
 * Builds a world in which shots can be fired and their effects read without a player at the
 * controls. A Range takes extra targets and a seed, writes the assets and templates, loads the
 * scene text and runs one frame. After that a test sets the stocks, moves the aims, fires, and
 * reads the outcome through the lookup helpers. Sounds and logs are counted from the load on,
 * while the object lookups give the present state. Components kept disabled in the scene serve as
 * plain state to set and read.
 */
#pragma once
// A firing range for the weapons: a floor, "GameController" with the two stocks, the player's
// sound holder, both hunters' roots with their blackboards switched off (so only the weapons write
// them), the crow, the moat monster, the ticket robot and the two windows, the shotgun with its
// arms, and an aim point for each weapon at (0, 1.5, 0) looking along +z. Targets are added by
// the test; `aimAt` moves both aims sideways in front of one.
#include <string>

#include "engine/content/Json.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/checkShotgun.h"
#include "game/house/shootGun.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/items/InventorySystem.h"
#include "support/Fixture.h"

namespace weapon_test {

using engine::Json;

// The gun's and the arms' shooting clips share one length, 0.6 s. Components in the scene text
// refer to these entries by name, so a renamed entry must change in both places.
inline constexpr const char* kAssets = R"({
  "clips": { "shotgunShootAnim": { "length": 0.6 }, "playerShootNew": { "length": 0.6 },
             "slingshotShoot": { "length": 0.4 }, "slingshotReload": { "length": 0.5 },
             "FlyShoot": { "length": 0.33 }, "fly": { "length": 1 }, "idle": { "length": 1 } },
  "sounds": { "shotgunShot": { "length": 1 }, "shotgunEmpty": { "length": 0.3 }, "shotgunLoad": { "length": 0.5 },
              "slingshotShot": { "length": 0.4 }, "slingshotLoad": { "length": 0.4 }, "pip": { "length": 0.2 } } })";

// The ticket-room window stands in this lane.
inline constexpr float kWindowLane = -12.0f;

inline Json vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

// A box target at lane x, 6 ahead of the aims, at their height.
inline Json target(const std::string& name, float x, const std::string& tag = "Untagged") {
    // The box spans x - 0.5 to x + 0.5 and its near face is at z = 5.5. Targets need lanes more
    // than 1 apart or their boxes touch, and the lane at -12 is already taken.
    return {{"name", name},
            {"tag", tag},
            {"position", vec(x, 1.5f, 6)},
            {"components", {{{"type", "BoxCollider"}, {"size", vec(1, 1, 1)}}}}};
}

inline std::string rangeScene(const Json& extra) {
    // "@" points to an object in the scene, with a slash for a child, and "$" to a template, so a
    // renamed object breaks the links to it and a "$" name needs its file written in Range. The
    // floor's top is at y = 0 (centre -0.5, height 1), 1.5 below the aims.
    Json objects = Json::parse(R"([
  { "name": "Floor", "tag": "floor", "static": true, "position": [0, -0.5, 0],
    "components": [ { "type": "BoxCollider", "size": [80, 1, 80] } ] },
  { "name": "GameController", "components": [
      { "type": "InventorySystem", "enabled": false },
      { "type": "checkShotgun", "ammo1Pic": "@Icons/Ammo1", "ammo2Pic": "@Icons/Ammo2", "gunHolder": "@Gun",
        "soundHolder": "@Sounds" },
      { "type": "CheckSlingshot", "GameController": "@GameController",
        "stone1Pic": "@Icons/Stone1", "stone2Pic": "@Icons/Stone2", "stone3Pic": "@Icons/Stone3",
        "SlingshotReady": "@Icons/Ready", "SlingshotNotReady": "@Icons/NotReady", "soundHolder": "@Sounds",
        "shootButton": "@Icons/SlingshotButton", "slingshotAnim": "@Slingshot", "shootPoint": "@SlingAim",
        "stone": "$StoneShoot", "Subway_window": "@Subway_TicketRoomWindow" },
      { "type": "FireplaceTimer" },
      { "type": "playerDead", "enabled": false },
      { "type": "granpaKilledSleep", "gameController": "@GameController", "player": "@Player",
        "granpa": "@GranpaParent/Granpa", "hexinaForceRagdoll": "$GranpaRagdollShoot", "GranpaSoffa": "@SleeperStandIn",
        "hexinaGoneEasyShotText": "@SleepShotTexts/Easy", "hexinaGoneNormalShotText": "@SleepShotTexts/Normal",
        "hexinaGoneHardShotText": "@SleepShotTexts/Hard", "hexinaGoneExtremeShotText": "@SleepShotTexts/Extreme" } ] },
  { "name": "SleeperStandIn" },
  { "name": "SleepShotTexts", "children": [ { "name": "Easy", "active": false }, { "name": "Normal", "active": false },
      { "name": "Hard", "active": false }, { "name": "Extreme", "active": false } ] },
  { "name": "Sounds", "components": [ { "type": "soundEffects", "gunShot": "shotgunShot",
      "shotgunEmpty": "shotgunEmpty", "shotgunLoad": "shotgunLoad", "shotslingshot": "slingshotShot",
      "loadslingshot": "slingshotLoad" } ] },
  { "name": "Player", "tag": "Player", "position": [0, 1.5, -3], "components": [
      { "type": "FPSControllerNEW", "enabled": false } ] },
  { "name": "HexinaParent", "children": [ { "name": "Hexina", "components": [
      { "type": "EnemyAIHexina", "enabled": false } ] } ] },
  { "name": "GranpaParent", "children": [ { "name": "Granpa", "components": [
      { "type": "EnemyAIGrandpa", "enabled": false } ] } ] },
  { "name": "CrowParent", "components": [
      { "type": "Animation", "clips": ["FlyShoot"], "playAutomatically": false },
      { "type": "CrowControl", "CrowAnimHolder": "@CrowParent/CrowModel", "crowShootLjud": "@CrowParent/CrowCry" } ],
    "children": [
      { "name": "CrowModel", "components": [ { "type": "Animation", "clips": ["idle", "fly"] } ] },
      { "name": "CrowCry", "active": false } ] },
  { "name": "Crow" },
  { "name": "CrowFeathers", "active": false },
  { "name": "Monster", "components": [ { "type": "MoatMonsterControls", "enabled": false } ] },
  { "name": "SubwayRobotParent", "components": [
      { "type": "TicketRobotScript", "enabled": false, "smoke1": "@SubwayRobotParent/Smoke1" } ],
    "children": [ { "name": "Smoke1", "active": false } ] },
  { "name": "Subway_TicketRoomWindow", "position": [-12, 1.5, 6], "components": [
      { "type": "BoxCollider", "size": [1, 1, 0.1] },
      { "type": "breakGlass", "Subway_BrokenWindow": "@BrokenWindow" } ] },
  { "name": "BrokenWindow", "active": false },
  { "name": "Gun", "components": [
      { "type": "Animation", "clips": ["shotgunShootAnim"], "playAutomatically": false },
      { "type": "shootGun", "gameController": "@GameController", "SeeRay1": "@Aim",
        "hexina": "@HexinaParent/Hexina", "granpa": "@GranpaParent/Granpa", "crow": "@Crow",
        "crowFeathers": "@CrowFeathers", "Monster": "@Monster", "Robot": "@SubwayRobotParent",
        "Subway_window": "@Subway_TicketRoomWindow", "Subway_BrokenWindow": "@BrokenWindow", "playerShootAnim": "@Arms",
        "shotgunAnim": "@Gun", "soundHolder": "@Sounds", "theyHearSound": "$ShotNoise", "noiceDP": "@NoiseDrop",
        "muzzleSmoke": "$Smoke", "shootPoint": "@Aim", "impactSound": "$Impact" } ] },
  { "name": "Arms", "components": [ { "type": "Animation", "clips": ["playerShootNew"], "playAutomatically": false } ] },
  { "name": "Slingshot", "components": [
      { "type": "Animation", "clips": ["slingshotShoot", "slingshotReload"], "playAutomatically": false } ] },
  { "name": "Aim", "position": [0, 1.5, 0] },
  { "name": "SlingAim", "position": [0, 1.5, 0] },
  { "name": "NoiseDrop", "position": [0, 0.5, -2] },
  { "name": "Icons", "children": [
      { "name": "Ammo1", "active": false }, { "name": "Ammo2", "active": false },
      { "name": "Stone1", "active": false }, { "name": "Stone2", "active": false }, { "name": "Stone3", "active": false },
      { "name": "Ready", "active": false }, { "name": "NotReady", "active": false },
      { "name": "SlingshotButton", "active": false } ] }
])");
    // extra must be an array of whole scene objects; an empty one leaves the range without targets
    // of its own.
    for (const auto& o : extra) objects.push_back(o);
    return Json{{"objects", objects}}.dump();
}

struct Range : fixture::World {
    explicit Range(const Json& extra = Json::array(), uint64_t seed = 1) {
        // Seeded before the load, so that random draws made while the scene starts repeat from run
        // to run too.
        engine.random().setSeed(seed);
        put("assets.json", kAssets);
        put("templates/Smoke.json", R"({ "name": "Smoke" })");
        put("templates/GranpaRagdollShoot.json", R"({ "name": "GranpaRagdollShoot" })");
        put("templates/Impact.json", R"({ "name": "Impact" })");
        put("templates/StoneImpact.json", R"({ "name": "StoneImpact" })");
        put("templates/Stone.json", R"({ "name": "Stone", "tag": "stone" })");
        put("templates/HexinaGranpaHearObj.json",
            R"({ "name": "HexinaGranpaHearObj", "tag": "noiseobject" })");
        // Has a solid collider and a trigger, and names HexinaGranpaHearObj as its spawnObject, so
        // the gun's noise is a chain of two templates and needs both.
        put("templates/ShotNoise.json", R"({ "name": "ShotNoise", "components": [
            { "type": "BoxCollider", "size": [0.1, 0.1, 0.1] },
            { "type": "SphereCollider", "isTrigger": true, "radius": 0.1 },
            { "type": "Rigidbody", "mass": 0.1 },
            { "type": "noiceObjectHexinaGranpa", "spawnObject": "$HexinaGranpaHearObj" } ] })");
        // The trigger, radius 0.15, is wider than the solid ball, radius 0.06, so it reaches a
        // target first. With gravity off the stone is not pulled down over the 5.5 units to a
        // target's face.
        put("templates/StoneShoot.json", R"({ "name": "StoneShoot", "components": [
            { "type": "SphereCollider", "isTrigger": true, "radius": 0.15 },
            { "type": "SphereCollider", "radius": 0.06 },
            { "type": "Rigidbody", "mass": 0.1, "useGravity": false },
            { "type": "StoneProjectileMoves", "speed": 10, "impactEffect": "$StoneImpact" },
            { "type": "StoneHitTrigger" } ] })");
        load(rangeScene(extra));
        // The stock's own start draws its shells; the tests set them after it.
        runFrames(1);
    }

    // These shortcuts dereference at once, so the object and its component must be there. The
    // first four look among active objects; the hunters go through byName, which still finds them
    // when switched off.
    shootGun& gun() { return *find("Gun")->get<shootGun>(); }
    checkShotgun& shells() { return *find("GameController")->get<checkShotgun>(); }
    CheckSlingshot& sling() { return *find("GameController")->get<CheckSlingshot>(); }
    InventorySystem& hand() { return *find("GameController")->get<InventorySystem>(); }
    EnemyAIHexina& hexina() { return *byName("Hexina")->get<EnemyAIHexina>(); }
    EnemyAIGrandpa& granpa() { return *byName("Granpa")->get<EnemyAIGrandpa>(); }

    // Gives the template itself, which byName and count leave out.
    engine::Ref<engine::GameObject> storedTemplate(const std::string& name) {
        return engine::Ref<engine::GameObject>(engine.templateObject(name));
    }
    // Inactive objects too.
    engine::Ref<engine::GameObject> byName(const std::string& name) const {
        // Skips templates and objects that are destroyed but still listed. If several share the
        // name, the first in the engine's list wins; an empty ref means none.
        for (const auto& o : engine.objects())
            if (o->name == name && !o->isTemplate() && !o->destroyed())
                return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    // Takes the parents into account, so an active child under an inactive parent is not shown. A
    // missing object gives false as well; count tells the two apart.
    bool shown(const std::string& name) const {
        auto o = byName(name);
        return o && o->activeInHierarchy();
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.objects())
            if (o->name == name && !o->isTemplate() && !o->destroyed()) ++n;
        return n;
    }
    // Counts the plays since the load, so a check on one later shot has to compare with the count
    // before it.
    int sounds(const std::string& clip) const {
        return static_cast<int>(engine.trace().of("sound", clip).size());
    }
    // Looks for the lower-case word "error" anywhere in a line; lines without it do not count.
    bool errors() const {
        for (const auto& l : logs())
            if (l.find("error") != std::string::npos) return true;
        return false;
    }

    // Both aims stand in front of lane x.
    void aimAt(float x) {
        // Puts height and depth back to 1.5 and 0 but leaves the rotation, so after aimAtSky the
        // gun's aim still points up in its new lane.
        find("Aim")->transform().setPosition({x, 1.5f, 0});
        find("SlingAim")->transform().setPosition({x, 1.5f, 0});
    }
    // Turns the gun's aim alone; the slingshot's stays level. At 60 degrees up the line is 6 * tan
    // 60 = 10.4 above the aim by z = 6, well over the targets there.
    void aimAtSky() { find("Aim")->transform().setEulerAngles({-60, 0, 0}); }
    // Sets the flag directly and gives the gun one frame to act on it, so shells and aim must be
    // set before the call.
    void pullTrigger() {
        gun().shooting = true;
        runFrames(1);
    }
};

}  // namespace weapon_test
