// Hiding places: the four beds' hide buttons and triggers, the views under the beds, the hiding
// volumes, the coffins and the dark zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Json.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/house/sprayPepper.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/player/BedButton.h"
#include "game/player/BedView.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/CoffinButton.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/NewJoystickScript.h"
#include "support/Fixture.h"

namespace {

using engine::Json;
using engine::Vec3;
using Obj = engine::Ref<engine::GameObject>;

constexpr const char* kHidingPlacesAssets = R"({ "sprites": { "hide": {}, "unhide": {} },
  "sounds": { "in": { "length": 1 }, "out": { "length": 1 } } })";

// Keys in `extra` win over the ones set here. A bare name is enough for objects that are only
// switched on and off.
Json plain(const std::string& name, Json extra = Json::object()) {
    Json o{{"name", name}};
    o.update(extra);
    return o;
}

// The box is centred on `at` and reaches 1 unit each way, so with y = 1 it stands on the floor.
// `components` is taken by value, which lets the collider be appended without changing the
// caller's list.
Json trigger(const std::string& name, const Vec3& at, Json components) {
    components.push_back({{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {2, 2, 2}}});
    return {{"name", name}, {"position", {at.x, at.y, at.z}}, {"components", components}};
}

// The actors every hiding place talks to; `more` are the scene's own.
std::string scene(Json more) {
    Json objects = Json::array();
    objects.push_back({{"name", "Floor"},
                       {"static", true},
                       {"position", {0, -0.5, 0}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {200, 1, 200}}}}}});
    // The player starts at z = 60, far from the zones the tests build. Tests send him back there
    // to leave a zone, and the 200-wide floor still carries him at that distance.
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"position", {0, 1.2, 60}},
                       {"components",
                        {{{"type", "CharacterController"}, {"height", 2}, {"radius", 0.4}},
                         {{"type", "FPSControllerNEW"}, {"enabled", false}}}}});
    // The hunters' scripts are disabled so that their own logic does not run; their flags can
    // still be read and written, and that is how the tests see what a hiding place told them.
    objects.push_back(plain("Hexina", {{"components", {{{"type", "EnemyAIHexina"}, {"enabled", false}}}}}));
    objects.push_back(plain("Granpa", {{"components", {{{"type", "EnemyAIGrandpa"}, {"enabled", false}}}}}));
    objects.push_back(plain("Ghost", {{"components", {{{"type", "EnemyAIDuskmaid"}}}}}));
    objects.push_back(plain("HexinaEye", {{"components", {{{"type", "EnemyEye"}, {"enabled", false}}}}}));
    objects.push_back(plain("GranpaEye", {{"components", {{{"type", "EnemyEyeGranpa"}}}}}));
    objects.push_back(
        plain("Sounds", {{"components", {{{"type", "soundEffects"}, {"bedNer", "in"}, {"bedUpp", "out"}}}}}));
    Json canvas{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", Json::array()}};
    canvas["children"].push_back(Json::parse(R"({ "name": "Joystick", "components": [
        { "type": "RectTransform", "sizeDelta": [200, 200] }, { "type": "Image" },
        { "type": "NewJoystickScript", "offset": 4 } ],
      "children": [ { "name": "Knob", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] })"));
    for (const char* c :
         {"Crouch", "Drop", "Shoot", "Gun", "Throw", "Spray", "Option", "PickUp", "OpenDoor", "Ring"})
        canvas["children"].push_back(plain(c));
    for (const auto& o : more) {
        // The "canvas" key is a marker for this builder only: it puts the object under Canvas, so
        // that its path becomes "Canvas/Bed1", and it is taken off the copy before the scene text
        // is made.
        if (o.value("canvas", false)) {
            Json copy = o;
            copy.erase("canvas");
            canvas["children"].push_back(copy);
        } else {
            objects.push_back(o);
        }
    }
    // Canvas goes in last, once it has collected its children. Objects listed earlier already
    // refer to "@Canvas/...", so the loader has to resolve such references after it has created
    // the objects.
    objects.push_back(canvas);
    return Json{{"objects", objects}}.dump();
}

