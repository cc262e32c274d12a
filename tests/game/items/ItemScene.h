/*
 * Builds the scene as JSON text and wraps the loaded world with the calls the tests need. The
 * tables of kinds, labels and hints drive both sides: itemScene makes one object per row and
 * writes the reference to it into the fields of the pick-up ray, the hand and the hub, so objects
 * and references come from the same strings. ItemWorld then puts the assets and templates, loads
 * the scene and binds references to the three components and the item. A test changes the item
 * with look or lookAway, runs frames, and reads the outcome from flags, shown objects and the
 * sound trace. SceneOptions must be settled before the world is built, since they are written into
 * the text.
 */
#pragma once
// A small world for the hand, the hub and the pick-up ray: the view looks along +z at one item
// ("Item", 2 ahead); every label, hint, control, hand model and template the three components
// know is in the scene, so that a test fails on what it checks rather than on a missing reference.
#include <array>
#include <string>
#include <vector>

#include "engine/content/Json.h"
#include "engine/core/Api.h"
#include "engine/math/Math.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/checkShotgun.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/items/InventorySystem.h"
#include "game/items/PedistalsController.h"
#include "game/items/PickUpSystem.h"
#include "game/items/disableText.h"
#include "support/Fixture.h"

namespace items_test {

using engine::Json;

// Hand kinds in field order: the kind, its pick-up tag, the pick-up system's model field, the hand flag.
struct Kind {
    // Names four things at once: the model under Hands, the template file, and the hand's fields
    // made by adding "Hand" behind or "new" in front. For gencable these are Hands/gencable,
    // templates/gencable.json, gencableHand and newgencable.
    const char* kind;
    // Kept apart from the kind because they can differ: the gencable template carries the tag
    // generatorcable.
    const char* tag;
    // Field names are matched by exact spelling, so the capitals count: the kind trainkey has its
    // model in the field trainKey.
    const char* model;
    // A pointer to member lets one loop read each kind's own flag, and a misspelt flag fails to
    // compile instead of failing in a test.
    bool InventorySystem::*held;
};
// The size is written out, so it must change with the rows. A row too many does not compile, but a
// row too few leaves a last entry of null pointers, which the loops below would turn into strings.
// The order here is also the order in which heldFlags and heldKinds list their results.
inline const std::array<Kind, 22> kKinds{
    {{"gatefuse", "gatefuse", "gatefuse", &InventorySystem::handgatefuse},
     {"shotgun", "shotgun", "shotgun", &InventorySystem::handshotgun},
     {"teddy", "teddy", "teddy", &InventorySystem::handteddy},
     {"matches", "matches", "matches", &InventorySystem::handmatches},
     {"firewood", "firewood", "firewood", &InventorySystem::handfirewood},
     {"bridgecrank", "bridgecrank", "bridgecrank", &InventorySystem::handbridgecrank},
     {"planka", "planka", "planka", &InventorySystem::handplanka},
     {"safekey", "safekey", "safekey", &InventorySystem::handsafekey},
     {"slingshot", "slingshot", "slingshot", &InventorySystem::handslingshot},
     {"vas", "vas", "vas", &InventorySystem::handvas},
     {"vas2", "vas2", "vas2", &InventorySystem::handvas2},
     {"shedkey", "shedkey", "shedkey", &InventorySystem::handshedkey},
     {"padlockkey", "padlockkey", "padlockkey", &InventorySystem::handpadlockkey},
     {"gencable", "generatorcable", "gencable", &InventorySystem::handgencable},
     {"coconut", "coconut", "coconut", &InventorySystem::handcoconut},
     {"weaponkey", "weaponkey", "weaponkey", &InventorySystem::handweaponkey},
     {"coin", "coin", "coin", &InventorySystem::handcoin},
     {"electricswitch", "electricswitch", "electricSwitch", &InventorySystem::handelectricswitch},
     {"trainkey", "trainkey", "trainKey", &InventorySystem::handtrainkey},
     {"accelerator", "accelerator", "accelerator", &InventorySystem::handaccelerator},
     {"dooractivator", "dooractivator", "doorActivator", &InventorySystem::handdooractivator},
     {"crowbar", "crowbar", "crowbar", &InventorySystem::handcrowbar}}};

// The pick-up system's labels; the hub's field of the same object where it has one.
struct Label {
    // Serves as the object's name under Canvas/Labels as well as the field name, which is why
    // labelShown takes this name and not the hub's.
    const char* pick;
    const char* hub;  // "" when the hub does not know it
};
// There is no row for vas2, while the lockpick, the stone, the ammo and the train ticket have
// labels without being hand kinds. A test that loops over kKinds therefore can't take for granted
// that a kind's name plus "Text" is a label.
inline const std::array<Label, 25> kLabels{{{"gatefuseText", "FuseText"},
                                            {"shotgunText", "ShotgunText"},
                                            {"teddyText", "TeddyText"},
                                            {"matchesText", "MatchesText"},
                                            {"firewoodText", "firewoodText"},
                                            {"bridgecrankText", "bridgecrankText"},
                                            {"lockpickText", ""},
                                            {"plankaText", "plankaText"},
                                            {"safekeyText", "safekeyText"},
                                            {"slingshotText", "slingshotText"},
                                            {"stoneText", "stoneText"},
                                            {"ammoText", "ammoText"},
                                            {"vasText", "vasText"},
                                            {"shedkeyText", "shedkeyText"},
                                            {"padlockkeyText", "padlockkeyText"},
                                            {"gencableText", "gencableText"},
                                            {"coconutText", "coconutText"},
                                            {"weaponkeyText", "weaponkeyText"},
                                            {"coinText", "coinText"},
                                            {"electricswitchText", "electricswitchText"},
                                            {"trainkeyText", "trainKeyText"},
                                            {"acceleratorText", "acceleratorText"},
                                            {"dooractivatorText", "doorActivatorText"},
                                            {"trainTicketText", ""},
                                            {"crowbarText", "crowbarText"}}};

// Hint objects by the hub's field; the pick-up system's field where it has one.
struct Hint {
    // Also the object's name under Canvas/Hints. It must not be empty, since the object and its
    // path are made from it.
    const char* hub;
    const char* pick;  // "" when the pick-up system does not know it
};
// Some pairs differ only in a capital: the hub's needShedKeyText is the pick-up system's
// NeedShedKeyText. Both fields point to the one object, which bears the hub's spelling.
inline const std::array<Hint, 34> kHints{{{"nothingToUnlockText", ""},
                                          {"NeedBridgeCrankText", "NeedBridgeCrankText"},
                                          {"ItNotWorkText", "ItNotWorkText"},
                                          {"NeedFuseText", "NeedFuseText"},
                                          {"NeedFirewoodText", "NeedFirewoodText"},
                                          {"NeedMatchesText", "NeedMatchesText"},
                                          {"NeedSafekeyText", "NeedSafekeyText"},
                                          {"CantCarryMoreText", "CantCarryMoreText"},
                                          {"shotgunLoadedText", "shotgunLoadedText"},
                                          {"needShotgunText", "needShotgunText"},
                                          {"needShedKeyText", "NeedShedKeyText"},
                                          {"needPadlockKeyText", "NeedPadlockKeyText"},
                                          {"someKindOfPedestal", "someKindOfPedestal"},
                                          {"needsToBeHeavier", "needsToBeHeavier"},
                                          {"somethingMissingHere", "somethingMissingHere"},
                                          {"gencableInPlaceGlow", ""},
                                          {"cantStartGenYet", ""},
                                          {"YouCanCutThingsText", "YouCanCutThingsText"},
                                          {"barrelFullWaterText", "barrelFullWaterText"},
                                          {"VaseFullWaterText", "VaseFullWaterText"},
                                          {"NoElectricityText", ""},
                                          {"DisgustingWaterText", "DisgustingWaterText"},
                                          {"OldCribText", "OldCribText"},
                                          {"NeedWeaponKeyText", "NeedWeaponKeyText"},
                                          {"firewoodInPlaceGlow", ""},
                                          {"someKindOfSensorText", "someKindOfSensorText"},
                                          {"NeedAcoinText", "NeedAcoinText"},
                                          {"needTrainKeyText", "needTrainKeyText"},
                                          {"needAcceleratorText", "needAcceleratorText"},
                                          {"TrainNoPowerText", "TrainNoPowerText"},
                                          {"NeedCloseDoorsText", "NeedCloseDoorsText"},
                                          {"MaybeBrakeGlassText", ""},
                                          {"somethingBlockinDoorText", ""},
                                          {"NeedCrowbarText", "NeedCrowbarText"}}};

// Each sound and clip that the scene mentions by name is declared here: a new one used in
// itemScene needs an entry as well. The lengths are in seconds.
inline constexpr const char* kAssets = R"({
  "sounds": { "pickUp": {"length": 0.4}, "pickUpTeddy": {"length": 0.6}, "ammoIn": {"length": 0.4},
              "pickUpCoin": {"length": 0.3}, "pickUpCrowbar": {"length": 0.5}, "slingLoad": {"length": 0.6},
              "growl": {"length": 3.0} },
  "clips": { "slingshotReload": {"length": 0.5} }
})";

