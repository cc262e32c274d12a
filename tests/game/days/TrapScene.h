/*
 * Scene text and a ready world for tests of the two traps. An Options value goes into trapScene,
 * which builds the objects as Json and returns them as text; TrapWorld stores the assets and the
 * marker template, loads that text, fills in the old woman's fields and runs half a second. A test
 * then moves bodies into the traps by name, runs time on, and reads the outcome from components,
 * object names, the sound trace and the log. The fields filled in by TrapWorld and the comparisons
 * in writesSeen form a pair and have to change together.
 */
#pragma once
// A floor for the traps: a bear trap dropped onto a "floor" tile and a freeze trap onto a "golv"
// tile, the player beside them with the controls a trap takes, the look at the trap with its
// removal button, the overlays on "GameController", and the old woman's blackboard switched off so
// that only the traps write it.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Json.h"
#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/days/BearTrap.h"
#include "game/days/PlayerFreeze.h"
#include "game/days/freezeTrap.h"
#include "game/days/playerCaught.h"
#include "game/days/playerInBeartrap.h"
#include "game/days/removeBeartrap.h"
#include "game/days/seeBearTrap.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/playerCrawl.h"
#include "support/Fixture.h"

namespace trap_test {

using engine::Json;
using engine::Vec3;

// The template's name, TempNavObjects, with "(Clone)" added. If the template in TrapWorld is
// renamed, both marker names have to follow.
inline constexpr const char* kMarker = "TempNavObjects(Clone)";
inline constexpr const char* kMarkerOld = "TempNavObjects(Clone)Old";
// Target for playerInto and stepIn. trapScene places the bear trap by its own numbers, (0,
// trapHeight, 0), so changing this constant does not move the trap; the freeze trap is placed from
// its constant.
inline constexpr Vec3 kBearTrapAt{0, 0.1f, 0};
inline constexpr Vec3 kFreezeTrapAt{10, 0.1f, 0};
// On the first floor, clear of both traps. The capsule is 2.55 high, so its lower end is 1.3 -
// 1.275 = 0.025 above the ground.
inline constexpr Vec3 kAway{3, 1.3f, 8};

// The keys are the names the scene text uses for clips, sounds and lamp textures, and sounds()
// looks plays up by the same names. BeartrapLive is given to the trap only in the nightmare scene.
inline constexpr const char* kAssets = R"({
  "clips": { "Beartrap": { "length": 0.3 }, "BeartrapLive": { "length": 1, "wrap": "loop" } },
  "sounds": { "snap": { "length": 0.5 }, "land": { "length": 0.5 }, "free": { "length": 0.5 },
              "freeze": { "length": 1 }, "ice": { "length": 0.5 } },
  "textures": { "lampRed": {}, "lampGreen": {} }
})";

struct Options {
    bool hexinaActive = true;
    bool crouchButtonActive = true;
    // Independent of withMarker: with both set, the scene starts with one marker under each name.
    bool withOldMarker = false;  // a left-over "Old" marker alone
    bool withMarker = false;     // a current marker
    bool nightmare = false;
    // Height of the trap's centre. Its solid box is 0.2 high, so 0.1 puts the underside exactly on
    // the ground at 0, and the look from height 0.15 meets the box between 0 and 0.2. A larger
    // value makes the trap fall first.
    float trapHeight = 0.1f;
};

inline Json vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

// Sizes are full edge lengths, not halves. The trigger key is written only when asked for, so a
// plain box is solid.
inline Json box(float x, float y, float z, bool trigger = false) {
    Json c = {{"type", "BoxCollider"}, {"size", vec(x, y, z)}};
    if (trigger) c["isTrigger"] = true;
    return c;
}

inline Json image(bool enabled = true, float alpha = 1.0f) {
    return {{"type", "Image"}, {"enabled", enabled}, {"color", Json::array({1, 1, 1, alpha})}};
}

// A list, not a Json: `{image()}` as a Json is the image itself to one compiler and an array of it
// to another.
inline Json uiElement(const std::string& name, const std::vector<Json>& extra = {}, bool active = true) {
    // The RectTransform comes first and the extra components follow in the order given.
    Json comps = Json::array({Json{{"type", "RectTransform"}, {"sizeDelta", Json::array({100, 100})}}});
    for (auto& c : extra) comps.push_back(c);
    return {{"name", name}, {"active", active}, {"components", comps}};
}