// A loaded scene with handles to its main objects, so that a test can still reach what a hiding
// place has switched off. The order in the constructor matters: assets, scene, handles, then the
// views off, and only then the first frames.
struct HideWorld : fixture::World {
    explicit HideWorld(const Json& more) {
        put("assets.json", kHidingPlacesAssets);
        load(scene(more));
        // Lookups see only active objects; what a hiding place switches off is kept from here.
        for (const char* name : {"Player",        "Hexina",        "Granpa",          "Ghost",
                                 "HexinaEye",     "GranpaEye",     "Canvas/Joystick", "Canvas/Crouch",
                                 "Canvas/Drop",   "Canvas/Shoot",  "Canvas/Gun",      "Canvas/Throw",
                                 "Canvas/Spray",  "Canvas/Option", "Canvas/PickUp",   "Canvas/OpenDoor",
                                 "Canvas/Ring",   "Canvas/Bed1",   "Canvas/Bed2",     "Canvas/Bed3",
                                 "Canvas/Bed4",   "UnderBed1",     "UnderBed2",       "UnderBed3",
                                 "UnderBed4",     "UnderBed1/Cam", "UnderBed2/Cam",   "UnderBed3/Cam",
                                 "UnderBed4/Cam", "InCoffin",      "InCoffin/Cam",    "Lid",
                                 "SpraySound",    "SprayCloud",    "SprayButton",     "Canvas/CoffinButton",
                                 "View",          "BedCam2"})
            if (auto o = find(name)) kept[name] = o;
        // The views start switched off, as nobody is hiding yet. This has to follow the lookups
        // above, which would otherwise miss them, and the prefix also matches the beds' Cam
        // children.
        for (auto& [name, o] : kept)
            if (name.starts_with("UnderBed") || name == "InCoffin") o->setActive(false);
        runFrames(2, 0.02f);
    }
    std::map<std::string, Obj> kept;
    // Kept handles come first because they work for inactive objects too. Other names fall back to
    // find, which gives nothing for an object that is missing or switched off.
    Obj at(const std::string& name) {
        auto it = kept.find(name);
        return it != kept.end() ? it->second : find(name);
    }
    EnemyAIHexina& her() { return *at("Hexina")->get<EnemyAIHexina>(); }
    EnemyAIGrandpa& him() { return *at("Granpa")->get<EnemyAIGrandpa>(); }
    FPSControllerNEW& controller() { return *at("Player")->get<FPSControllerNEW>(); }
    // Teleports instead of walking, so zones between the two points are not entered. The two
    // frames give the triggers time to notice the change; without them the flags would still be
    // the old ones.
    void walkTo(const Vec3& to) {
        at("Player")->transform().setPosition(to);
        runFrames(2, 0.02f);
    }
    // Runs the click listeners directly, with no pointer or hit test, and runs no frame. What a
    // test checks right after it is therefore the work of the click alone.
    void press(const std::string& path) { at(path)->get<engine::Button>()->onClick.invoke(); }
};

// ---- beds ----------------------------------------------------------------------------------

Json bedButtonObject(const std::string& type, int n) {
    const std::string self = "@Canvas/Bed" + std::to_string(n);
    Json c{{"type", type},
           {"player", "@Player"},
           {"hexina", "@Hexina"},
           {"granpa", "@Granpa"},
           {"underBed", "@UnderBed" + std::to_string(n)},
           {"underBedCam", "@UnderBed" + std::to_string(n) + "/Cam"},
           {"playerPosition", "@Exit" + std::to_string(n)},
           {"joystick", "@Canvas/Joystick"},
           {"joystickScript", "@Canvas/Joystick"},
           {"crouchButton", "@Canvas/Crouch"},
           {"soundHolder", "@Sounds"},
           {"dropButtonHolder", "@Canvas/Drop"},
           {"shootButtonHolder", "@Canvas/Shoot"},
           {"pickupButton", "@Canvas/PickUp"},
           {"openDoorButton", "@Canvas/OpenDoor"},
           {"mittenRing", "@Canvas/Ring"},
           {"hideTexture", "hide"},
           {"UnhideTexture", "unhide"},
           {"button", self + "#Image"},
           {"btn1", self + "#Button"}};
    // Bed 4 is wired differently: it gets the gun and throw holders but neither the ghost nor the
    // option button. Its row in the test's table follows from this, with Gun and Throw among the
    // hidden controls and no Option.
    if (n == 4) {
        c["shootGunButtonHolder"] = "@Canvas/Gun";
        c["throwButtonHolder"] = "@Canvas/Throw";
    } else {
        c["duskmaid"] = "@Ghost";
        c["optionButton"] = "@Canvas/Option";
    }
    // The script must stay third in this list. Tests that leave a field unset erase it through
    // components[2].
    return {{"name", "Bed" + std::to_string(n)},
            {"canvas", true},
            {"components", {{{"type", "Image"}}, {{"type", "Button"}}, c}}};
}

Json beds() {
    Json more = Json::array();
    const char* types[] = {"bedButton", "bedButton2", "bedButton3", "bedButton4"};
    for (int n = 1; n <= 4; ++n) {
        // Bed 1's button has to be the first entry of the list, because tests reach it as more[0].
        more.push_back(bedButtonObject(types[n - 1], n));
        more.push_back({{"name", "UnderBed" + std::to_string(n)}, {"children", {{{"name", "Cam"}}}}});
        // Each exit has its own x, 10 for bed 1 up to 40 for bed 4, so coming out at another bed's
        // exit would show. No rotation is given, so the 90 degrees expected after bed 4 cannot
        // come from the exit point.
        more.push_back({{"name", "Exit" + std::to_string(n)}, {"position", {10.0 * n, 1.2, -10}}});
    }
    more.push_back(trigger("BedZone", {0, 1, 20},
                           {{{"type", "bedTrigger"},
                             {"button", "@Canvas/Bed1"},
                             {"hexina", "@Hexina"},
                             {"granpa", "@Granpa"}}}));
    return more;
}

