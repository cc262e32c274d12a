#pragma once
// A small house for the old woman: a floor, the player and his crouch button, sixteen waypoints,
// "GameController", and her rig with her voice and her trap point.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/content/Json.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Fixture.h"

namespace hunters_test {

inline constexpr const char* kAssets = R"({ "clips": {
    "idle": { "length": 2.0, "wrap": "loop" },
    "Walk": { "length": 1.0, "wrap": "loop" },
    "Look": { "length": 3.0, "wrap": "loop" }
}, "sounds": {
    "talk1": { "length": 2.0 }, "talk2": { "length": 2.0 }
} })";
// The content files besides the scene: the clips and sounds, her trap and the marker templates.
inline const std::pair<const char*, const char*> kFiles[] = {
    {"assets.json", kAssets},
    {"templates/BearTrap.json", R"({ "name": "BearTrap" })"},
    {"templates/BearTrapNightmare.json", R"({ "name": "BearTrapNightmare" })"},
    {"templates/TempNavObjects.json", R"({ "name": "TempNavObjects" })"},
    {"templates/HexinaGranpaHearObj.json", R"({ "name": "HexinaGranpaHearObj", "tag": "noiseobject" })"},
};

struct HunterSetup {
    engine::Vec3 start{0, 0, 0};
    float number = 5;
    float walkSpeed = 3;
    float howLongFollow = 99;
    float followSpeed = 7;
    float animFollowSpeed = 3.5f;
    std::string nav7 = "";  // a scene value for nav7, "@Object"
    std::string floorTag = "floor";
    // Waypoint k sits at waypoints[k - 1].
    std::array<engine::Vec3, 16> waypoints{};
    HunterSetup() {
        for (int k = 0; k < 16; ++k) waypoints[k] = engine::Vec3(-15.0f + 2.0f * k, 0.0f, 8.0f);
    }
};

inline engine::Json vec(const engine::Vec3& v) {
    return engine::Json::array({v.x, v.y, v.z});
}

inline std::string hunterScene(const HunterSetup& o) {
    using engine::Json;
    Json objects = Json::array();
    objects.push_back({{"name", "Floor"},
                       {"static", true},
                       {"tag", o.floorTag},
                       {"position", {0, -0.5, 0}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {60, 1, 60}}}}}});
    objects.push_back({{"name", "Player"}, {"tag", "Player"}, {"position", {0, 0, -20}}});
    objects.push_back({{"name", "Main Camera"}, {"position", {0, 1.6, -20}}});
    // Only its crouched flag is read; the button itself is never pressed.
    objects.push_back(
        {{"name", "CrouchButton"}, {"components", {{{"type", "playerCrawl"}, {"enabled", false}}}}});
    objects.push_back({{"name", "GameController"},
                       {"components", engine::Json::array({{{"type", "furnitureControlls"}}})}});
    for (int k = 1; k <= 16; ++k)
        objects.push_back({{"name", "hexinaNav" + std::to_string(k)}, {"position", vec(o.waypoints[k - 1])}});
    Json brain = {{"type", "EnemyAIHexina"},
                  {"boneController", "@HexinaParent/Hexina/HexinaHead"},
                  {"hexinaEye", "@HexinaParent/Hexina/HexinaEye"},
                  {"animationHolder", "@HexinaParent/Hexina/HexinaModel"},
                  {"checkGround", "@HexinaParent/Hexina/CheckGround"},
                  {"gameController", "@GameController"},
                  {"hexinaSounds", "@HexinaParent/Hexina/HexinaSounds"},
                  {"bearTrap", "$BearTrap"},
                  {"bearTrapNightmare", "$BearTrapNightmare"},
                  {"bearTrapSP", "@HexinaParent/Hexina/BearTrapSP"},
                  {"doorRay", "@HexinaParent/Hexina/DoorRay"},
                  {"playerPos", "@Main Camera"},
                  {"playerHukaKnapp", "@CrouchButton"},
                  {"number", o.number},
                  {"walkSpeed", o.walkSpeed},
                  {"speed", 3},
                  {"howLongFollow", o.howLongFollow},
                  {"hexinasFollowSpeed", o.followSpeed},
                  {"hexinasAnimFollowSpeed", o.animFollowSpeed}};
    if (!o.nav7.empty()) brain["nav7"] = o.nav7;
    Json hunter = {
        {"name", "Hexina"},
        {"position", vec(o.start)},
        {"components", {{{"type", "NavMeshAgent"}, {"acceleration", 50}, {"angularSpeed", 720}}, brain}},
        {"children",
         {{{"name", "HexinaModel"},
           {"components",
            {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"idle", "Walk", "Look"}}},
             {{"type", "HexinaFootstep"}}}}},
          {{"name", "HexinaHead"}, {"position", {0, 1.6, 0}}, {"components", {{{"type", "LookAtMotor"}}}}},
          {{"name", "HexinaEye"}, {"position", {0, 1.6, 0}}},
          {{"name", "CheckGround"}, {"position", {0, 0.5, 0}}},
          {{"name", "HexinaSounds"},
           {"components",
            {{{"type", "AudioSource"}, {"playOnAwake", false}},
             {{"type", "HexinaSounds"}, {"Talk", {"talk1", "talk2"}}}}}},
          {{"name", "BearTrapSP"}, {"position", {0, 0.3, 0.6}}},
          {{"name", "DoorRay"}, {"position", {0, 1, 0.5}}}}}};
    objects.push_back({{"name", "HexinaParent"}, {"children", Json::array({hunter})}});
    return Json{{"objects", objects}}.dump();
}

// Her house loaded with these settings and this seed.
struct HexinaWorld : fixture::World {
    explicit HexinaWorld(const HunterSetup& setup = {},
                         std::vector<std::pair<const char*, int>> settings = {}, uint64_t seed = 1) {
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        engine.random().setSeed(seed);
        for (const auto& [path, text] : hunters_test::kFiles) put(path, text);
        load(hunters_test::hunterScene(setup));
        hunter = find("Hexina");
    }
    engine::Ref<engine::GameObject> hunter;
    EnemyAIHexina& her() { return *hunter->get<EnemyAIHexina>(); }
    engine::NavMeshAgent& agent() { return *hunter->get<engine::NavMeshAgent>(); }
    std::string targetName() { return her().target ? her().target->name : std::string("(none)"); }
    // Runs fixed steps until `done` holds; false when it never did within `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            if (done()) return true;
            runFrames(1, 0.02f);
        }
        return done();
    }
};

inline bool noErrors(const fixture::World& w) {
    for (const auto& l : w.logs())
        if (l.find("error") != std::string::npos) return false;
    return true;
}

}  // namespace hunters_test
