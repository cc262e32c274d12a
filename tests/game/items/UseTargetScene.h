/*
 * Builds the world for the use-target tests on top of the plain item scene. The scene builder
 * extends the ray's object and the controller with the components that targets act on, hangs the
 * target objects under one root and writes references to them into the pick-up component's fields.
 * The world struct then registers the probe, writes assets and templates, loads that scene, sets
 * tag and name and runs a frame. A test therefore starts with its target already looked at, puts
 * an item in the hand, presses, and reads the outcome through the accessors.
 */
#pragma once
// The item world with every use target's objects: the ray's object ("Item", 2 ahead) can be made
// any target by its tag or name, and a probe on "GameController" counts the escape manager's
// train operations that the targets call by name.
#include <string>

#include "ItemScene.h"
#include "engine/animation/Animation.h"
#include "engine/content/Json.h"
#include "engine/content/Registry.h"
#include "game/days/CheckExitDoors.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/OpenCloseTrainDoors.h"
#include "game/house/OpenCloseTrainDoors2.h"
#include "game/house/generatorController.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/items/giljotinTrigger.h"

namespace items_test {

// Stands in for the escape manager's train sequences.
class TrainEscapeProbe : public engine::Behaviour {
public:
    // Both counts start at zero in each new world, so a test can ask for exactly one call and not
    // just for some call.
    int trainKeyOK = 0;
    int checkTrainEscape = 0;
    void TrainKeyOK() { ++trainKeyOK; }
    void CheckTrainEscape() { ++checkTrainEscape; }
    // The strings are what a call by name finds, so they have to keep the spelling that the
    // targets use.
    static void describe(engine::Schema<TrainEscapeProbe>& s) {
        s.op("TrainKeyOK", &TrainEscapeProbe::TrainKeyOK)
            .op("CheckTrainEscape", &TrainEscapeProbe::CheckTrainEscape);
    }
};

// The sounds, clips and the texture that useTargetScene() assigns by name all have their entry
// here; a new one used there needs its entry here too.
inline constexpr const char* kUseAssets = R"({
  "sounds": { "pickUp": {"length": 0.4}, "pickUpTeddy": {"length": 0.6}, "ammoIn": {"length": 0.4},
              "pickUpCoin": {"length": 0.3}, "pickUpCrowbar": {"length": 0.5}, "slingLoad": {"length": 0.6},
              "growl": {"length": 3.0}, "place": {"length": 0.5}, "fire": {"length": 1.0},
              "safeLocked": {"length": 0.5}, "click": {"length": 0.2}, "fill": {"length": 0.8},
              "activate": {"length": 1.0}, "coinIn": {"length": 0.5}, "ticket": {"length": 0.8},
              "breakWood": {"length": 0.6}, "crib": {"length": 2.0}, "trainDoor": {"length": 0.5} },
  "clips": { "slingshotReload": {"length": 0.5}, "BridgeCrankAnim": {"length": 2}, "BryggaNer": {"length": 4},
             "PressCamButton": {"length": 0.3}, "Vaggan": {"length": 2}, "BreakWoodLock": {"length": 0.5},
             "GrindOpenLittle": {"length": 1}, "GrindUnLocked": {"length": 0.5},
             "TrainPairOpen": {"length": 0.5}, "TrainPairClose": {"length": 0.5},
             "TrainPairOpen2": {"length": 0.5}, "TrainPairClose2": {"length": 0.5} },
  "textures": { "gateOpen": {} }
})";

// The target objects by field: shown ones start hidden and the ones the targets hide start shown.
inline const char* const kHiddenTargets[] = {
    "bridgecrankInPlace", "bridgeSound",        "bridgeCrankSound", "gatefuseInPlace",
    "escapeTrigger",      "gateUnlockedSound",  "firewoodInPlace",  "Fire",
    "safekeyInPlace",     "vas1InPlace",        "vas2InPlace",      "gencableInPlace",
    "coconutInPlace",     "weaponKeyInPlace",   "Ticket",           "electricSwitchInPlace",
    "trainKeyInPlace",    "acceleratorInPlace", "vaggaSound"};
// Not all of these get hidden: shedDoor and Slingshot, for example, are there for the tag that a
// target gives them.
inline const char* const kShownTargets[] = {"escapeStop",    "Crow",       "tempCarveInTrain", "shedDoor",
                                            "pedistalLucka", "weaponDoor", "Slingshot"};