// Something that steps or falls into a trap: a body moved by the test.
inline Json mover(const std::string& name, const std::string& tag, Vec3 at) {
    // Kinematic, so gravity does not pull it away from where moveTo puts it, while its body can
    // still set off a trap's trigger.
    return {{"name", name},
            {"tag", tag},
            {"position", vec(at.x, at.y, at.z)},
            {"components", {box(0.2f, 0.2f, 0.2f), {{"type", "Rigidbody"}, {"isKinematic", true}}}}};
}

// References are written as text: "@" leads to an object by its path, "#" picks a component on it,
// and "$" names a template. Renaming or re-parenting an object here means changing the paths that
// lead to it, both in this text and in TrapWorld's lookups.
inline std::string trapScene(const Options& o) {
    Json objects = Json::array();
    // One metre thick and centred at -0.5, so the top is at height 0. It covers x from -6 to 6.
    objects.push_back({{"name", "Floor"},
                       {"tag", "floor"},
                       {"static", true},
                       {"position", vec(0, -0.5f, 0)},
                       {"components", {box(12, 1, 30)}}});
    // Covers x from 6 to 14, meeting the other floor at x = 6 without overlapping it, so the
    // freeze trap at x = 10 touches this tag alone.
    objects.push_back({{"name", "Golv"},
                       {"tag", "golv"},
                       {"static", true},
                       {"position", vec(10, -0.5f, 0)},
                       {"components", {box(8, 1, 30)}}});
    // Layer 2: no ray of the game sees the player's own capsule.
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"layer", 2},
                       {"position", vec(kAway.x, kAway.y, kAway.z)},
                       {"components",
                        {{{"type", "CharacterController"}, {"height", 2.55}, {"radius", 0.5}},
                         {{"type", "FPSControllerNEW"},
                          {"enabled", false},
                          {"joystick", "@Canvas/JoystickParent/Joystick#NewJoystickScript"}},
                         {{"type", "playerCaught"}}}}});
    objects.push_back({{"name", "Main Camera"},
                       {"components",
                        {{{"type", "AudioSource"}},
                         {{"type", "Animation"}},
                         {{"type", "Footsteps"}, {"headBob", "@Main Camera"}}}}});
    // The hunters' components are disabled rather than left out: their fields can still be written
    // and read while their own updates stay quiet. hexinaActive switches the parent, and so hides
    // both children at once.
    objects.push_back(
        {{"name", "HexinaParent"},
         {"active", o.hexinaActive},
         {"children",
          {{{"name", "Hexina"}, {"components", {{{"type", "EnemyAIHexina"}, {"enabled", false}}}}},
           {{"name", "HexinaEye"}, {"components", {{{"type", "EnemyEye"}, {"enabled", false}}}}}}}});

    Json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}};
    canvas["children"] = Json::array();
    Json joystick = {{"name", "JoystickParent"}};
    Json pad = uiElement("Joystick", {image(), {{"type", "NewJoystickScript"}}});
    pad["children"] = Json::array({uiElement("Knob", {image()})});
    joystick["children"] = Json::array({pad});
    canvas["children"].push_back(joystick);
    // The option hides the whole button object, which is why crawl() finds it with anyNamed
    // instead of by path.
    canvas["children"].push_back(uiElement(
        "PlayerHukarSigButton", {{{"type", "playerCrawl"}, {"enabled", false}}}, o.crouchButtonActive));
    // Only the picture starts disabled. The object stays active, so removal() can reach it by path
    // before the button has ever been shown.
    canvas["children"].push_back(uiElement(
        "RemoveButton",
        {image(false),
         {{"type", "removeBeartrap"}, {"removeBar", "@Canvas/RemoveBar#Image"}, {"rayHolder", "@SeeRay"}}}));
    canvas["children"].push_back(uiElement("RemoveBar", {image()}));
    // The three blood overlays start as inactive objects, the first opaque and the other two at
    // alpha 0. An overlay is visible only with its object on and its alpha above 0, so
    // playerInBeartrap is given both the object and the Image.
    canvas["children"].push_back(uiElement("BloodStuck", {image(true, 1)}, false));
    canvas["children"].push_back(uiElement("BloodHit", {image(true, 0)}, false));
    canvas["children"].push_back(uiElement("BloodBiten", {image(true, 0)}, false));
    canvas["children"].push_back(uiElement("FreezeScreen", {image(true, 0.5f)}));
    canvas["children"].push_back(uiElement("LockpickButton"));
    canvas["children"].push_back(uiElement("BedButtons"));
    objects.push_back(canvas);
    // Bare objects, present because PlayerFreeze refers to them.
    objects.push_back({{"name", "DoorRay"}});
    objects.push_back({{"name", "PickUpRay"}});
    objects.push_back(
        {{"name", "IceBreak"},
         {"components",
          {{{"type", "AudioSource"}}, {{"type", "deactivateIceBreakSound"}, {"iceBreak", "ice"}}}}});
    objects.push_back({{"name", "GameController"},
                       {"components",
                        {{{"type", "playerInBeartrap"},
                          {"bloodScreen", "@Canvas/BloodStuck#Image"},
                          {"bloodScreenHit", "@Canvas/BloodHit#Image"},
                          {"bloodScreenBiten", "@Canvas/BloodBiten#Image"},
                          {"bloodScreenTexture", "@Canvas/BloodStuck"},
                          {"bloodScreenHitTexture", "@Canvas/BloodHit"},
                          {"bloodScreenBitenTexture", "@Canvas/BloodBiten"},
                          {"lockpickButtonHolder", "@Canvas/LockpickButton"}},
                         {{"type", "PlayerFreeze"},
                          {"FreezeScreen", "@Canvas/FreezeScreen#Image"},
                          {"Hexina", "@HexinaParent"},
                          {"footstepScriptHolder", "@Main Camera"},
                          {"player", "@Player"},
                          {"HexinaEye", "@HexinaParent/HexinaEye"},
                          {"crawlButtonParent", "@Canvas/PlayerHukarSigButton"},
                          {"joystick", "@Canvas/JoystickParent"},
                          {"allBedButtons", "@Canvas/BedButtons"},
                          {"doorRay", "@DoorRay"},
                          {"pickUpRay", "@PickUpRay"},
                          {"iceBreakSoundHolder", "@IceBreak"}},
                         {{"type", "hexinaRestartReal"}, {"enabled", false}}}}});
    // The look at the bear trap, level with it from 3 m.
    objects.push_back({{"name", "SeeRay"},
                       {"position", vec(0, 0.15f, -3)},
                       {"components",
                        {{{"type", "AudioSource"}},
                         {{"type", "seeBearTrap"},
                          {"button", "@Canvas/RemoveButton#Image"},
                          {"removeBar", "@Canvas/RemoveBar#Image"},
                          {"SeeRay", "@SeeRay"},
                          {"player", "@Player"},
                          {"joystick", "@Canvas/JoystickParent"},
                          {"joystickReset", "@Canvas/JoystickParent/Joystick"},
                          {"crouchButton", "@Canvas/PlayerHukarSigButton"},
                          {"removeBeartrapSound", "free"}}}}});

    Json bear = {{"name", "BearTrap(Clone)"}, {"position", vec(0, o.trapHeight, 0)}};
    // Two boxes: the small solid one rests on the floor, and the larger trigger notices who steps
    // in. With the centre at 0.1 the solid top is at 0.2 and the trigger's top at 0.1 + 0.25 =
    // 0.35.
    bear["components"] = {
        {{"type", "Rigidbody"}},
        box(0.6f, 0.2f, 0.6f),
        box(0.8f, 0.5f, 0.8f, true),
        {{"type", "Animation"},
         {"clips", o.nightmare ? Json::array({"Beartrap", "BeartrapLive"}) : Json::array({"Beartrap"})},
         {"playAutomatically", false}},
        {{"type", "AudioSource"}},
        {{"type", "BearTrap"},
         {"spawnObject", "$TempNavObjects"},
         {"ObjectLjud", "snap"},
         {"BeartrapOnFloor", "land"}}};
    // Goes together with the second clip in the Animation above; both depend on the same option.
    if (o.nightmare) bear["components"].push_back({{"type", "organicBeartrap"}});
    objects.push_back(bear);

    // Has the same two boxes as the bear trap, so the offsets in playerInto and stepIn suit both
    // traps.
    objects.push_back(
        {{"name", "FreezeTrap"},
         {"tag", "freezetrap"},
         {"position", vec(kFreezeTrapAt.x, kFreezeTrapAt.y, kFreezeTrapAt.z)},
         {"components",
          {{{"type", "Rigidbody"}},
           box(0.6f, 0.2f, 0.6f),
           box(0.8f, 0.5f, 0.8f, true),
           {{"type", "Renderer"}},
           {{"type", "AudioSource"}},
           {{"type", "freezeTrap"},
            {"spawnObject", "$TempNavObjects"},
            {"steam", "@FreezeTrap/Steam"},
            {"red", "lampRed"},
            {"green", "lampGreen"},
            {"freezeSound", "freeze"}}}},
         {"children",
          {{{"name", "Steam"},
            {"components", {{{"type", "ParticleSystem"}, {"emission", {{"enabled", false}}}}}}}}}});

    // The movers wait at x = -4, two metres apart, touching neither a trap nor each other. They
    // differ by tag, except the stone, which is untagged and recognisable by its name.
    objects.push_back(mover("Teddy", "teddy", {-4, 0.3f, 4}));
    objects.push_back(mover("Matches", "matches", {-4, 0.3f, 6}));
    objects.push_back(mover("StoneShoot(Clone)", "Untagged", {-4, 0.3f, 8}));
    objects.push_back(mover("HexinaFoot", "hexina", {-4, 0.3f, 10}));
    objects.push_back(mover("Spider", "Spider", {-4, 0.3f, 12}));
    // Ready-made markers lie at (-3, 0, -3), away from both traps, so their position tells them
    // from one placed at a trap.
    if (o.withOldMarker) objects.push_back({{"name", kMarkerOld}, {"position", vec(-3, 0, -3)}});
    if (o.withMarker) objects.push_back({{"name", kMarker}, {"position", vec(-3, 0, -3)}});
    return Json{{"objects", objects}}.dump();
}

