// A chase frame with a growing number of old-woman hunters, each with her agent, her eye, her
// capsule and her two trigger volumes, in a walled house of nine rooms. The player walks a circle
// in the middle room; every hunter has him as her goal and casts her three sight lines at him.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "engine/content/Content.h"
#include "engine/content/Json.h"
#include "engine/engine.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/registerTypes.h"

namespace {

using engine::Json;
using engine::Vec3;

constexpr float kRoom = 12.0f;  // three by three rooms, 2 m doorways in every inner wall
constexpr int kRooms = 3;
constexpr float kHalf = kRoom * kRooms / 2.0f;
constexpr float kCircle = 4.0f;  // the player's walk round the middle of the house
constexpr float kPlayerSpeed = 3.0f;

constexpr const char* kAssets = R"({ "clips": {
    "idle": { "length": 2.0, "wrap": "loop" }, "Walk": { "length": 1.0, "wrap": "loop" },
    "Look": { "length": 3.0, "wrap": "loop" }, "Hit": { "length": 1.0 },
    "lookBed": { "length": 2.0 }, "Stunned": { "length": 3.0 } } })";

Json vec(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}

Json box(const std::string& name, const Vec3& at, const Vec3& size) {
    return {{"name", name},
            {"tag", "floor"},
            {"static", true},
            {"position", vec(at)},
            {"components", {{{"type", "BoxCollider"}, {"size", vec(size)}}}}};
}

void addHouse(Json& objects) {
    objects.push_back(box("Floor", {0, -0.5f, 0}, {2 * kHalf + 4, 1, 2 * kHalf + 4}));
    for (int line = 0; line <= kRooms; ++line) {
        const float at = -kHalf + static_cast<float>(line) * kRoom;
        const bool outer = line == 0 || line == kRooms;
        for (int seg = 0; seg < kRooms; ++seg) {
            const float from = -kHalf + static_cast<float>(seg) * kRoom;
            auto put = [&](float a, float b) {
                const float mid = (a + b) / 2, len = b - a;
                objects.push_back(box("WallX", {at, 1.5f, mid}, {0.3f, 3, len}));
                objects.push_back(box("WallZ", {mid, 1.5f, at}, {len, 3, 0.3f}));
            };
            if (outer) {
                put(from, from + kRoom);
            } else {
                put(from, from + kRoom / 2 - 1);
                put(from + kRoom / 2 + 1, from + kRoom);
            }
        }
    }
    // A table in each room to walk round.
    for (int i = 0; i < kRooms * kRooms; ++i) {
        const float x = -kHalf + kRoom * (static_cast<float>(i % kRooms) + 0.25f);
        const float z = -kHalf + kRoom * (static_cast<float>(i / kRooms) + 0.25f);
        objects.push_back(box("Table", {x, 0.4f, z}, {1.6f, 0.8f, 0.9f}));
    }
}