// Puts an Animation first and the components of more after it. Nothing plays by itself, so a clip
// that a test finds playing was started by the press. The components stay a list, so a caller can
// push more, as the two door pairs do.
inline Json animated(const std::string& name, Json clips, Json more = Json::array()) {
    Json components = Json::array({{{"type", "Animation"}, {"playAutomatically", false}, {"clips", clips}}});
    for (auto& c : more) components.push_back(c);
    return {{"name", name}, {"components", components}};
}

inline std::string useTargetScene() {
    Json scene = Json::parse(itemScene({}));
    Json& objects = scene["objects"];
    Json* pick = nullptr;
    for (auto& o : objects) {
        if (o["name"] == "PickUpHolder") pick = &o["components"][1];
        if (o["name"] == "Item") {
            // One object plays every target, so it carries the clips of the camera button, the
            // crib and the box lock together.
            o["components"].push_back({{"type", "Animation"},
                                       {"playAutomatically", false},
                                       {"clips", {"PressCamButton", "Vaggan", "BreakWoodLock"}}});
            // Kinematic at first, so that a free body in a test shows that the target let it go.
            o["components"].push_back({{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}});
        }
        if (o["name"] == "GameController") {
            // Tests set the flags of these components directly, generatorOn or trainHasPower for
            // example, to reach a state without playing up to it.
            o["components"].push_back({{"type", "generatorController"}});
            o["components"].push_back({{"type", "CheckExitDoors"}});
            o["components"].push_back({{"type", "TrainEscapeProbe"}});
            o["components"].push_back(
                {{"type", "FireplaceTimer"}, {"Fire", "@Targets/Fire"}, {"Crow", "@Targets/Crow"}});
        }
    }
    // Relies on itemScene() having a PickUpHolder with the pick-up component at index 1. The
    // reference outlives the push_backs to objects below: those may move the entries, but the
    // holder's own component list stays where it is, as nothing is added to it.
    Json& p = *pick;
    // Under one shown root, so that tests reach the hidden ones by path.
    Json targets = Json::array();
    for (const char* name : kHiddenTargets) targets.push_back(inactive(name));
    for (const char* name : kShownTargets) targets.push_back({{"name", name}});
    targets.push_back({{"name", "Lamp"}, {"components", {{{"type", "Renderer"}}}}});
    targets.push_back({{"name", "MonitorScreen"}, {"components", {{{"type", "Renderer"}}}}});
    targets.push_back(animated("bridge", {"BryggaNer"}));
    targets.push_back(animated("gate", {"GrindOpenLittle"}));
    targets.push_back(animated("gateLock", {"GrindUnLocked"}));
    // Each object made so far goes into the pick-up field of the same name, so a name in the lists
    // must be the field's exact spelling: "Fire" gives p["Fire"] = "@Targets/Fire".
    for (auto& o : targets) {
        if (o["name"] == "bridgecrankInPlace")
            o["components"] = {
                {{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"BridgeCrankAnim"}}}};
        p[o["name"].get<std::string>()] = "@Targets/" + o["name"].get<std::string>();
    }
    // This copies the list into the scene, so changes to targets have to come before it.
    objects.push_back({{"name", "Targets"}, {"children", targets}});
    objects.push_back({{"name", "Giljotin"}, {"components", {{{"type", "giljotinTrigger"}}}}});
    // The ghost's brain only holds her cradle flag here.
    objects.push_back(
        {{"name", "Duskmaid"}, {"components", {{{"type", "EnemyAIDuskmaid"}, {"enabled", false}}}}});
    // Disabled too: the tests only read the flag that the door activator sets on it.
    objects.push_back(
        {{"name", "TicketRobot"}, {"components", {{{"type", "TicketRobotScript"}, {"enabled", false}}}}});
    // The outermost braces make this a list with one object in it. Without them it would be the
    // object itself, and animated() would add its two values as components.
    const Json pairParts = {{{"type", "AudioSource"}, {"playOnAwake", false}}};
    Json pair1 = animated("TrainDoors1", {"TrainPairOpen", "TrainPairClose"}, pairParts);
    pair1["components"].push_back(
        {{"type", "OpenCloseTrainDoors"}, {"doorButton", "@Button1"}, {"doorOpen", "trainDoor"}});
    Json pair2 = animated("TrainDoors2", {"TrainPairOpen2", "TrainPairClose2"}, pairParts);
    pair2["components"].push_back(
        {{"type", "OpenCloseTrainDoors2"}, {"doorButton", "@Button2"}, {"doorOpen", "trainDoor"}});
    objects.push_back(pair1);
    objects.push_back(pair2);
    objects.push_back({{"name", "Button1"}, {"tag", "trainpairclosed"}});
    objects.push_back({{"name", "Button2"}, {"tag", "trainpairclosed2"}});
    p["giljotinTrigger"] = "@Giljotin";
    p["duskmaid"] = "@Duskmaid";
    p["ticketRobot"] = "@TicketRobot";
    p["trainDoors1"] = "@TrainDoors1";
    p["trainDoors2"] = "@TrainDoors2";
    p["FireplaceHolder"] = "@GameController";
    p["gateOpenTexture"] = "gateOpen";
    // These fields refer to the hint objects under the canvas, so hintShown() also sees a hint
    // that a target switches through its own field.
    for (const char* hint :
         {"cantStartGenYet", "NoElectricityText", "firewoodInPlaceGlow", "gencableInPlaceGlow"})
        p[hint] = std::string("@Canvas/Hints/") + hint;
    // The pick-up field is on the left, the sound from kUseAssets on the right. The tests count by
    // the right-hand name: a coin put in is sounds("coinIn"), not "CoinInMachine".
    const std::pair<const char*, const char*> sounds[] = {
        {"PlaceObjects", "place"},   {"LightFireSound", "fire"}, {"safeLockedLjud", "safeLocked"},
        {"buttonLjud", "click"},     {"waterFill", "fill"},      {"DoorActivate", "activate"},
        {"CoinInMachine", "coinIn"}, {"ticketSound", "ticket"},  {"BreakWoodSound", "breakWood"}};
    for (const auto& [field, clip] : sounds) p[field] = clip;
    return scene.dump();
}

