// The bundled content as a whole: every component type the game registers is placed somewhere a
// player meets it, and nothing in the house stands in for the object its components act on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/content/Registry.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/days/EndDay.h"
#include "game/days/playerCaughtUnderBed.h"
#include "game/days/resetDay.h"
#include "game/house/FireplaceTimer.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/player/playerStartPosNotTouch.h"
#include "scenarios/BundledGame.h"

namespace {

namespace fs = std::filesystem;

// Registered types that no bundled scene places, each for its reason: the base class, and the
// debug aids and leftovers that take no part in play, which the game leaves out of its scenes.
const std::map<std::string, std::string> kNotPlaced = {
    {"Collider", "the base of the collider shapes"},
    {"FPSDisplay", "a frame-time read-out"},
    {"TestFPS", "a frame-rate read-out"},
    {"AnimationDebug", "an animation-state read-out"},
    {"AnimationController", "read only by the animation-state read-out"},
    {"OrbGizmo", "an editor drawing"},
    {"MeasureSpace", "an editor drawing"},
    {"CalculatePathTest", "an editor drawing"},
    {"StartTrailer", "the trailer's camera switch; it slows the whole scene to 13 %"},
    {"SwipeScript", "a swipe logger"},
    {"movHead", "a leftover picture that turns its head"},
    {"StopAllSound", "a leftover that nothing calls"},
    {"LastPlayerSighting", "a leftover without effect"},
    {"HashIDs", "a leftover whose values nothing reads"},
    {"SaveSensitivityData", "a value holder kept across scenes that nothing reads"},
    {"BetweenScenesValues", "a value holder kept across scenes that nothing reads"},
    {"ClickBackButton", "a shell without behaviour"},
    {"ClickCloseButton", "a shell without behaviour"},
    {"CloseOptionButton", "a shell without behaviour"},
    {"PressBackButton", "a shell without behaviour"},
    {"PressCloseButton", "a shell without behaviour"},
    {"PressNoThanks", "a shell without behaviour"},
    {"PressOptionButton", "a shell without behaviour"},
    {"ControlMenu", "a shell without behaviour"},
    {"QuitApp", "a shell without behaviour"},
    {"NoMoreAds", "a shell without behaviour"},
    {"EventsScript", "a shell without behaviour"},
};

// Every component type named in the scene and template files, by walking their objects.
void collectTypes(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (auto c = j.find("components"); c != j.end() && c->is_array())
            for (const auto& comp : *c)
                if (comp.contains("type") && comp["type"].is_string())
                    out.insert(comp["type"].get<std::string>());
        for (const auto& [key, value] : j.items()) collectTypes(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) collectTypes(value, out);
    }
}

std::set<std::string> placedTypes() {
    std::set<std::string> types;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(HEXHOUSE_CONTENT_DIR) / folder)) {
            if (entry.path().extension() != ".json") continue;
            const auto text = scenario::readFile(entry.path().string());
            collectTypes(nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true), types);
        }
    return types;
}

TEST(ContentAudit, EveryRegisteredComponentIsPlacedOrListedAsAnException) {
    scenario::BundledGame g;
    const auto placed = placedTypes();
    std::vector<std::string> missing;
    for (const auto& info : g.engine.registry().all())
        if (!placed.count(info->name) && !kNotPlaced.count(info->name)) missing.push_back(info->name);
    EXPECT_TRUE(missing.empty()) << "placed nowhere: " << ::testing::PrintToString(missing);
    // An exception that is placed after all, or no longer registered, is stale.
    for (const auto& [name, why] : kNotPlaced) {
        EXPECT_FALSE(placed.count(name)) << name << " is placed, yet listed as not placed (" << why << ")";
        EXPECT_NE(g.engine.registry().find(name), nullptr) << name << " is listed but not registered";
    }
}

struct ContentAuditBundled : scenario::BundledGame {
    ContentAuditBundled() { start("Scene"); }
};

TEST(ContentAudit, NoObjectStandsInForAnother) {
    ContentAuditBundled g;
    for (const auto& o : g.engine.objects())
        EXPECT_EQ(o->path().find("StandIn"), std::string::npos) << o->path();
}