// What a test may vary before the scene is written. The defaults give a drop point 3 to the side
// of the view's line, templates with bodies and a drop without force.
struct SceneOptions {
    // With x at 3 an object dropped here is clear of the view's line, which runs along x 0, so it
    // does not come between the view and the item.
    engine::Vec3 dropPoint{3, 1, 0};
    engine::Vec3 dropPointRotation{0, 0, 0};  // Euler degrees
    // When false the templates keep their collider but have no Rigidbody, for tests of a drop
    // where there is no body to push.
    bool templatesHaveBodies = true;
    // Passed straight to the hand's field of the same name. At 0 a dropped object gets no push, so
    // its place can be compared with the drop point.
    float dropForce = 0;
};

// The path starts at a root object and goes down by slashes, as in @Canvas/Labels/coinText, so
// moving an object in the tree means changing the paths built from it.
inline std::string objectRef(const std::string& path) {
    return "@" + path;
}
// Labels, hints, controls and hand models start hidden through this, so whatever a test later
// finds shown was switched on while the world ran.
inline Json inactive(const std::string& name, Json components = Json::array()) {
    return {{"name", name}, {"active", false}, {"components", std::move(components)}};
}

// Written per kind from the same row as the hand model, so a dropped object has the tag by which
// it can be picked up again.
inline Json templateFile(const Kind& k, const SceneOptions& o) {
    Json components = Json::array({{{"type", "BoxCollider"}, {"size", {0.3, 0.3, 0.3}}}});
    // Gravity is off, so a dropped body moves only by what the drop gives it and does not sink, as
    // the scene has no floor.
    if (o.templatesHaveBodies) components.push_back({{"type", "Rigidbody"}, {"useGravity", false}});
    return {{"name", k.kind}, {"tag", k.tag}, {"components", components}};
}

