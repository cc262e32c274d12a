#pragma once
// A small room for the noise makers: a surface with a tag of the test's choice, the two hunters'
// roots with their blackboards switched off (so only the makers write them), the reset points, the
// marker templates and a prop that falls onto the surface carrying the maker under test.
#include <string>
#include <vector>

#include "engine/content/Json.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Noise.h"
#include "support/Fixture.h"

namespace noise_test {

using engine::Json;

inline constexpr const char* kAssets = R"({ "sounds": {
    "thud": { "length": 0.5 }, "thud2": { "length": 0.5 }, "thud3": { "length": 0.5 },
    "splash": { "length": 1.0 }
} })";

struct Room {
    std::string surfaceTag = "floor";
    std::string surfaceName = "Surface";
    bool hexinaActive = true;
    bool granpaActive = true;
    bool makerOnProp = false;  // the maker sits on the falling prop, not on a trigger below it
    Json maker;                // the maker component, "type" and any fields
    Json extraObjects = Json::array();
    float propHeight = 1.0f;
};

inline Json vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

inline std::string roomScene(const Room& r) {
    Json objects = Json::array();
    objects.push_back({{"name", r.surfaceName},
                       {"tag", r.surfaceTag},
                       {"static", true},
                       {"position", vec(0, -0.5f, 0)},
                       {"components", {{{"type", "BoxCollider"}, {"size", vec(6, 1, 6)}}}}});
    // A plain floor far off, under the reset points.
    objects.push_back({{"name", "FarFloor"},
                       {"tag", "floor"},
                       {"static", true},
                       {"position", vec(20, -0.5f, 0)},
                       {"components", {{{"type", "BoxCollider"}, {"size", vec(10, 1, 30)}}}}});
    objects.push_back({{"name", "ObjectResetPoint"}, {"position", vec(20, 1, 5)}});
    objects.push_back({{"name", "ObjectSpawnpointVallgrav"}, {"position", vec(20, 1, -5)}});
    objects.push_back(
        {{"name", "HexinaParent"},
         {"active", r.hexinaActive},
         {"children",
          {{{"name", "Hexina"}, {"components", {{{"type", "EnemyAIHexina"}, {"enabled", false}}}}}}}});
    objects.push_back(
        {{"name", "GranpaParent"},
         {"active", r.granpaActive},
         {"children",
          {{{"name", "Granpa"}, {"components", {{{"type", "EnemyAIGrandpa"}, {"enabled", false}}}}}}}});

    Json source = Json::object({{"type", "AudioSource"}, {"playOnAwake", false}});
    Json prop = {{"name", "Prop"}, {"position", vec(0, r.propHeight, 0)}};
    prop["components"] = Json::array();
    prop["components"].push_back(Json::object({{"type", "BoxCollider"}, {"size", vec(0.2f, 0.2f, 0.2f)}}));
    prop["components"].push_back(Json::object({{"type", "Rigidbody"}}));
    if (r.makerOnProp) {
        prop["components"].push_back(
            Json::object({{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.15}}));
        prop["components"].push_back(source);
        prop["components"].push_back(r.maker);
    } else {
        Json trigger = {{"name", "Trigger"}};
        trigger["components"] = Json::array();
        trigger["components"].push_back(
            Json::object({{"type", "BoxCollider"}, {"isTrigger", true}, {"size", vec(0.3f, 0.3f, 0.3f)}}));
        trigger["components"].push_back(source);
        trigger["components"].push_back(r.maker);
        prop["children"] = Json::array();
        prop["children"].push_back(trigger);
    }
    objects.push_back(prop);
    for (const auto& o : r.extraObjects) objects.push_back(o);
    return Json{{"objects", objects}}.dump();
}

struct RoomWorld : fixture::World {
    explicit RoomWorld(const Room& r) {
        put("assets.json", kAssets);
        put("templates/TempNavObjects.json", R"({ "name": "TempNavObjects" })");
        put("templates/TempNavObjectsGranpa.json", R"({ "name": "TempNavObjectsGranpa" })");
        put("templates/HexinaGranpaHearObj.json",
            R"({ "name": "HexinaGranpaHearObj", "tag": "noiseobject" })");
        load(roomScene(r));
        // Every write of an alert shows against these.
        for (auto* h :
             {static_cast<game::HunterBlackboard*>(hexina()), static_cast<game::HunterBlackboard*>(granpa())})
            if (h) prefill(*h);
    }
    static void prefill(game::HunterBlackboard& h) {
        h.hexinaHearObject = false;
        h.startTimerSearch = true;
        h.HexinaSearching = true;
        h.resetSafeTimer = true;
        h.timerSearch = 5.0f;
    }
    EnemyAIHexina* hexina() {
        for (const auto& o : engine.objects())
            if (auto c = o->get<EnemyAIHexina>()) return c.get();
        return nullptr;
    }
    EnemyAIGrandpa* granpa() {
        for (const auto& o : engine.objects())
            if (auto c = o->get<EnemyAIGrandpa>()) return c.get();
        return nullptr;
    }
    engine::Ref<engine::GameObject> prop() { return find("Prop"); }
    // How many live objects carry this name (the lookups see one of them at most).
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.objects())
            if (o->name == name && !o->destroyed()) ++n;
        return n;
    }
    int sounds(const std::string& clip = {}) const {
        return static_cast<int>(engine.trace().of("sound", clip).size());
    }
    bool errors() const {
        for (const auto& l : logs())
            if (l.find("error") != std::string::npos) return true;
        return false;
    }
    // Lifts the prop back up so that it lands once more.
    void dropAgain() {
        prop()->transform().setPosition(engine::Vec3(0, 1, 0));
        prop()->get<engine::Rigidbody>()->velocity = engine::Vec3(0.0f);
    }
};

// Which of the five writes show on a prefilled hunter.
inline game::NoiseAlert writesSeen(const game::HunterBlackboard& h) {
    return {h.hexinaHearObject, !h.startTimerSearch, !h.HexinaSearching, !h.resetSafeTimer,
            h.timerSearch == 0.0f};
}
inline bool sameWrites(const game::NoiseAlert& a, const game::NoiseAlert& b) {
    return a.hear == b.hear && a.endSearch == b.endSearch && a.stopLooking == b.stopLooking &&
           a.rearmLatch == b.rearmLatch && a.restartTimer == b.restartTimer;
}
inline constexpr game::NoiseAlert kNoWrites{false, false, false, false, false};

}  // namespace noise_test