// The objects the day's reset closes carry the watcher of their kind, which answers the clip the
// reset plays on them, and the start room, the eyes and the fire are the house's own.
TEST(ContentAudit, TheResetAndTheWatchersActOnRealObjects) {
    ContentAuditBundled g;
    auto reset = g.controller()->get<resetDay>();
    ASSERT_TRUE(reset);
    struct Target {
        std::string field;
        engine::Ref<engine::GameObject> object;
        std::string watcher;
        std::string clip;
    };
    std::vector<Target> targets = {
        {"cellardoor1", reset->cellardoor1, "OpenCloseDoors", "HouseDoorClose"},
        {"cellardoor2", reset->cellardoor2, "OpenCloseDoors", "HouseDoorClose"},
    };
    const std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> doors = {
        {"door1", reset->door1},   {"door2", reset->door2},   {"door3", reset->door3},
        {"door4", reset->door4},   {"door5", reset->door5},   {"door6", reset->door6},
        {"door7", reset->door7},   {"door8", reset->door8},   {"door9", reset->door9},
        {"door10", reset->door10}, {"door11", reset->door11}, {"door12", reset->door12}};
    for (const auto& [field, object] : doors)
        targets.push_back({field, object, "OpenCloseDoors", "HouseDoorClose"});
    const std::vector<Target> drawers = {
        {"loda1", reset->loda1, "OpenCloseLoda2", "litenLodaIn"},
        {"loda2", reset->loda2, "OpenCloseLoda2", "litenLodaIn"},
        {"loda3", reset->loda3, "OpenCloseLoda2", "litenLodaIn"},
        {"loda4", reset->loda4, "OpenCloseLoda3", "lodaHallIn"},
        {"loda5", reset->loda5, "OpenCloseLoda3", "lodaHallIn"},
        {"loda6", reset->loda6, "OpenCloseLoda1", "lodaIn"},
        {"loda7", reset->loda7, "OpenCloseLoda1", "lodaIn"},
        {"loda8", reset->loda8, "OpenCloseLoda1", "lodaIn"},
        {"loda9", reset->loda9, "OpenCloseLoda1", "lodaIn"},
        {"loda10", reset->loda10, "OpenCloseLoda1", "lodaIn"},
        {"loda11", reset->loda11, "OpenCloseLoda1", "lodaIn"},
        {"loda12", reset->loda12, "OpenCloseLoda4", "lodaOldIn"},
        {"loda13", reset->loda13, "OpenCloseLoda4", "lodaOldIn"},
        {"loda14", reset->loda14, "OpenCloseLoda4", "lodaOldIn"},
        {"loda15", reset->loda15, "OpenCloseLoda4", "lodaOldIn"},
        {"garderob1", reset->garderob1, "openCloseCabinetdoor", "closeGardedoor"},
        {"garderob2", reset->garderob2, "openCloseCabinetdoor", "closeGardedoor"},
        {"closetDoor9", reset->closetDoor9, "openCloseCabinetdoor", "closeGardedoor"},
        {"closetDoor11", reset->closetDoor11, "openCloseLuckaR", "luckaRclose"},
    };
    targets.insert(targets.end(), drawers.begin(), drawers.end());
    for (const auto& [field, object] : std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>>{
             {"closetDoor1", reset->closetDoor1},
             {"closetDoor2", reset->closetDoor2},
             {"closetDoor3", reset->closetDoor3},
             {"closetDoor4", reset->closetDoor4},
             {"closetDoor5", reset->closetDoor5},
             {"closetDoor6", reset->closetDoor6},
             {"closetDoor7", reset->closetDoor7},
             {"closetDoor8", reset->closetDoor8},
             {"closetDoor10", reset->closetDoor10}})
        targets.push_back({field, object, "openCloseLuckaL", "luckaLclose"});

    std::set<const engine::GameObject*> seen;
    for (const auto& t : targets) {
        SCOPED_TRACE(t.field);
        ASSERT_TRUE(t.object);
        EXPECT_TRUE(seen.insert(&*t.object).second) << "shared with another field: " << t.object->path();
        EXPECT_TRUE(t.object->get(t.watcher)) << t.object->path() << " has no " << t.watcher;
        auto anim = t.object->get<engine::Animation>();
        ASSERT_TRUE(anim);
        EXPECT_TRUE(anim->findState(t.clip)) << t.object->path() << " lacks " << t.clip;
    }
    // The lock-pick targets are the locked doors' padlocks, and the cellar doors are the ones the
    // hunters leave locked.
    for (const auto& pad : {reset->lockpickCollider1, reset->lockpickCollider2, reset->lockpickCollider3}) {
        ASSERT_TRUE(pad);
        EXPECT_TRUE(pad->get("lockHealth")) << pad->path();
        EXPECT_EQ(pad->tag, "lockpickcollider") << pad->path();
    }
    EXPECT_EQ(reset->cellardoor1->name, "CellarDoor");
    EXPECT_EQ(reset->cellardoor2->name, "CellarDoor");
    EXPECT_TRUE(reset->robot->get("TicketRobotScript"));
    EXPECT_EQ(reset->electricityLucka->name, "Subway_ElectricityBoxDoor");

    // The start room's door, the cellar door the eyes watch, the fire the day's end puts out.
    auto room = g.find("StartRoom")->get<playerStartPosNotTouch>();
    EXPECT_TRUE(room->door->get("OpenCloseDoors"));
    EXPECT_EQ(room->door->tag, "innerdoorlocked");
    // A locked cellar door blinds the hunters everywhere: the one they watch is never one the
    // reset locks.
    const engine::Ref<engine::GameObject> watched[] = {
        g.at("HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye")->get<EnemyEye>()->cellardoor,
        g.at("GranpaParent/Granpa/GranpaModel/GranpaEye")->get<EnemyEyeGranpa>()->cellardoor};
    for (const auto& door : watched) {
        EXPECT_TRUE(door->get("OpenCloseDoors"));
        EXPECT_NE(door->tag, "innerdoorlocked");
        EXPECT_NE(&*door, &*reset->cellardoor1);
        EXPECT_NE(&*door, &*reset->cellardoor2);
    }
    auto fire = g.controller()->get<FireplaceTimer>()->Fire;
    EXPECT_EQ(&*g.controller()->get<EndDay>()->Fire, &*fire);
    EXPECT_EQ(&*g.controller()->get<playerCaughtUnderBed>()->Fire, &*fire);
}