// What one bed is expected to do. HunterBlackboard_flag covers both hunters' flags and the ghost's
// duskmaidPassive; of exitYawPitchRoll only y is compared, the turn about the vertical axis;
// standsUp means that leaving sets the controller's timeInAir back to 0.
struct BedCase {
    int bed;
    bool HunterBlackboard_flag;  // the hunters are told
    Vec3 exitYawPitchRoll;
    bool standsUp;
    std::vector<const char*> hidden, keptHidden;  // off on hiding; still off after leaving
};

TEST(BedButtons, MembersHideAndLeave) {
    const BedCase cases[] = {
        {1,
         true,
         {0, 0, 0},
         true,
         {"Joystick", "Crouch", "Shoot", "Option", "Drop", "PickUp", "OpenDoor", "Ring"},
         {"PickUp", "OpenDoor", "Ring"}},
        {2, true, {0, 0, 0}, true, {"Joystick", "Option"}, {"Ring"}},
        {3, true, {0, 0, 0}, true, {"Joystick", "Option"}, {"PickUp"}},
        {4,
         false,
         {0, 90, 0},
         false,
         {"Joystick", "Crouch", "Drop", "Shoot", "Gun", "Throw", "PickUp", "OpenDoor", "Ring"},
         {"PickUp", "OpenDoor", "Ring"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("bed " + std::to_string(c.bed));
        // A new world for each bed, so flags and hidden controls of one row cannot leak into the
        // next.
        HideWorld w(beds());
        const std::string path = "Canvas/Bed" + std::to_string(c.bed);
        auto image = w.at(path)->get<engine::Image>();
        EXPECT_EQ(image->sprite.name, "hide");
        // Both near flags start true so that a clear can be seen. Beds 1 to 3 must drop them on
        // hiding, and bed 4 must leave them alone.
        w.her().playerNearHexina = w.him().playerNearHexina = true;

        w.press(path);
        EXPECT_FALSE(w.at("Player")->activeSelf());
        EXPECT_TRUE(w.at("UnderBed" + std::to_string(c.bed))->activeSelf());
        EXPECT_EQ(image->sprite.name, "unhide");
        const auto cam = w.at("UnderBed" + std::to_string(c.bed) + "/Cam");
        EXPECT_NEAR(engine::math::eulerAngles(cam->transform().localRotation()).y, 90.0f, 1e-3f);
        for (const char* control : c.hidden)
            EXPECT_FALSE(w.at(std::string("Canvas/") + control)->activeSelf()) << control;
        // Only the flag of the bed in use may be set. For bed 2 that is own[1], with the other two
        // false; for bed 4 all three stay false.
        bool* own[] = {&w.her().hidingUnderBed1, &w.her().hidingUnderBed2, &w.her().hidingUnderBed3};
        for (int b = 1; b <= 3; ++b) EXPECT_EQ(*own[b - 1], c.HunterBlackboard_flag && b == c.bed) << b;
        EXPECT_EQ(w.her().playerHidingUnderBed, c.HunterBlackboard_flag);
        EXPECT_EQ(w.him().playerHidingUnderBed, c.HunterBlackboard_flag);
        EXPECT_EQ(w.her().playerNearHexina, !c.HunterBlackboard_flag);
        EXPECT_EQ(w.him().playerNearHexina, !c.HunterBlackboard_flag);
        EXPECT_EQ(w.at("Ghost")->get<EnemyAIDuskmaid>()->duskmaidPassive, c.HunterBlackboard_flag);

        // Puts in values that leaving has to undo or leave alone: a pushed stick, 3 s of air time
        // and a near flag that is down. Without them the checks after the second press would pass
        // even if leaving did nothing.
        w.at("Canvas/Joystick")->get<NewJoystickScript>()->inputDir = engine::Vec2(0.5f, 0.5f);
        w.controller().timeInAir = 3.0f;
        w.her().playerNearHexina = false;
        // The same button leads in and out: this second press takes the way out because the player
        // is now hidden.
        w.press(path);
        auto player = w.at("Player");
        EXPECT_TRUE(player->activeSelf());
        EXPECT_FALSE(w.at("UnderBed" + std::to_string(c.bed))->activeSelf());
        // An exact comparison works because no frame runs after the press, so nothing can move him
        // off the exit point. For bed 3 that is (30, 1.2, -10).
        EXPECT_EQ(player->transform().position(), Vec3(10.0f * c.bed, 1.2f, -10));
        const Vec3 euler = engine::math::eulerAngles(player->transform().localRotation());
        EXPECT_NEAR(euler.y, c.exitYawPitchRoll.y, 1e-3f);
        EXPECT_EQ(image->sprite.name, "hide");
        EXPECT_FALSE(w.her().playerHidingUnderBed || w.him().playerHidingUnderBed);
        EXPECT_FALSE(w.her().playerNearHexina) << "leaving does not set it again";
        EXPECT_FALSE(w.at("Ghost")->get<EnemyAIDuskmaid>()->duskmaidPassive);
        EXPECT_FLOAT_EQ(w.controller().timeInAir, c.standsUp ? 0.0f : 3.0f);
        for (const char* control : c.hidden) {
            // Splits the hidden controls into those that come back and those that stay off. For
            // bed 1, Joystick is not in keptHidden and must be on again, while Ring is in it and
            // must still be off.
            const bool kept = std::find_if(c.keptHidden.begin(), c.keptHidden.end(), [&](const char* k) {
                                  return std::string(k) == control;
                              }) != c.keptHidden.end();
            EXPECT_EQ(w.at(std::string("Canvas/") + control)->activeSelf(), !kept) << control;
        }
        // Every bed, bed 4 too, centres the joystick it shows again.
        EXPECT_EQ(w.at("Canvas/Joystick")->get<NewJoystickScript>()->inputDir, engine::Vec2(0.0f));
    }
}

TEST(BedButtons, UnsetControlIsLoggedAndTheRestRuns) {
    Json more = beds();
    // Entry 0 is bed 1's canvas object and component 2 its script, after the Image and the Button.
    // Erasing the key leaves the field unset although the option button itself is still in the
    // scene.
    more[0]["components"][2].erase("optionButton");
    HideWorld w(more);
    w.press("Canvas/Bed1");
    EXPECT_TRUE(w.logged("optionButton") || w.logged("hide: controls"));
    EXPECT_FALSE(w.at("Canvas/Ring")->activeSelf()) << "the controls after it still go";
    EXPECT_TRUE(w.her().hidingUnderBed1);
}

TEST(BedTrigger, ShowsTheButtonWhileThePlayerStandsThere) {
    HideWorld w(beds());
    // The button starts switched on in this scene, so it is put out first; otherwise the check
    // after walking in would prove nothing.
    w.at("Canvas/Bed1")->setActive(false);
    w.walkTo({0, 1, 20});
    EXPECT_TRUE(w.at("Canvas/Bed1")->activeSelf());
    EXPECT_TRUE(w.her().playerStandBed && w.him().playerStandBed);
    w.walkTo({0, 1.2f, 60});
    EXPECT_FALSE(w.at("Canvas/Bed1")->activeSelf());
    EXPECT_FALSE(w.her().playerStandBed || w.him().playerStandBed);
}

// ---- views -----------------------------------------------------------------------------------

Json views(float speed) {
    // The component is created as bedEyes2 but the tests fetch it as game::BedView, so they rely
    // only on what that type offers. A higher `speed` allows a larger turn per frame.
    Json more = Json::array();
    more.push_back(
        {{"name", "View"},
         {"components",
          {{{"type", "bedEyes2"}, {"hexina", "@Hexina"}, {"granpa", "@Granpa"}, {"speed", speed}}}}});
    // No field of the view points at BedCam2. The test expects playerStop to refer to it all the
    // same, so the view has to find it by itself and this object has to be in the scene.
    more.push_back({{"name", "BedCam2"}, {"components", {{{"type", "CameraFollowExample"}}}}});
    return more;
}

// A turn needs two things that agree: a hunter's catch and the look flag for that same hunter.
// `toward` is read only when `turns` is true, which is why the other rows leave it empty.
struct ViewCase {
    bool hexinaHas, granpaHas, lookHexina, lookGranpa;
    bool turns;
    const char* toward;
};

TEST(BedViews, PrecedenceAndFlags) {
    const ViewCase cases[] = {
        {true, false, true, false, true, "Hexina"}, {false, true, false, true, true, "Granpa"},
        {true, true, false, true, false, ""},    // her catch wins, and it is not her bed
        {true, false, false, false, false, ""},  // a caught flag alone moves nothing
        {false, true, true, false, false, ""},      {false, false, true, true, false, ""},
    };
    for (const auto& c : cases) {
        // With a speed of 100 the limit per frame is so large that 30 frames complete the turn, so
        // only the final direction matters here. The limit itself has its own test below.
        HideWorld w(views(100.0f));
        // Seen from the view at the origin the two hunters stand at right angles, so facing the
        // wrong one would give a dot product near 0 instead of 1.
        w.at("Hexina")->transform().setPosition({0, 0, 10});
        w.at("Granpa")->transform().setPosition({10, 0, 0});
        auto view = w.at("View")->get<game::BedView>();
        auto look = w.at("BedCam2")->get<CameraFollowExample>();
        EXPECT_EQ(view->playerStop, w.at("BedCam2"));
        // The catch flags are crossed: the grandfather's script holds the one for Hexina's catch
        // and Hexina's script the one for his. Setting them on the hunter who did the catching
        // would turn nothing.
        w.him().hexinaGetPlayer = c.hexinaHas;
        w.her().granpaGetPlayer = c.granpaHas;
        view->lookAtHexina = c.lookHexina;
        view->lookAtGranpa = c.lookGranpa;
        const Vec3 before = w.at("View")->transform().forward();
        w.runFrames(30);
        const Vec3 after = w.at("View")->transform().forward();
        SCOPED_TRACE(testing::Message() << c.hexinaHas << c.granpaHas << c.lookHexina << c.lookGranpa);
        // The follow script on BedCam2 has to go off exactly when the view turns, and stay on in
        // the rows where nothing moves.
        EXPECT_EQ(!look->enabled(), c.turns);
        if (c.turns) {
            const Vec3 to =
                glm::normalize(w.at(c.toward)->transform().position() - w.at("View")->transform().position());
            EXPECT_NEAR(glm::dot(after, to), 1.0f, 1e-3f);
        } else {
            EXPECT_NEAR(glm::dot(after, before), 1.0f, 1e-5f);
        }
    }
}

TEST(BedViews, TurnIsCappedBySpeedTimesFrameTime) {
    // At speed 1 a frame of 0.1 s may turn the view by 0.1 radians at most. The target lies behind
    // it, about 3.14 radians away, so the limit and not the target ends every step measured here.
    HideWorld w(views(1.0f));
    auto view = w.at("View");
    // Straight behind the view's start direction (local (0, 90, 0) faces +x).
    w.at("Hexina")->transform().setPosition(view->transform().position() -
                                            view->transform().forward() * 10.0f);
    w.him().hexinaGetPlayer = true;
    view->get<game::BedView>()->lookAtHexina = true;
    const Vec3 start = view->transform().forward();
    w.runFrames(1, 0.1f);
    // The angle is the arc cosine of the dot product of two unit vectors. Rounding can push that
    // product just past 1, where acos gives NaN, hence the clamp.
    EXPECT_NEAR(std::acos(std::clamp(glm::dot(start, view->transform().forward()), -1.0f, 1.0f)), 0.1f,
                1e-3f);
    // Nine more frames make ten in all. The angle is again measured from the start direction, so
    // it is the sum: 10 times 0.1 is 1.0 radian.
    w.runFrames(9, 0.1f);
    EXPECT_NEAR(std::acos(std::clamp(glm::dot(start, view->transform().forward()), -1.0f, 1.0f)), 1.0f,
                1e-2f);
}

// ---- volumes ---------------------------------------------------------------------------------

Json hidingPlacesVolume(const std::string& type, const Vec3& at) {
    // Gives each volume type only the references listed for it here. The types that get `granpa`
    // are the same three that the Members table expects to mark him as well.
    Json c{{"type", type}, {"hexina", "@Hexina"}};
    const bool both = type == "hideNotTouchTrigger" || type == "gardeTrigger" || type == "hideTrigger";
    if (both) c["granpa"] = "@Granpa";
    if (type == "crawlHoleTrigger" || type == "crawlVentilTrumma") c["crouchButton"] = "@Canvas/Crouch";
    if (type == "crawlVentilTrumma") c["hexinaEyes"] = "@HexinaEye";
    return trigger(type, at, Json::array({c}));
}

// The order is shared with the table in the Members test: index i picks the volume's place as well
// as its expected row, so the two lists must be changed together.
const char* kHidingPlacesVolumes[] = {"hideNotTouchTrigger",  "gardeTrigger",      "hideTrigger",
                                      "crawlHoleTrigger",     "crawlVentilTrumma", "BastuTrigger",
                                      "closePrisonDoorSimple"};

Json allVolumes() {
    Json more = Json::array();
    // The centres run from x = -30 to 30 in steps of 10 and each box is 2 wide. The gaps of 8
    // units make sure the player stands in only one volume at a time.
    for (int i = 0; i < 7; ++i)
        more.push_back(hidingPlacesVolume(kHidingPlacesVolumes[i], Vec3(-30.0f + 10.0f * i, 1, 0)));
    return more;
}

// The first group of flags says what must be set on entry, the next what is cleared or hidden.
// everyStep separates volumes that repeat their work while the player stays from those that act
// once, on entry.
struct VolumeCase {
    const char* type;
    bool herHiding, hisHiding, notTouch, clearsNear, clearsSight, hidesEye, hidesCrouch, everyStep;
};

TEST(HideVolumes, Members) {
    const VolumeCase cases[] = {
        {"hideNotTouchTrigger", true, true, true, false, false, false, false, true},
        {"gardeTrigger", true, true, false, false, false, false, false, true},
        {"hideTrigger", true, true, false, true, false, false, false, true},
        {"crawlHoleTrigger", true, false, false, false, true, false, true, true},
        {"crawlVentilTrumma", true, false, false, false, true, true, true, false},
        {"BastuTrigger", true, false, false, false, false, false, false, false},
        {"closePrisonDoorSimple", true, false, false, false, false, false, false, false},
    };
    for (int i = 0; i < 7; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.type);
        HideWorld w(allVolumes());
        // The flags start in the state that some volumes must clear. A volume that should leave
        // them alone is then checked too, since they must still be true afterwards.
        w.her().playerNearHexina = w.him().playerNearHexina = true;
        w.her().seePlayer = true;
        w.walkTo(Vec3(-30.0f + 10.0f * i, 1, 0));
        EXPECT_EQ(w.her().playerHiding, c.herHiding);
        EXPECT_EQ(w.him().playerHiding, c.hisHiding);
        EXPECT_EQ(w.her().playerHidingNotTouch, c.notTouch);
        EXPECT_EQ(w.him().playerHidingNotTouch, c.notTouch);
        EXPECT_EQ(w.her().playerNearHexina, !c.clearsNear);
        EXPECT_EQ(w.him().playerNearHexina, !c.clearsNear);
        EXPECT_EQ(w.her().seePlayer, !c.clearsSight);
        EXPECT_EQ(w.at("HexinaEye")->activeSelf(), !c.hidesEye);
        EXPECT_EQ(w.at("Canvas/Crouch")->activeSelf(), !c.hidesCrouch);

        // An outside clear: stay members raise the flag again, enter members do not.
        w.her().playerHiding = false;
        w.her().seePlayer = true;
        w.runFrames(2, 0.02f);
        EXPECT_EQ(w.her().playerHiding, c.everyStep);
        // Sight stays cleared only where the volume clears it and does so at each step.
        // crawlHoleTrigger does both, so false is expected; crawlVentilTrumma clears on entry
        // only, so the true set above survives.
        EXPECT_EQ(w.her().seePlayer, !(c.clearsSight && c.everyStep));

        w.walkTo({0, 1.2f, 60});
        EXPECT_FALSE(w.her().playerHiding || w.him().playerHiding);
        EXPECT_FALSE(w.her().playerHidingNotTouch || w.him().playerHidingNotTouch);
        EXPECT_TRUE(w.at("HexinaEye")->activeSelf());
        EXPECT_TRUE(w.at("Canvas/Crouch")->activeSelf());
    }
}

TEST(HideVolumes, LeavingOneOfTwoOverlappingClears) {
    Json more = Json::array();
    // The first box covers z from -1 to 1 and the second from 0.5 to 2.5. At z = 0.75 the player
    // is in both; at 2.2, with a radius of 0.4, he has left the first and is still in the second.
    more.push_back(hidingPlacesVolume("gardeTrigger", {0, 1, 0}));
    more.push_back(hidingPlacesVolume("hideTrigger", {0, 1, 1.5f}));
    more.push_back(hidingPlacesVolume("BastuTrigger", {20, 1, 0}));
    more.push_back(hidingPlacesVolume("closePrisonDoorSimple", {20, 1, 1.5f}));
    HideWorld w(more);
    w.walkTo({0, 1, 0.75f});
    EXPECT_TRUE(w.her().playerHiding);
    // Out of the wardrobe, still in the hiding place: cleared, then set again at its next step.
    w.at("Player")->transform().setPosition({0, 1, 2.2f});
    // The first frame lets the volume he left clear the flag, and the next two give the remaining
    // one time to raise it again.
    w.engine.runFrames(1, 0.02f);
    w.runFrames(2, 0.02f);
    EXPECT_TRUE(w.her().playerHiding) << "the stay member raised it again";

    // Going back to the far corner clears the flag before the second pair is tried, so a true
    // value there can only come from the new volumes.
    w.walkTo({0, 1.2f, 60});
    w.walkTo({20, 1, 0.75f});
    EXPECT_TRUE(w.her().playerHiding);
    // Both volumes of this pair were entered at z = 0.75. Moving on leaves one, which clears the
    // flag, and brings no new entry into the other, so nothing sets it again.
    w.walkTo({20, 1, 2.2f});
    EXPECT_FALSE(w.her().playerHiding) << "an enter member does not raise it again";
}

// ---- coffins ---------------------------------------------------------------------------------

Json coffin() {
    // Keeps the same layout as beds(): the button object first and its script as the third
    // component, so that the test for missing fields can treat both scenes alike.
    Json more = Json::array();
    more.push_back({{"name", "CoffinButton"},
                    {"canvas", true},
                    {"components",
                     {{{"type", "Image"}},
                      {{"type", "Button"}},
                      {{"type", "coffinButtonBackyard"},
                       {"player", "@Player"},
                       {"inCoffin", "@InCoffin"},
                       {"underBedCam", "@InCoffin/Cam"},
                       {"coffinLock", "@Lid"},
                       {"playerPosition", "@CoffinExit"},
                       {"joystick", "@Canvas/Joystick"},
                       {"joystickScript", "@Canvas/Joystick"},
                       {"crouchButton", "@Canvas/Crouch"},
                       {"dropButtonHolder", "@Canvas/Drop"},
                       {"shootButtonHolder", "@Canvas/Shoot"},
                       {"shootGunButtonHolder", "@Canvas/Gun"},
                       {"sprayButtonHolder", "@Canvas/Spray"},
                       {"pickupButton", "@Canvas/PickUp"},
                       {"openDoorButton", "@Canvas/OpenDoor"},
                       {"mittenRing", "@Canvas/Ring"},
                       {"spraySoundholder", "@SpraySound"},
                       {"sprayParticle", "@SprayCloud"},
                       {"sprayButton", "@SprayButton"},
                       {"soundHolder", "@Sounds"},
                       {"hideTexture", "hide"},
                       {"UnhideTexture", "unhide"},
                       {"button", "@Canvas/CoffinButton#Image"},
                       {"btn1", "@Canvas/CoffinButton#Button"},
                       {"lockRotXNer", -90},
                       {"lockRotXUpp", 10}}}}});
    more.push_back({{"name", "InCoffin"}, {"children", {{{"name", "Cam"}}}}});
    more.push_back(plain("Lid"));
    // The exit is turned by 45 degrees on purpose: the round trip expects the player to face 0
    // afterwards, which shows that only its position is used.
    more.push_back(plain("CoffinExit", {{"position", {5, 1.2, 5}}, {"rotation", {0, 45, 0}}}));
    more.push_back(plain("SpraySound"));
    more.push_back(plain("SprayCloud"));
    more.push_back(plain("SprayButton", {{"components", {{{"type", "sprayPepper"}, {"enabled", false}}}}}));
    return more;
}

TEST(Coffins, RoundTrip) {
    HideWorld w(coffin());
    w.her().playerHiding = false;
    w.press("Canvas/CoffinButton");
    EXPECT_FALSE(w.at("Player")->activeSelf());
    EXPECT_TRUE(w.at("InCoffin")->activeSelf());
    // The lid is wired with lockRotXNer = -90, which reads back as 270 because the angle comes out
    // as its positive equivalent.
    EXPECT_NEAR(engine::math::eulerAngles(w.at("Lid")->transform().localRotation()).x, 270.0f, 1e-3f);
    // A half turn may read back as 180 or -180, which are the same rotation, so the sign is
    // dropped.
    EXPECT_NEAR(std::abs(engine::math::eulerAngles(w.at("InCoffin/Cam")->transform().localRotation()).y),
                180.0f, 1e-3f);
    for (const char* c :
         {"Joystick", "Crouch", "Drop", "Shoot", "Gun", "Spray", "PickUp", "OpenDoor", "Ring"})
        EXPECT_FALSE(w.at(std::string("Canvas/") + c)->activeSelf()) << c;
    EXPECT_EQ(w.at("Canvas/CoffinButton")->get<engine::Image>()->sprite.name, "unhide");
    // Unlike beds 1 to 3, the coffin tells the hunters nothing; its script is not even given a
    // reference to them.
    EXPECT_FALSE(w.her().playerHiding || w.him().playerHiding || w.her().playerHidingUnderBed);

    // A running spray and a pushed stick are set up while he hides, so that the checks below can
    // tell whether leaving resets them.
    w.at("SprayButton")->get<sprayPepper>()->sprayTime = true;
    w.at("Canvas/Joystick")->get<NewJoystickScript>()->inputDir = engine::Vec2(0.0f, 1.0f);
    w.press("Canvas/CoffinButton");
    auto player = w.at("Player");
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(player->transform().position(), Vec3(5, 1.2f, 5));
    EXPECT_NEAR(engine::math::eulerAngles(player->transform().localRotation()).y, 0.0f, 1e-3f);
    EXPECT_NEAR(engine::math::eulerAngles(w.at("Lid")->transform().localRotation()).x, 10.0f, 1e-3f);
    for (const char* c : {"Joystick", "Crouch", "Drop", "Shoot", "Gun", "Spray"})
        EXPECT_TRUE(w.at(std::string("Canvas/") + c)->activeSelf()) << c;
    for (const char* c : {"PickUp", "OpenDoor", "Ring"})
        EXPECT_FALSE(w.at(std::string("Canvas/") + c)->activeSelf()) << c;
    EXPECT_FALSE(w.at("SpraySound")->activeSelf() || w.at("SprayCloud")->activeSelf());
    EXPECT_FALSE(w.at("SprayButton")->get<sprayPepper>()->sprayTime);
    EXPECT_EQ(w.at("Canvas/Joystick")->get<NewJoystickScript>()->inputDir, engine::Vec2(0.0f))
        << "centred again";
    EXPECT_EQ(w.at("Canvas/CoffinButton")->get<engine::Image>()->sprite.name, "hide");
}

// ---- dark zones ------------------------------------------------------------------------------

TEST(DarkZones, TwoOverlappingZones) {
    Json more = Json::array();
    // Both zones use the spacing of the overlapping hiding volumes: z = 0.75 is inside both and z
    // = 2.2 only inside the second.
    for (float z : {0.0f, 1.5f})
        more.push_back(
            trigger("Dark", {0, 1, z},
                    {{{"type", "HideDarkness"}, {"hexinaEye", "@HexinaEye"}, {"granpaEye", "@GranpaEye"}}}));
    HideWorld w(more);
    auto her = w.at("HexinaEye")->get<EnemyEye>();
    auto his = w.at("GranpaEye")->get<EnemyEyeGranpa>();
    w.walkTo({0, 1, 0.75f});
    // Two zones at once still give 65, so the range is set to a fixed value and not reduced once
    // for each zone.
    EXPECT_FLOAT_EQ(her->seeRange, 65.0f);
    EXPECT_FLOAT_EQ(his->seeRange, 65.0f);
    EXPECT_FLOAT_EQ(his->SeeAngle, 45.0f);
    // Leaving the first restores full sight for that step; the second narrows it again.
    w.at("Player")->transform().setPosition({0, 1, 2.2f});
    w.engine.runFrames(1, 0.02f);
    w.runFrames(2, 0.02f);
    EXPECT_FLOAT_EQ(his->seeRange, 65.0f);
    w.walkTo({0, 1.2f, 60});
    // After the last zone the full values are back, a range of 550 and an angle of 90, although
    // two zones had narrowed them.
    EXPECT_FLOAT_EQ(her->seeRange, 550.0f);
    EXPECT_FLOAT_EQ(his->seeRange, 550.0f);
    EXPECT_FLOAT_EQ(his->SeeAngle, 90.0f);
}

}  // namespace

