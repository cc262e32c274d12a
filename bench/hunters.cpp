// A chase frame with a growing number of old-woman hunters, each with her agent, her eye, her
// capsule and her two trigger volumes, in a walled house of nine rooms. Every hunter has the
// player as her goal and casts her three sight lines at him while he walks round the eight outer
// rooms, through their doorways; in the crowded variant he walks a small circle in the middle
// room and they all press round him.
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
#include "game/hunters/EnemyEye.h"
#include "game/registerTypes.h"

namespace {

using engine::Json;
using engine::Vec3;

constexpr float kRoom = 12.0f;  // three by three rooms, 2 m doorways in every inner wall
constexpr int kRooms = 3;
constexpr float kHalf = kRoom * kRooms / 2.0f;
constexpr float kCircle = 4.0f;  // the crowded walk, round the middle of the house
constexpr float kPlayerSpeed = 3.0f;

constexpr const char* kAssets = R"({ "clips": {
    "idle": { "length": 2.0, "wrap": "loop" }, "Walk": { "length": 1.0, "wrap": "loop" },
    "Look": { "length": 3.0, "wrap": "loop" }, "Hit": { "length": 1.0 },
    "lookBed": { "length": 2.0 }, "Stunned": { "length": 3.0 }, "PlayerReserSig": { "length": 0.5 } },
    "sounds": { "playerStand": { "length": 0.5 } } })";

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