// Each entry of the door system's table that names its object finds one in the house.
TEST(ContentAudit, EveryDoorSystemEntryHasItsObject) {
    ContentAuditBundled g;
    const std::vector<std::string> tags = {
        "innerdoorclosed",  "innerdoorlocked", "innerdoorblocked", "lockpickcollider", "gardeclosed",
        "luckalclosed",     "luckarclosed",    "drawerInne",       "drawerLitenInne",  "drawerHallInne",
        "lodaoldinne",      "crownest",        "giljotinspak",     "gatelocked",       "trainpairclosed",
        "trainpairclosed2", "traindoorclosed", "brokenwindow"};
    const std::vector<std::string> names = {"MathissButton",      "PedistalLucka",
                                            "GeneratorButton",    "Spola",
                                            "BakluckaClose",      "PianoLucka",
                                            "PlayPianoColl",      "Subway_ElectricityBoxDoor",
                                            "ElectricalLeverOff", "Subway_TicketRoomWindow"};
    std::set<std::string> haveTags, haveNames;
    for (const auto& o : g.engine.objects()) {
        haveTags.insert(o->tag);
        haveNames.insert(o->name);
    }
    for (const auto& t : tags) EXPECT_TRUE(haveTags.count(t)) << "no object tagged " << t;
    for (const auto& n : names) EXPECT_TRUE(haveNames.count(n)) << "no object named " << n;
}

// What the audit finds in one scene of the build list, or in one stored template.
std::vector<std::string> unwiredIn(scenario::BundledGame& g, const std::string& what) {
    std::vector<std::string> out;
    if (what.rfind("$", 0) == 0) {
        std::string error;
        engine::GameObject* root = g.engine.templateObject(what.substr(1), &error);
        if (!root) {
            ADD_FAILURE() << what << ": " << error;
            return out;
        }
        for (const auto& u : engine::unwiredReferences(*root)) out.push_back(what + " " + u.text());
    } else {
        if (!g.start(what)) return out;
        for (const auto& u : engine::unwiredReferences(g.engine)) out.push_back(what + " " + u.text());
    }
    return out;
}

// Every reference a placed component may read in play is wired, in every scene the game builds and
// every template it copies; a field that may stay empty says why in its component's description.
TEST(ContentAudit, EveryRequiredReferenceOfEveryPlacedComponentIsWired) {
    std::vector<std::string> places;
    {
        scenario::BundledGame g;
        places = g.engine.buildList();
        ASSERT_FALSE(places.empty());
        for (const auto& entry : fs::directory_iterator(fs::path(HEXHOUSE_CONTENT_DIR) / "templates"))
            if (entry.path().extension() == ".json") places.push_back("$" + entry.path().stem().string());
    }
    std::sort(std::find_if(places.begin(), places.end(), [](const std::string& p) { return p[0] == '$'; }),
              places.end());
    std::vector<std::string> unwired;
    for (const auto& place : places) {
        scenario::BundledGame g;
        for (auto& u : unwiredIn(g, place)) unwired.push_back(std::move(u));
    }
    std::string list;
    for (const auto& u : unwired) list += "\n  " + u;
    EXPECT_TRUE(unwired.empty()) << unwired.size() << " unwired required references:" << list;
}

// A scene's mesh comes from its bake, so a load builds none: geometry changed without baking again
// costs every load of the scene a whole build, and nothing else shows it.
TEST(ContentAudit, EverySceneWithAMeshLoadsItFromACurrentBake) {
    const auto scenes = scenario::BundledGame().engine.buildList();
    ASSERT_FALSE(scenes.empty());
    for (const auto& scene : scenes) {
        scenario::BundledGame g;
        ASSERT_TRUE(g.start(scene));
        const auto* nav = g.engine.module<engine::NavigationWorld>();
        ASSERT_NE(nav, nullptr);
        if (!nav->hasMesh()) continue;
        EXPECT_EQ(nav->layerBuilds(), 0u)
            << scene << ": its bake is stale or missing (build/hexhouse --bake-nav)";
        EXPECT_EQ(nav->bakesUsed(), 1u) << scene;
    }
}

}  // namespace