// ---- a hiding place with a piece missing ----------------------------------------------------

struct MissingHidingCase {
    const char* what;
    // A plain function pointer, so each case can build a fresh scene twice, and comparing it with
    // `beds` tells which field name belongs to the case.
    Json (*scene)();
    const char* button;
    const char* view;
};

// Without its exit point the player still comes out, where he got in; without its view he never
// goes in. Either way the log names the field and he is never left switched off.
TEST(HidingPlaces, AMissingExitPointOrViewNeverLeavesThePlayerSwitchedOff) {
    const MissingHidingCase cases[] = {{"bed 1", beds, "Canvas/Bed1", "UnderBed1"},
                                       {"coffin", coffin, "Canvas/CoffinButton", "InCoffin"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Json more = c.scene();
            more[0]["components"][2].erase("playerPosition");
            HideWorld w(more);
            // This spot is neither the start position nor an exit point, so finding him here again
            // shows that he came out where he went in.
            const Vec3 in(2, 1.2f, -3);
            w.at("Player")->transform().setPosition(in);
            w.press(c.button);
            // ASSERT ends the test here if he never went in, because the second press would then
            // hide him instead of letting him out.
            ASSERT_FALSE(w.at("Player")->activeSelf());
            w.press(c.button);
            EXPECT_TRUE(w.at("Player")->activeSelf());
            EXPECT_FALSE(w.at(c.view)->activeSelf());
            EXPECT_EQ(w.at("Player")->transform().position(), in);
            EXPECT_TRUE(w.at("Canvas/Joystick")->activeSelf()) << "the rest of the way out still runs";
            EXPECT_TRUE(w.logged("playerPosition"));
        }
        {
            Json more = c.scene();
            // Only the script's reference is erased; the view object itself stays in the scene.
            // Beds and coffin name this field differently, hence the choice.
            more[0]["components"][2].erase(c.scene == beds ? "underBed" : "inCoffin");
            HideWorld w(more);
            w.press(c.button);
            EXPECT_TRUE(w.at("Player")->activeSelf()) << "no view to hide in: he stays out";
            // With no view, hiding must stop before it changes anything the player sees: the
            // joystick is still there and the button still offers to hide.
            EXPECT_TRUE(w.at("Canvas/Joystick")->activeSelf());
            EXPECT_EQ(w.at(c.button)->get<engine::Image>()->sprite.name, "hide");
            EXPECT_TRUE(w.logged(c.scene == beds ? "underBed" : "inCoffin"));
        }
    }
}