// Works in three steps: it starts the three components with their fixed references, lets the loops
// over the tables add the rest while collecting the matching objects, and then places everything
// in the tree. The components are copied into the GameController and PickUpHolder entries, so a
// field set after those entries are made would not reach the scene.
inline std::string itemScene(const SceneOptions& o) {
    Json labels = Json::array(), hints = Json::array(), hands = Json::array();
    // The fixed part of the pick-up system. Its sounds are given by the names declared in kAssets,
    // its objects by @ paths.
    Json pick = {{"type", "PickUpSystem"},
                 {"gameController", "@GameController"},
                 {"player", "@Player"},
                 {"hexina", "@HexinaParent/Hexina"},
                 {"granpa", "@GranpaParent/Granpa"},
                 {"SeeRay", "@View"},
                 {"LockpickHolder", "@LockpickHolder"},
                 {"ticketRoomDoor", "@TicketRoomDoor"},
                 {"navCarve", "@NavCarve"},
                 {"plockaUppObject", "pickUp"},
                 {"pickUpTeddy", "pickUpTeddy"},
                 {"ammoSound", "ammoIn"},
                 {"pickUpCoin", "pickUpCoin"},
                 {"plockaUppCrowbar", "pickUpCrowbar"}};
    Json hand = {{"type", "InventorySystem"},        {"gameController", "@GameController"},
                 {"hexina", "@HexinaParent/Hexina"}, {"granpa", "@GranpaParent/Granpa"},
                 {"dropPoint", "@DropPoint"},        {"dropForce", o.dropForce}};
    // The three messages here are known to the hub alone and are no rows of kHints, so they are
    // written out both here and under Canvas/Messages.
    Json hub = {{"type", "disableText"},
                {"monsterSound", "@MonsterSound"},
                {"somethingInsideCoconut", "@Canvas/Messages/somethingInsideCoconut"},
                {"DuskmaidGoneText", "@Canvas/Messages/DuskmaidGoneText"},
                {"itsTooDangerous", "@Canvas/Messages/itsTooDangerous"}};
    // These hang directly under Canvas, so a test asks for them as shown("Canvas/mittenRing").
    const char* controls[] = {"pickUpButton",    "dropObjectButton", "mittenRing", "shotgunButton",
                              "slingshotButton", "lockpickImage",    "ticketPick", "shootButton"};
    Json controlObjects = Json::array();
    for (const char* c : controls) {
        controlObjects.push_back(inactive(c));
        // The shoot button belongs to CheckSlingshot, which gets its reference in the
        // GameController entry below. The pick-up system is not given one.
        if (std::string(c) != "shootButton") pick[c] = objectRef(std::string("Canvas/") + c);
    }
    // The hand shares these five objects with the pick-up system: a button that one switches is
    // the same button the other sees.
    for (const char* c :
         {"pickUpButton", "dropObjectButton", "mittenRing", "shotgunButton", "slingshotButton"})
        hand[c] = objectRef(std::string("Canvas/") + c);
    for (const Label& l : kLabels) {
        labels.push_back(inactive(l.pick));
        pick[l.pick] = objectRef(std::string("Canvas/Labels/") + l.pick);
        // An empty name means that the hub has no such field. Testing the first character is
        // enough, but it needs a real string, so a row must hold "" and never a null pointer.
        if (*l.hub) hub[l.hub] = pick[l.pick];
    }
    for (const Hint& h : kHints) {
        hints.push_back(inactive(h.hub));
        hub[h.hub] = objectRef(std::string("Canvas/Hints/") + h.hub);
        // Copies the hub's reference rather than building a path from the pick-up name, which may
        // be spelt differently and would then lead to no object.
        if (*h.pick) pick[h.pick] = hub[h.hub];
    }
    for (const Kind& k : kKinds) {
        Json components = Json::array();
        // Only this model needs an Animation, because CheckSlingshot's slingshotAnim refers to it.
        // It does not play by itself, so a playing clip is one that a script started.
        if (std::string(k.kind) == "slingshot")
            components.push_back({{"type", "Animation"},
                                  {"playAutomatically", false},
                                  {"clips", Json::array({"slingshotReload"})}});
        hands.push_back(inactive(k.kind, components));
        pick[k.model] = objectRef(std::string("Hands/") + k.kind);
        // Both components switch the same model. For trainkey, trainKey in the pick-up system and
        // trainkeyHand in the hand both hold @Hands/trainkey.
        hand[std::string(k.kind) + "Hand"] = pick[k.model];
        // The $ marks a template instead of an object in the scene: $coin goes with
        // templates/coin.json, which ItemWorld puts before loading.
        hand[std::string("new") + k.kind] = std::string("$") + k.kind;
    }
    hand["plankaInPlace"] = "@PlankaInPlace";
    hand["safeDoor"] = "@SafeDoor";

    Json objects = Json::array();
    // One object carries the hand, the hub and the stock scripts, so every @GameController
    // reference and all the find calls in ItemWorld end here. The hand and the hub must be
    // complete by now.
    objects.push_back({{"name", "GameController"},
                       {"components",
                        {hand,
                         hub,
                         // Only their stocks take part here: their own frames stay off.
                         {{"type", "checkShotgun"}, {"enabled", false}},
                         {{"type", "CheckSlingshot"},
                          {"enabled", false},
                          {"GameController", "@GameController"},
                          {"soundHolder", "@SoundHolder"},
                          {"shootButton", "@Canvas/shootButton"},
                          {"slingshotAnim", "@Hands/slingshot"}},
                         {{"type", "PedistalsController"},
                          {"pedistal1", "@Pedestals/Pedistal1"},
                          {"pedistal2", "@Pedestals/Pedistal2"},
                          {"snurrSkiva", "@Pedestals/Snurrskiva"},
                          {"ped1_Sound", "@Pedestals/Ped1Sound"},
                          {"ped2_Sound", "@Pedestals/Ped2Sound"},
                          {"snurrskiva_Sound", "@Pedestals/SnurrskivaSound"}},
                         {{"type", "CheckExitDoors"}},
                         {{"type", "granpaRestartReal"}, {"gameController", "@GameController"}}}}});
    // Far behind the item and without colliders, so the pedestals can't stop the pick-up ray. The
    // children's positions count from the parent: Pedistal1 stands at z 46.308773 in the world.
    objects.push_back({{"name", "Pedestals"},
                       {"position", {0, 0, 40}},
                       {"children",
                        {{{"name", "Pedistal1"}, {"position", {4.212574, -1.4, 6.308773}}},
                         {{"name", "Pedistal2"}, {"position", {3.416454, -1.4, 6.308773}}},
                         {{"name", "Snurrskiva"}, {"rotation", {0, 0, 2}}},
                         inactive("Ped1Sound"),
                         inactive("Ped2Sound"),
                         inactive("SnurrskivaSound")}}});
    // The source sits on the same object as the pick-up system and stays quiet at the start, so
    // the trace is not filled before a pick-up.
    objects.push_back({{"name", "PickUpHolder"},
                       {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}, pick}}});
    objects.push_back({{"name", "View"}, {"position", {0, 1, 0}}});
    // The box is 0.5 wide and centred on the view's height and line, so its near face is at z
    // 1.75. It starts without a tag of its own: look gives it one.
    objects.push_back({{"name", "Item"},
                       {"position", {0, 1, 2}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {0.5, 0.5, 0.5}}}}}});
    objects.push_back({{"name", "DropPoint"},
                       {"position", {o.dropPoint.x, o.dropPoint.y, o.dropPoint.z}},
                       {"rotation", {o.dropPointRotation.x, o.dropPointRotation.y, o.dropPointRotation.z}}});
    // Stands 30 behind the view and out of the way. Its controller is switched off, so no frame of
    // its own moves it.
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"position", {0, 0, -30}},
                       {"components", {{{"type", "FPSControllerNEW"}, {"enabled", false}}}}});
    // Both hunters are there to be referred to and to have their fields read or set. They are
    // switched off so that they don't start to act in an item test.
    objects.push_back(
        {{"name", "HexinaParent"},
         {"children",
          {{{"name", "Hexina"}, {"components", {{{"type", "EnemyAIHexina"}, {"enabled", false}}}}}}}});
    objects.push_back(
        {{"name", "GranpaParent"},
         {"children",
          {{{"name", "Granpa"}, {"components", {{{"type", "EnemyAIGrandpa"}, {"enabled", false}}}}}}}});
    // Only its lockpick flag is read here.
    objects.push_back(
        {{"name", "LockpickHolder"}, {"components", {{{"type", "LockpickDoor"}, {"enabled", false}}}}});
    objects.push_back({{"name", "SoundHolder"},
                       {"components", {{{"type", "soundEffects"}, {"loadslingshot", "slingLoad"}}}}});
    objects.push_back({{"name", "TicketRoomDoor"}, {"tag", "Untagged"}});
    objects.push_back({{"name", "NavCarve"}});
    objects.push_back({{"name", "PlankaInPlace"}});
    objects.push_back({{"name", "SafeDoor"}});
    // Starts inactive, so the looping growl is not heard until something switches the object on.
    objects.push_back(
        inactive("MonsterSound", {{{"type", "AudioSource"}, {"clip", "growl"}, {"loop", true}}}));
    objects.push_back({{"name", "Hands"}, {"children", hands}});
    // Here the tree takes the shape that the paths above rely on: controls right under Canvas,
    // labels, hints and messages one level further down. The parents stay active, so showing a
    // child is enough to make it visible.
    Json canvasChildren = controlObjects;
    canvasChildren.push_back({{"name", "Labels"}, {"children", labels}});
    canvasChildren.push_back({{"name", "Hints"}, {"children", hints}});
    canvasChildren.push_back(
        {{"name", "Messages"},
         {"children",
          {inactive("somethingInsideCoconut"), inactive("DuskmaidGoneText"), inactive("itsTooDangerous")}}});
    objects.push_back(
        {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", canvasChildren}});
    return Json{{"objects", objects}}.dump();
}

// The world, loaded and run for one frame with the item out of sight.
struct ItemWorld {
    // Declared first and so destroyed last: the references below are gone before the engine that
    // owns their objects.
    fixture::World w;
    engine::Ref<PickUpSystem> pick;
    engine::Ref<InventorySystem> hand;
    engine::Ref<disableText> hub;
    // Kept as a reference because look can rename the object, after which a search for "Item"
    // would no longer find it.
    engine::Ref<engine::GameObject> item;

    explicit ItemWorld(const SceneOptions& o = {}) {
        // Assets and templates go in before the scene is loaded, since the scene refers to them by
        // name.
        w.put("assets.json", kAssets);
        for (const Kind& k : kKinds)
            w.put(std::string("templates/") + k.kind + ".json", templateFile(k, o).dump());
        w.load(itemScene(o));
        bind();
    }
    // For a world that loads a scene of its own and then binds.
    struct Reload {};
    // Leaves the four references empty. The test has to fill and load w itself and call bind
    // before it uses any other helper here.
    explicit ItemWorld(Reload) {}
    void bind() {
        // Relies on the names PickUpHolder, GameController and Item, so a scene of the test's own
        // must use them too, and bind must run before look renames the item.
        pick = w.find("PickUpHolder")->get<PickUpSystem>();
        hand = w.find("GameController")->get<InventorySystem>();
        hub = w.find("GameController")->get<disableText>();
        item = w.find("Item");
    }

    // Any object by its full path, shown or not.
    engine::GameObject& at(const std::string& path) const {
        // Splits at the first slash only. "Canvas/Labels/coinText" becomes the root Canvas and the
        // rest Labels/coinText, which is searched from the root's transform, where inactive
        // children are found too. The root itself must be active, as w.find passes over inactive
        // objects. A child that does not exist throws, so a misspelt path ends the test instead of
        // reading as hidden.
        const auto slash = path.find('/');
        auto root = w.find(path.substr(0, slash));
        if (slash == std::string::npos) return *root;
        engine::Transform* t = root->transform().find(path.substr(slash + 1));
        if (!t) throw std::runtime_error("no object " + path);
        return t->gameObject();
    }
    // Asks for the whole chain: an object that is switched on under an inactive parent counts as
    // not shown.
    bool shown(const std::string& path) const { return at(path).activeInHierarchy(); }
    bool labelShown(const std::string& pickField) const { return shown("Canvas/Labels/" + pickField); }
    // Takes the hub's spelling even when the pick-up system showed the hint: needShedKeyText, not
    // NeedShedKeyText.
    bool hintShown(const std::string& hubField) const { return shown("Canvas/Hints/" + hubField); }

    // The item in sight with this tag, or by this name.
    void look(const std::string& tag, const std::string& name = "Item") {
        // Changes only what the item is, not where it is, and runs no frame. After lookAway the
        // item stays away, and the scripts notice a new tag in the next frame.
        item->tag = tag;
        item->name = name;
    }
    // The item stays on the view's line but is 20 ahead instead of 2, so it is out of sight by
    // distance and not by angle.
    void lookAway() { item->transform().setPosition({0, 1, 20}); }
    void frame(int n = 1) { w.runFrames(n); }
    void pressAndFrame() {
        // Set before the frame so that the pick-up system finds the press in that very frame. The
        // tag given by look must be in place by then.
        pick->pickUp = true;
        frame();
    }
    // Counts every play of the clip that the trace holds, not just those of the last frame. To
    // check one action, compare the counts before and after it.
    size_t sounds(const std::string& clip) const { return w.engine.trace().of("sound", clip).size(); }
    // The kinds whose hand flag is set.
    std::vector<std::string> heldFlags() const {
        // Returns a list, not one kind, so two flags set at once show up as two entries and an
        // empty hand as an empty list.
        std::vector<std::string> out;
        for (const Kind& k : kKinds)
            if ((*hand).*k.held) out.push_back(k.kind);
        return out;
    }
    // The kinds whose hand model is shown.
    std::vector<std::string> heldKinds() const {
        // Reads each model's own switch and not the flags. The two are separate state, so a test
        // compares this list with heldFlags to see that model and flag agree.
        std::vector<std::string> out;
        for (const Kind& k : kKinds)
            if (at(std::string("Hands/") + k.kind).activeSelf()) out.push_back(k.kind);
        return out;
    }
    // A child object, so it is reached by path. The script is switched off but its fields can
    // still be read and set.
    EnemyAIHexina& hexina() const { return *at("HexinaParent/Hexina").get<EnemyAIHexina>(); }
    EnemyAIGrandpa& granpa() const { return *at("GranpaParent/Granpa").get<EnemyAIGrandpa>(); }
    // Switched off in the scene as well, so its stock changes only when the test or another script
    // changes it.
    CheckSlingshot& slingshot() const { return *w.find("GameController")->get<CheckSlingshot>(); }
    checkShotgun& shotgun() const { return *w.find("GameController")->get<checkShotgun>(); }
    PedistalsController& pedestals() const { return *w.find("GameController")->get<PedistalsController>(); }
};

}  // namespace items_test