struct TrapWorld : fixture::World {
    explicit TrapWorld(const Options& o = {}) {
        // Assets and template go in before load, because the scene text refers to them by name.
        put("assets.json", kAssets);
        put("templates/TempNavObjects.json", R"({ "name": "TempNavObjects" })");
        load(trapScene(o));
        auto h = hexina();
        // Each field gets the opposite of what writesSeen counts as a write: hearing starts false
        // and shows once true, the timer starts at 5 and shows at exactly 0. They are set before
        // the settling run, so a write made during it shows as well.
        h->hexinaHearObject = false;
        h->startTimerSearch = true;
        h->HexinaSearching = true;
        h->resetSafeTimer = true;
        h->timerSearch = 5.0f;
        // The traps come to rest on their floors.
        runSeconds(0.5);
    }

    // Searches all objects by component instead of by path, so it also finds her when hexinaActive
    // is false. The constructor depends on this.
    engine::Ref<EnemyAIHexina> hexina() const {
        for (const auto& obj : engine.objects())
            if (auto c = obj->get<EnemyAIHexina>()) return c;
        return {};
    }
    engine::Ref<engine::GameObject> bearTrapObject() const { return find("BearTrap(Clone)"); }
    // Gives an empty reference once the trap object can no longer be found, so a test can check
    // that the trap is gone.
    engine::Ref<BearTrap> bearTrap() const {
        auto t = bearTrapObject();
        return t ? t->get<BearTrap>() : engine::Ref<BearTrap>{};
    }
    // This and the lookups by path below use the found object directly, so it has to exist and be
    // shown at the time of the call.
    engine::Ref<freezeTrap> freeze() const { return find("FreezeTrap")->get<freezeTrap>(); }
    engine::Ref<PlayerFreeze> playerFreeze() const { return find("GameController")->get<PlayerFreeze>(); }
    engine::Ref<playerInBeartrap> overlays() const { return find("GameController")->get<playerInBeartrap>(); }
    engine::Ref<FPSControllerNEW> controller() const { return find("Player")->get<FPSControllerNEW>(); }
    engine::Ref<playerCaught> watcher() const { return find("Player")->get<playerCaught>(); }
    engine::Ref<seeBearTrap> look() const { return find("SeeRay")->get<seeBearTrap>(); }
    engine::Ref<removeBeartrap> removal() const { return find("Canvas/RemoveButton")->get<removeBeartrap>(); }
    engine::Ref<engine::Image> bar() const { return find("Canvas/RemoveBar")->get<engine::Image>(); }
    // By name, shown or hidden (the lookups see only shown ones).
    engine::Ref<engine::GameObject> anyNamed(const std::string& name) const {
        // The list can still hold destroyed objects, so these are passed over; the first live
        // match wins.
        for (const auto& obj : engine.objects())
            if (obj->name == name && !obj->destroyed()) return engine::Ref<engine::GameObject>(obj.get());
        return {};
    }
    engine::Ref<NewJoystickScript> pad() const { return anyNamed("Joystick")->get<NewJoystickScript>(); }
    engine::Ref<playerCrawl> crawl() const { return anyNamed("PlayerHukarSigButton")->get<playerCrawl>(); }
    // A hidden element and a wrong path both give false, so a misspelt path looks like a hidden
    // element.
    bool shown(const std::string& path) const {
        auto o = find(path);
        return o && o->activeSelf();
    }