// The old woman's rig as the bundled scene has it: her eye and capsule wait for her close sensor
// to wake them, unless `awake`.
Json hunter(int i, const Vec3& at, bool awake) {
    const std::string parent = "HexinaParent" + std::to_string(i);
    const std::string self = "@" + parent + "/Hexina";
    const std::string eye = self + "/HexinaModel/HexinaHead/HexinaEye";
    Json brain = {{"type", "EnemyAIHexina"},
                  {"boneController", self + "/HexinaModel/HexinaHead"},
                  {"hexinaEye", eye},
                  {"animationHolder", self + "/HexinaModel"},
                  {"checkGround", self + "/CheckGround"},
                  {"doorRay", self + "/DoorRay"},
                  {"player", "@Player"},
                  {"playerPos", "@Player/Main Camera"},
                  {"HexinaHuntMusicHolder", "@HuntMusic"},
                  {"teddyMusicHolder", "@TeddyMusic"},
                  {"playerHukaKnapp", "@CrouchButton"},
                  {"playerHukaKnappParent", "@CrouchButton"},
                  {"walkSpeed", 2.5},
                  {"speed", 3},
                  {"number", 9},
                  {"howLongFollow", 8},
                  {"hexinasFollowSpeed", 3.8},
                  {"hexinasAnimFollowSpeed", 1.9},
                  // Out of striking reach: the chase goes on for every frame measured.
                  {"attackDistance", 0}};
    Json eyeObject = {{"name", "HexinaEye"},
                      {"components",
                       {{{"type", "EnemyEye"},
                         {"enabled", awake},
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
                   {{"type", "CapsuleCollider"},
                    {"enabled", awake},
                    {"center", {0, 1, 0}},
                    {"radius", 0.4},
                    {"height", 2}},
                   brain}},
                 {"children",
                  {model,
                   {{"name", "DoorRay"}, {"position", {0, 1, 0.5}}},
                   {{"name", "CheckGround"}, {"position", {0, 0.5, 0}}},
                   touch,
                   sensor}}};
    return {{"name", parent}, {"children", {body, {{"name", "CellarDoorStandIn"}}}}};
}

Vec3 roomCentre(int column, int row) {
    return {-kHalf + kRoom * (static_cast<float>(column) + 0.5f), 1.4f,
            -kHalf + kRoom * (static_cast<float>(row) + 0.5f)};
}

enum class Walk { Rooms, Circle };

Vec3 playerAt(Walk walk, long frame) {
    const float along = static_cast<float>(frame) * kPlayerSpeed * engine::Time::kFixedDeltaTime;
    if (walk == Walk::Circle) {
        const float a = along / kCircle;
        return {kCircle * std::cos(a), 1.4f, kCircle * std::sin(a)};
    }
    // From the middle of one outer room to the next, so through the doorway between them.
    static const int ring[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    const float lap = std::fmod(along, 8.0f * kRoom);
    const int leg = static_cast<int>(lap / kRoom) % 8;
    const Vec3 from = roomCentre(ring[leg][0], ring[leg][1]);
    const Vec3 to = roomCentre(ring[(leg + 1) % 8][0], ring[(leg + 1) % 8][1]);
    return from + (to - from) * ((lap - static_cast<float>(leg) * kRoom) / kRoom);
}

// Hunters start spread over the eight outer rooms, then the middle one, a metre apart within a room.
Vec3 hunterStart(int i) {
    static const int rooms[] = {0, 2, 6, 8, 1, 3, 5, 7, 4};
    const int room = rooms[i % 9];
    const float x = -kHalf + kRoom * (static_cast<float>(room % kRooms) + 0.6f) + static_cast<float>(i / 9);
    const float z = -kHalf + kRoom * (static_cast<float>(room / kRooms) + 0.6f);
    return {x, 0, z};
}

std::string chaseScene(Walk walk, int hunters) {
    Json objects = Json::array();
    addHouse(objects);
    // Crowded, every hunter is awake from the start and the player goes untagged, so that the
    // one-shot close sensors never see him: each keeps her 8 m sphere for the others' lines to
    // cross, as before she first meets him.
    const bool crowded = walk == Walk::Circle;
    objects.push_back(
        {{"name", "Player"},
         {"tag", crowded ? "Untagged" : "Player"},
         {"position", vec(playerAt(walk, 0))},
         {"components",
          {{{"type", "CharacterController"}, {"height", 2.55}, {"radius", 0.5}, {"stepOffset", 0.3}},
           // A hunter's strike writes to these; switched off, the chase goes on past a catch.
           {{"type", "playerCaught"}, {"enabled", false}},
           {{"type", "FPSControllerNEW"}, {"enabled", false}},
           {{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"PlayerReserSig"}}}}},
         {"children",
          {{{"name", "Main Camera"}, {"position", {0, 1.356, 0}}},
           {{"name", "Sounds"}, {"components", {{{"type", "soundEffects"}, {"stand", "playerStand"}}}}}}}});
    objects.push_back({{"name", "CrouchButton"},
                       {"components",
                        {{{"type", "playerCrawl"},
                          {"enabled", false},
                          {"player", "@Player"},
                          {"playerHead", "@Player/Main Camera"},
                          {"soundHolder", "@Player/Sounds"},
                          {"button", "@CrouchButton#Image"}},
                         {{"type", "Image"}}}}});
    objects.push_back({{"name", "HuntMusic"}, {"components", {{{"type", "fadeUpDownHexinaHunt"}}}}});
    objects.push_back({{"name", "TeddyMusic"}, {"components", {{{"type", "fadeUpDownTeddyMusic"}}}}});
    for (int k = 1; k <= 16; ++k)
        objects.push_back({{"name", "hexinaNav" + std::to_string(k)}, {"position", vec(hunterStart(k))}});
    for (int i = 0; i < hunters; ++i) objects.push_back(hunter(i, hunterStart(i), crowded));
    return Json{{"objects", objects}}.dump();
}

struct Chase {
    engine::Engine e;
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<EnemyAIHexina>> hunters;
    Walk walk;
    long frame = 0;

    Chase(Walk w, int count) : walk(w) {
        engine::installModules(e);
        game::registerTypes(e);
        e.setContent(std::make_unique<engine::MemoryContent>(
            std::map<std::string, std::string>{{"assets.json", kAssets}}));
        if (auto err = e.loadSceneFromText("Chase", chaseScene(walk, count)))
            throw std::runtime_error(err->message);
        player = e.find("Player");
        for (int i = 0; i < count; ++i)
            hunters.push_back(e.find("HexinaParent" + std::to_string(i) + "/Hexina")->get<EnemyAIHexina>());
        // Two seconds in, every hunter is on her way.
        for (int i = 0; i < 100; ++i) step();
    }

    void step() {
        player->transform().setPosition(playerAt(walk, ++frame));
        for (auto& h : hunters) {
            h->target = h->player;
            h->hexinaIsFollow = true;
        }
        e.step(engine::Time::kFixedDeltaTime);  // one frame holding one fixed step
    }
};

void chaseFrame(benchmark::State& state, Walk walk) {
    Chase chase(walk, static_cast<int>(state.range(0)));
    for (auto _ : state) chase.step();
    // What the frames did: hunters whose eye is awake, that see the player, that walk, and the
    // log lines (none).
    int awake = 0, seeing = 0, walking = 0, logs = 0;
    for (auto& h : chase.hunters) {
        awake += h->hexinaEye->get<EnemyEye>()->isActiveAndEnabled();
        seeing += h->seePlayer;
        walking += h->navComponent->velocity != Vec3(0.0f);
    }
    std::string firstLog;
    for (const auto& ev : chase.e.trace().events()) {
        if (ev.kind != "log") continue;
        if (logs++ == 0) firstLog = ev.detail;
    }
    // A log line means part of the rig is missing and the hunters skip the rest of their step.
    if (logs > 0) state.SkipWithError(("the chase logged: " + firstLog).c_str());
    state.counters["awake"] = awake;
    state.counters["seeing"] = seeing;
    state.counters["walking"] = walking;
    state.counters["logs"] = logs;
}

void BM_ChaseFrame(benchmark::State& state) {
    chaseFrame(state, Walk::Rooms);
}
void BM_ChaseFrameCrowded(benchmark::State& state) {
    chaseFrame(state, Walk::Circle);
}

// The same 30 s of the chase for every run, so that runs can be set side by side.
void chaseRuns(benchmark::internal::Benchmark* b) {
    for (const int hunters : {1, 2, 5, 10, 20}) b->Arg(hunters);
    b->Iterations(1500)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_ChaseFrame)->Arg(0)->Apply(chaseRuns);
BENCHMARK(BM_ChaseFrameCrowded)->Apply(chaseRuns);

}  // namespace