// The old woman's rig as the bundled scene has it, her eye and capsule already awake.
Json hunter(int i, const Vec3& at) {
    const std::string parent = "HexinaParent" + std::to_string(i);
    const std::string self = "@" + parent + "/Hexina";
    const std::string eye = self + "/HexinaModel/HexinaHead/HexinaEye";
    Json brain = {{"type", "EnemyAIHexina"},
                  {"boneController", self + "/HexinaModel/HexinaHead"},
                  {"hexinaEye", eye},
                  {"animationHolder", self + "/HexinaModel"},
                  {"checkGround", self + "/CheckGround"},
                  {"doorRay", self + "/DoorRay"},
                  {"playerPos", "@Player/Main Camera"},
                  {"playerHukaKnapp", "@CrouchButton"},
                  {"walkSpeed", 2.5},
                  {"speed", 3},
                  {"number", 9},
                  {"howLongFollow", 8},
                  {"hexinasFollowSpeed", 3.8},
                  {"hexinasAnimFollowSpeed", 1.9}};
    Json eyeObject = {{"name", "HexinaEye"},
                      {"components",
                       {{{"type", "EnemyEye"},
                         {"myTransform", eye},
                         {"target", "@Player"},
                         {"targetR", "@Player"},
                         {"targetL", "@Player"},
                         {"hexina", self},
                         {"cellardoor", "@" + parent + "/CellarDoorStandIn"},
                         {"seeRange", 550},
                         {"SeeAngle", 90}}}}};
    Json model = {{"name", "HexinaModel"},
                  {"components",
                   {{{"type", "Animation"},
                     {"playAutomatically", false},
                     {"clips", {"idle", "Walk", "Look", "Hit", "lookBed", "Stunned"}}},
                    {{"type", "HexinaFootstep"}}}},
                  {"children",
                   {{{"name", "HexinaHead"},
                     {"position", {0, 1.6, 0}},
                     {"components", {{{"type", "LookAtMotor"}, {"enabled", false}}}},
                     {"children", {eyeObject}}}}}};
    auto trigger = [](const char* name, float radius) {
        return Json{
            {"name", name},
            {"layer", 8},
            {"components",
             {{{"type", "SphereCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"radius", radius}}}}};
    };
    Json touch = trigger("HexinaTouch", 1.2f);
    touch["components"].push_back({{"type", "PlayerNearHexina"}, {"Hexina", self}});
    Json sensor = trigger("HexinaCloseSensor", 8.0f);
    sensor["components"].push_back({{"type", "HexinaCloseSensor"}, {"hexina", self}, {"hexinaEye", eye}});
    Json body = {{"name", "Hexina"},
                 {"tag", "hexina"},
                 {"layer", 13},
                 {"position", vec(at)},
                 {"components",
                  {{{"type", "NavMeshAgent"},
                    {"speed", 2.5},
                    {"acceleration", 8},
                    {"angularSpeed", 240},
                    {"stoppingDistance", 1.5}},
                   {{"type", "CapsuleCollider"}, {"center", {0, 1, 0}}, {"radius", 0.4}, {"height", 2}},
                   brain}},
                 {"children",
                  {model,
                   {{"name", "DoorRay"}, {"position", {0, 1, 0.5}}},
                   {{"name", "CheckGround"}, {"position", {0, 0.5, 0}}},
                   touch,
                   sensor}}};
    return {{"name", parent}, {"children", {body, {{"name", "CellarDoorStandIn"}}}}};
}

Vec3 playerAt(long frame) {
    const float a = static_cast<float>(frame) * kPlayerSpeed / kCircle * engine::Time::kFixedDeltaTime;
    return {kCircle * std::cos(a), 1.4f, kCircle * std::sin(a)};
}

// Hunters start spread over the eight outer rooms, then the middle one, a metre apart within a room.
Vec3 hunterStart(int i) {
    static const int rooms[] = {0, 2, 6, 8, 1, 3, 5, 7, 4};
    const int room = rooms[i % 9];
    const float x = -kHalf + kRoom * (static_cast<float>(room % kRooms) + 0.6f) + static_cast<float>(i / 9);
    const float z = -kHalf + kRoom * (static_cast<float>(room / kRooms) + 0.6f);
    return {x, 0, z};
}

std::string chaseScene(int hunters) {
    Json objects = Json::array();
    addHouse(objects);
    // Untagged, so that the one-shot close sensors stay as they are before the player first
    // comes near: every hunter keeps her 8 m sphere for the others' lines to cross.
    objects.push_back(
        {{"name", "Player"},
         {"position", vec(playerAt(0))},
         {"components",
          {{{"type", "CharacterController"}, {"height", 2.55}, {"radius", 0.5}, {"stepOffset", 0.3}}}},
         {"children", {{{"name", "Main Camera"}, {"position", {0, 1.356, 0}}}}}});
    objects.push_back(
        {{"name", "CrouchButton"}, {"components", {{{"type", "playerCrawl"}, {"enabled", false}}}}});
    for (int k = 1; k <= 16; ++k)
        objects.push_back({{"name", "hexinaNav" + std::to_string(k)}, {"position", vec(hunterStart(k))}});
    for (int i = 0; i < hunters; ++i) objects.push_back(hunter(i, hunterStart(i)));
    return Json{{"objects", objects}}.dump();
}

struct Chase {
    engine::Engine e;
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<EnemyAIHexina>> hunters;
    long frame = 0;

    explicit Chase(int count) {
        engine::installModules(e);
        game::registerTypes(e);
        e.setContent(std::make_unique<engine::MemoryContent>(
            std::map<std::string, std::string>{{"assets.json", kAssets}}));
        if (auto err = e.loadSceneFromText("Chase", chaseScene(count)))
            throw std::runtime_error(err->message);
        player = e.find("Player");
        for (int i = 0; i < count; ++i)
            hunters.push_back(e.find("HexinaParent" + std::to_string(i) + "/Hexina")->get<EnemyAIHexina>());
        // Two seconds in, every hunter is on her way.
        for (int i = 0; i < 100; ++i) step();
    }

    void step() {
        player->transform().setPosition(playerAt(++frame));
        for (auto& h : hunters) {
            h->target = h->player;
            h->hexinaIsFollow = true;
        }
        e.step(engine::Time::kFixedDeltaTime);  // one frame holding one fixed step
    }
};

void BM_ChaseFrame(benchmark::State& state) {
    Chase chase(static_cast<int>(state.range(0)));
    for (auto _ : state) chase.step();
    // What the frames did: hunters that see the player, hunters walking, and log lines (none).
    int seeing = 0, walking = 0, logs = 0;
    for (auto& h : chase.hunters) {
        seeing += h->seePlayer;
        walking += h->navComponent->velocity != Vec3(0.0f);
    }
    for (const auto& ev : chase.e.trace().events()) logs += ev.kind == "log";
    state.counters["seeing"] = seeing;
    state.counters["walking"] = walking;
    state.counters["logs"] = logs;
}
// The same 30 s of the chase for every run, so that runs can be set side by side.
BENCHMARK(BM_ChaseFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Iterations(1500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