    // Moves every object of that name and does nothing if there is none. Run the world afterwards
    // so that physics can react to the new place.
    void moveTo(const std::string& name, Vec3 at) {
        for (const auto& obj : engine.objects())
            if (obj->name == name) obj->transform().setPosition(at);
    }
    // From a trap at 0.1 the player's centre comes to 1.4 and the capsule's lower end to 0.125,
    // inside the trigger that reaches up to 0.35.
    void playerInto(Vec3 trapAt) { moveTo("Player", trapAt + Vec3(0, 1.3f, 0)); }
    // A mover lands at 0.1 + 0.3 = 0.4 with its underside at 0.3: inside the trigger, whose top is
    // 0.35, but above the solid box, whose top is 0.2.
    void stepIn(const std::string& who, Vec3 trapAt) { moveTo(who, trapAt + Vec3(0, 0.3f, 0)); }

    // Compares whole names, so counting kMarker leaves out kMarkerOld although one begins with the
    // other.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.objects())
            if (o->name == name && !o->destroyed()) ++n;
        return n;
    }
    // The total since the world began, so compare before and after to judge a single step.
    int sounds(const std::string& clip) const {
        return static_cast<int>(engine.trace().of("sound", clip).size());
    }
    // Counts log lines, not occurrences, and matches lower-case "error" only.
    int errors() const {
        int n = 0;
        for (const auto& l : logs())
            if (l.find("error") != std::string::npos) ++n;
        return n;
    }
};

// Which of the five alert writes show on the prefilled blackboard.
struct Writes {
    // The order matters: writesSeen and the constants below fill these by position.
    bool hear, endSearch, stopLooking, rearmLatch, restartTimer;
    bool operator==(const Writes&) const = default;
};
// Sees a change from the prefilled value, not the act of writing: storing 5 in the timer again
// would go unnoticed.
inline Writes writesSeen(const EnemyAIHexina& h) {
    return {h.hexinaHearObject, !h.startTimerSearch, !h.HexinaSearching, !h.resetSafeTimer,
            h.timerSearch == 0.0f};
}
inline constexpr Writes kNoWrites{false, false, false, false, false};
// The bear trap's set: she hears, the search timer's run ends and the timer is back at 0, while
// HexinaSearching and resetSafeTimer keep their prefilled true.
inline constexpr Writes kSnapWrites{true, true, false, false, true};
// Differs from the snap in one place: HexinaSearching is cleared too.
inline constexpr Writes kFreezeWrites{true, true, true, false, true};

}  // namespace trap_test