// The use-target world, loaded and run for one frame with the target in sight.
struct UseWorld : ItemWorld {
    // The order matters: the probe type, assets and templates must be there before load() meets a
    // scene that uses them, and look() must come before the frame, or that frame would see the
    // object under its old tag and name.
    explicit UseWorld(const std::string& tag = "Untagged", const std::string& name = "Item")
        : ItemWorld(Reload{}) {
        w.engine.registry().add<TrainEscapeProbe>("TrainEscapeProbe");
        w.put("assets.json", kUseAssets);
        for (const Kind& k : kKinds)
            w.put(std::string("templates/") + k.kind + ".json", templateFile(k, {}).dump());
        w.load(useTargetScene());
        bind();
        look(tag, name);
        frame();
    }
    // This and the accessors below use the pointer directly, so the object and its component must
    // still be in the scene.
    engine::GameObject& controller() const { return *w.find("GameController"); }
    TrainEscapeProbe& escapes() const { return *controller().get<TrainEscapeProbe>(); }
    CheckExitDoors& exits() const { return *controller().get<CheckExitDoors>(); }
    FireplaceTimer& fire() const { return *controller().get<FireplaceTimer>(); }
    // The hand holds this kind, its model shown, as after a pick-up.
    void hold(const Kind& k) {
        (*hand).*k.held = true;
        // Flag and model are separate state, so both are set. A kind held before is not cleared.
        at(std::string("Hands/") + k.kind).setActive(true);
    }
    // Works for hidden objects as well: tests ask for activeSelf() before anything has shown the
    // target.
    engine::GameObject& target(const std::string& name) const { return at("Targets/" + name); }
    // The object in sight, whatever it is called now.
    bool itemPlaying(const char* clip) const { return item->get<engine::Animation>()->isPlaying(clip); }
    bool playing(const std::string& object, const char* clip) const {
        return at(object).get<engine::Animation>()->isPlaying(clip);
    }
};

// Returns the entry in kKinds itself, not a copy. An unknown name throws, so a mistyped item ends
// the test instead of leaving the hand empty.
inline const Kind& kind(const std::string& name) {
    for (const Kind& k : kKinds)
        if (name == k.kind) return k;
    throw std::runtime_error("no kind " + name);
}

}  // namespace items_test
