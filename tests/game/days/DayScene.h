/*
 * Builds the scene as one JSON text and wraps it in a world that tests can step. dayScene collects
 * objects in a list, using the small builders for repeated shapes, and links components to objects
 * through "@path" strings, so object names, parents and those strings must change together.
 * DayWorld applies settings and seed, registers the assets, loads that text and keeps a reference
 * to the StartNewDay component. Its run helpers then step frames until a clock time or a condition
 * is reached, and its query helpers read activity, picture alpha and log lines.
 */
#pragma once
// A small game scene for the day flow: a floor, the player with his camera and controls, both hunters
// with skins and bones, their start points, the intro's gate and bridge, the item layouts, the
// morning's holders and "GameController" with StartNewDay wired to all of it.
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Json.h"
#include "engine/services/Adverts.h"
#include "engine/ui/Image.h"
#include "game/days/StartNewDay.h"
#include "support/Fixture.h"

namespace days_test {

using engine::Json;

// Clip and sound names used by the scene must match these keys exactly, including case: Hexina's
// model lists "Walk" while Granpa's lists "walk", so both entries are needed. The lengths matter
// to the run limits: the longest clip, IntroAnimation at 68 s, fits within the 90 s that
// runToMorning allows by default.
inline constexpr const char* kAssets = R"({
  "clips": {
    "idle": { "length": 2.0, "wrap": "loop" }, "Walk": { "length": 1.0, "wrap": "loop" }, "walk": { "length": 1.0, "wrap": "loop" },
    "Look": { "length": 3.0, "wrap": "loop" }, "shootGun": { "length": 1.5 },
    "playerIdle": { "length": 1.0, "wrap": "loop" }, "PlayerRise": { "length": 3.0 },
    "HeadBobAnimation": { "length": 0.8, "wrap": "loop" }, "HeadBobAnimation2": { "length": 0.8, "wrap": "loop" },
    "HeadBobAnimation3": { "length": 0.8, "wrap": "loop" },
    "IntroAnimation": { "length": 68.0 }, "IntroGrindOpen": { "length": 4.0 }, "IntroGrindClose": { "length": 4.0 },
    "GrindLocked": { "length": 1.0 }, "BryggaUpp": { "length": 5.0 }
  },
  "sounds": { "land": { "length": 0.3 }, "wind": { "length": 2.0 }, "music": { "length": 60.0 },
              "jump": { "length": 1.0 } },
  "sprites": {}
})";

// The layout objects, named after the StartNewDay fields that hold them.
inline const std::vector<std::string>& layoutObjects() {
    // Each name is used twice in dayScene: once to create an inactive object under Layouts and
    // once as the StartNewDay field that points to it. Adding a name here therefore adds both, and
    // a name that is not such a field would still be written into the component's data. The list
    // is built on the first call and the returned reference stays valid afterwards.
    static const std::vector<std::string> names{"objectsPlace1",
                                                "op1_1",
                                                "op1_2",
                                                "objectsPlace2",
                                                "op2_1",
                                                "op2_2",
                                                "op2_3",
                                                "objectsPlace3",
                                                "op3_1",
                                                "op3_2",
                                                "op3_3",
                                                "op3_4",
                                                "objectsPlace4",
                                                "op4_1",
                                                "op4_2",
                                                "objectsPlace5",
                                                "op5_1",
                                                "op5_2",
                                                "objectsPlace6",
                                                "op6_1",
                                                "op6_2",
                                                "padlockKey_Duskmaid",
                                                "safeKey_Duskmaid",
                                                "padlockKey_Coconut",
                                                "safeKey_Coconut",
                                                "Coin_Coconut"};
    return names;
}

// dayCounter and fadeTextSpeed are written straight into the StartNewDay component's fields.
// gameControllerFirst changes no data, only whether GameController stands at the front or the back
// of the object list.
struct DaySetup {
    bool gameControllerFirst = true;
    float dayCounter = 0.0f;
    float fadeTextSpeed = 1.0f;
};

// The colour is black and only its alpha varies, so 0.0 gives an invisible picture and 1.0 an
// opaque one. Raycasts are off, so a full-alpha cover does not take touches meant for the
// controls.
inline Json image(const char* name, double alpha, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"components",
             {{{"type", "RectTransform"}, {"sizeDelta", {100, 100}}},
              {{"type", "Image"}, {"color", {0, 0, 0, alpha}}, {"raycastTarget", false}}}}};
}

// An object with no components, for places where only its name, position or active state matters.
// The position is taken by value and moved into the result.
inline Json plain(const std::string& name, bool active = true, Json position = {0, 0, 0}) {
    return {{"name", name}, {"active", active}, {"position", std::move(position)}};
}

// Nests the body one level down, which gives paths such as "HexinaParent/Hexina/Skin" that the
// brain and StartNewDay fields rely on. Only the body receives the position; the parent states
// none.
inline Json hunter(const char* parent, const char* name, const char* brainType, Json brain, Json position,
                   Json extraChildren) {
    // The brain is a by-value copy, so adding the type here leaves the caller's object unchanged.
    brain["type"] = brainType;
    // Skin and Bone are separate children because StartNewDay refers to each of them through its
    // own field. The hunter's own parts follow them in the child list.
    Json children = {{{"name", "Skin"}, {"components", {{{"type", "Renderer"}}}}}, {{"name", "Bone"}}};
    for (auto& c : extraChildren) children.push_back(c);
    Json body = {{"name", name},
                 {"position", std::move(position)},
                 {"components",
                  {{{"type", "NavMeshAgent"}, {"acceleration", 50}, {"angularSpeed", 720}},
                   {{"type", "CapsuleCollider"}, {"center", {0, 1, 0}}, {"radius", 0.4}, {"height", 2}},
                   brain}},
                 {"children", children}};
    return {{"name", parent}, {"children", Json::array({body})}};
}

// In the reference strings the part after "@" is an object path and an optional "#" suffix names a
// component on it, as in "@Canvas/Joystick#NewJoystickScript". References may point forward: the
// player names Canvas objects that are added further down. Since push_back copies a named value,
// each nested list must be complete before it is added to its parent.
inline std::string dayScene(const DaySetup& o = {}) {
    Json objects = Json::array();
    // The box is 1 high and centred at y = -0.5, so its top lies at y = 0. It reaches 30 units
    // from the origin along x and z, which keeps the start points below, at most 20 out, over
    // solid ground.
    objects.push_back({{"name", "Floor"},
                       {"static", true},
                       {"tag", "floor"},
                       {"position", {0, -0.5, 0}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {60, 1, 60}}}}}});
    objects.push_back(plain("PlayerSpawn", true, {0, 1.3, 0}));
    // This is the object behind PlayerSpawnPosition_1. It lies 4 units away from the player's
    // initial place on both x and z and is turned by 90 degrees, so a move to it can be told apart
    // from staying put.
    objects.push_back({{"name", "SpawnPoint"}, {"position", {4, 1.3, 4}}, {"rotation", {0, 90, 0}}});
    // With the controller's capsule centred on the object, its lower end is at 1.3 - 2.55 / 2 =
    // 0.025, just above the floor. CheckGround, at -1.2 below the player, ends up at y = 0.1.
    // Changing the height or the start position means reworking these numbers together. The
    // camera's source and animation have automatic playback off, leaving their start to the
    // scripts.
    objects.push_back(
        {{"name", "Player"},
         {"tag", "Player"},
         {"position", {0, 1.3, 0}},
         {"components",
          {{{"type", "CharacterController"}, {"height", 2.55}, {"radius", 0.5}},
           {{"type", "FPSControllerNEW"},
            {"joystick", "@Canvas/Joystick#NewJoystickScript"},
            {"footstepScriptHolder", "@Player/Head/Main Camera"},
            {"headBobAnimHolder", "@Player/Head/Main Camera"},
            {"soundHolder", "@Player/Sounds"},
            {"FallsoundHolder", "@Player/FallSound"},
            {"Player", "@Player"},
            {"gameController", "@GameController"},
            {"checkGround", "@Player/CheckGround"},
            {"joystickParent", "@Canvas/Joystick"},
            {"crouchButton", "@Canvas/Crouch"}},
           {{"type", "playerCaught"}, {"playerLife", 1}}}},
         {"children",
          {plain("CheckGround", true, {0, -1.2, 0}),
           {{"name", "Head"},
            {"position", {0, 1.356, 0}},
            {"children",
             {{{"name", "Main Camera"},
               {"components",
                {{{"type", "AudioSource"}, {"playOnAwake", false}},
                 {{"type", "Animation"},
                  {"playAutomatically", false},
                  {"clips",
                   {"playerIdle", "PlayerRise", "HeadBobAnimation", "HeadBobAnimation2",
                    "HeadBobAnimation3"}}},
                 {{"type", "Footsteps"}, {"headBob", "@Player/Head/Main Camera"}},
                 {{"type", "CameraFollowExample"},
                  {"RotateJoystick", "@Canvas/Swipe#TouchPad"},
                  {"player", "@Player"},
                  {"playerHead", "@Player/Head"},
                  {"playerActive", "@Canvas/Joystick"},
                  {"senseHolder", "@Sensitivity"}}}}}}}},
           {{"name", "Sounds"}, {"components", {{{"type", "soundEffects"}, {"landJumpSound", "land"}}}}},
           {{"name", "FallSound"},
            {"active", false},
            {"components",
             {{{"type", "AudioSource"}, {"playOnAwake", false}, {"loop", true}},
              {{"type", "playerFallingSound"}, {"fallWindSound", "wind"}}}}},
           {{"name", "HuntMusic"}, {"components", {{{"type", "fadeUpDownHexinaHunt"}}}}}}}});

    // The parent is inactive while its five children are active themselves, so activating Pictures
    // alone brings them all into the active hierarchy. They still show nothing then, because each
    // starts with alpha 0.
    Json pictures = {{"name", "Pictures"}, {"active", false}, {"children", Json::array()}};
    for (int d = 1; d <= 5; ++d) {
        const std::string name = "Day" + std::to_string(d);
        pictures["children"].push_back(image(name.c_str(), 0.0));
    }
    Json controls = Json::array();
    // These controls need only an active flag for the day flow to switch, so they carry no
    // component.
    for (const char* c : {"Crouch", "Option", "Ring", "PickUp", "OpenDoor", "Lockpick", "Beds", "Beartrap"})
        controls.push_back(plain(c));
    // The anchors run from (0.5, 0) to (1, 1), which makes the touch pad cover the right half of
    // the canvas.
    controls.push_back({{"name", "Swipe"},
                        {"components",
                         {{{"type", "RectTransform"}, {"anchorMin", {0.5, 0}}, {"anchorMax", {1, 1}}},
                          {{"type", "TouchPad"}}}}});
    // The knob's image takes no raycasts, so touches on it are left to the larger joystick image
    // that holds the script.
    controls.push_back({{"name", "Joystick"},
                        {"components",
                         {{{"type", "RectTransform"}, {"sizeDelta", {300, 300}}},
                          {{"type", "Image"}},
                          {{"type", "NewJoystickScript"}, {"offset", 3}}}},
                        {"children",
                         {{{"name", "Knob"},
                           {"components",
                            {{{"type", "RectTransform"}, {"sizeDelta", {100, 100}}},
                             {{"type", "Image"}, {"raycastTarget", false}}}}}}}});
    // Blood starts invisible and is the image EndDay refers to. The two black images start opaque,
    // so the scene opens covered until something lowers their alpha.
    controls.push_back(image("Blood", 0.0));
    controls.push_back(image("BlackStart", 1.0));
    controls.push_back(image("Black", 1.0));
    // The button starts hidden, and its click calls skipIntro on the StartNewDay component of
    // GameController.
    controls.push_back(
        {{"name", "Skip"},
         {"active", false},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {200, 80}}},
           {{"type", "Image"}},
           {{"type", "Button"},
            {"onClick", {{{"target", "@GameController#StartNewDay"}, {"op", "skipIntro"}}}}}}}});
    // Added only now because the list keeps a copy: day pictures appended to the variable later
    // would not reach the canvas.
    controls.push_back(pictures);
    objects.push_back({{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", controls}});

    // Every path here must match a child in the rig below or the object is not where the brain
    // expects it. Full paths are needed because CheckGround exists under the player and under both
    // hunters.
    Json hexinaBrain = {{"gameController", "@GameController"},
                        {"boneController", "@HexinaParent/Hexina/HexinaHead"},
                        {"hexinaEye", "@HexinaParent/Hexina/HexinaEye"},
                        {"animationHolder", "@HexinaParent/Hexina/HexinaModel"},
                        {"checkGround", "@HexinaParent/Hexina/CheckGround"},
                        {"doorRay", "@HexinaParent/Hexina/DoorRay"},
                        {"number", 5},
                        {"walkSpeed", 2},
                        {"speed", 3},
                        {"howLongFollow", 8},
                        {"hexinasFollowSpeed", 4},
                        {"hexinasAnimFollowSpeed", 2}};
    Json hexinaRig = {
        {{"name", "HexinaModel"},
         {"components",
          {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"idle", "Walk", "Look"}}},
           {{"type", "HexinaFootstep"}}}}},
        {{"name", "HexinaHead"}, {"position", {0, 1.6, 0}}, {"components", {{{"type", "LookAtMotor"}}}}},
        plain("HexinaEye", true, {0, 1.6, 0}),
        plain("CheckGround", true, {0, 0.5, 0}),
        plain("DoorRay", true, {0, 1, 0.5})};
    objects.push_back(hunter("HexinaParent", "Hexina", "EnemyAIHexina", hexinaBrain, {-6, 0, 12}, hexinaRig));
    // The old man as little as his own step needs: his head, eye, model and rays.
    Json granpaBrain = {{"gameController", "@GameController"},
                        {"boneController", "@GranpaParent/Granpa/GranpaHead"},
                        {"granpaEye", "@GranpaParent/Granpa/GranpaEye"},
                        {"animationHolder", "@GranpaParent/Granpa/GranpaModel"},
                        {"checkGround", "@GranpaParent/Granpa/CheckGround"},
                        {"doorRay", "@GranpaParent/Granpa/DoorRay"},
                        {"number", 7},
                        {"walkSpeed", 2},
                        {"speed", 3},
                        {"howLongFollow", 8},
                        {"Sleepingtime", 60},
                        {"hexinasFollowSpeed", 4},
                        {"hexinasAnimFollowSpeed", 2}};
    // This model carries only "idle" and "walk"; it has no "Look" clip as Hexina's does.
    Json granpaRig = {
        {{"name", "GranpaModel"},
         {"components",
          {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"idle", "walk"}}},
           {{"type", "GranpaFootstep"}}}}},
        {{"name", "GranpaHead"}, {"position", {0, 1.6, 0}}, {"components", {{{"type", "LookAtMotor"}}}}},
        plain("GranpaEye", true, {0, 1.6, 0}),
        plain("CheckGround", true, {0, 0.5, 0}),
        plain("DoorRay", true, {0, 1, 0.5})};
    objects.push_back(hunter("GranpaParent", "Granpa", "EnemyAIGrandpa", granpaBrain, {6, 0, 12}, granpaRig));
    // Sixteen points in a row at z = 8, two units apart: k = 1 gives x = -13 and k = 16 gives x =
    // 17.
    for (int k = 1; k <= 16; ++k)
        objects.push_back(plain("hexinaNav" + std::to_string(k), true, {-15.0 + 2.0 * k, 0, 8}));
    // The numbering must cover the loops that fill hexinaStartPos1 to 3 and granpaStartPos1 to 4.
    // EndDay also uses the first point of each hunter, so moving one of those affects both
    // components.
    const std::vector<std::pair<std::string, Json>> starts{
        {"HexinaStart1", {-10, 0, -10}}, {"HexinaStart2", {-10, 0, 10}}, {"HexinaStart3", {10, 0, -10}},
        {"GranpaStart1", {10, 0, 10}},   {"GranpaStart2", {0, 0, 15}},   {"GranpaStart3", {0, 0, -15}},
        {"GranpaStart4", {15, 0, 0}}};
    for (const auto& [name, at] : starts) objects.push_back(plain(name, true, at));

    // The ghost's brain, idle: the scene start tells it whether she plays.
    Json ghost = plain("Duskmaid");
    // Only the component is disabled; the object itself stays active.
    ghost["components"] = {{{"type", "EnemyAIDuskmaid"}, {"enabled", false}}};
    objects.push_back(ghost);
    objects.push_back(plain("Crow", false));
    // Kept inactive: the morning only enables its component, and an idle robot needs no station.
    objects.push_back({{"name", "Robot"},
                       {"active", false},
                       {"components", {{{"type", "TicketRobotScript"}, {"enabled", false}}}}});
    // AmbienceIn serves two StartNewDay fields, backgroundSoundInside and soundHolder2, so a
    // change to this object is seen through both.
    objects.push_back({{"name", "AmbienceOut"}, {"components", {{{"type", "backgroundSound"}}}}});
    objects.push_back({{"name", "AmbienceIn"}, {"components", {{{"type", "backgroundSound"}}}}});
    objects.push_back({{"name", "Music"},
                       {"active", false},
                       {"components", {{{"type", "AudioSource"}, {"clip", "music"}, {"loop", true}}}}});
    objects.push_back({{"name", "Sensitivity"}, {"components", {{{"type", "saveSensitivityData"}}}}});
    objects.push_back(plain("Piano"));
    // One Animation holds both gate clips, 4 s each, with automatic playback off so that the gate
    // rests until a script plays one.
    objects.push_back({{"name", "Gate"},
                       {"components",
                        {{{"type", "Animation"},
                          {"playAutomatically", false},
                          {"clips", {"IntroGrindOpen", "IntroGrindClose"}}}}}});
    objects.push_back(
        {{"name", "GateLock"},
         {"components",
          {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"GrindLocked"}}}}}});
    objects.push_back(
        {{"name", "Bridge"},
         {"components", {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"BryggaUpp"}}}}}});
    // The parent and the child are held by separate fields, IntroScene and startIntroScene, and
    // the 68 s clip sits on the child. Playing the intro therefore involves the child, while the
    // parent can hide the whole branch.
    objects.push_back(
        {{"name", "IntroScene"},
         {"children",
          {{{"name", "CutScene"},
            {"components",
             {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"IntroAnimation"}}}}}}}}});
    // The container is active and each layout object is not, so what is visible depends on the
    // object's own flag alone and a test sees exactly which ones were switched on.
    Json layouts = {{"name", "Layouts"}, {"children", Json::array()}};
    for (const auto& name : layoutObjects()) layouts["children"].push_back(plain(name, false));
    objects.push_back(layouts);
    for (const char* name : {"Stones", "Blood3", "Blood4"}) objects.push_back(plain(name, false));

    // Fields ending in "#Image" point to a component and the rest to an object. Some fields share
    // one object: crouchButtonParent and crouchButton are both Crouch, and joystick and
    // joystickScript are both Joystick, so hiding through one field hides the other as well.
    Json day = {{"type", "StartNewDay"},
                {"blackScreenStartTexture", "@Canvas/BlackStart#Image"},
                {"blackScreenTexture", "@Canvas/Black#Image"},
                {"gameController", "@GameController"},
                {"savedValue", "@Sensitivity"},
                {"Player", "@Player"},
                {"PlayerCam", "@Player/Head/Main Camera"},
                {"PlayerSpawnPosition_1", "@SpawnPoint"},
                {"hexina", "@HexinaParent/Hexina"},
                {"granpa", "@GranpaParent/Granpa"},
                {"hexinaSkin", "@HexinaParent/Hexina/Skin"},
                {"hexinaBone", "@HexinaParent/Hexina/Bone"},
                {"granpaSkin", "@GranpaParent/Granpa/Skin"},
                {"granpaBone", "@GranpaParent/Granpa/Bone"},
                {"Duskmaid", "@Duskmaid"},
                {"backgroundSoundOutside", "@AmbienceOut"},
                {"backgroundSoundInside", "@AmbienceIn"},
                {"joystick", "@Canvas/Joystick"},
                {"joystickScript", "@Canvas/Joystick"},
                {"crouchButtonParent", "@Canvas/Crouch"},
                {"crouchButton", "@Canvas/Crouch"},
                {"optionButton", "@Canvas/Option"},
                {"mittPrick", "@Canvas/Ring"},
                {"pickUpButton", "@Canvas/PickUp"},
                {"openDoorButton", "@Canvas/OpenDoor"},
                {"swipeControl", "@Canvas/Swipe"},
                {"lockpickButton", "@Canvas/Lockpick"},
                {"allBedButtons", "@Canvas/Beds"},
                {"beartrapButton", "@Canvas/Beartrap"},
                {"pianoLucka", "@Piano"},
                {"IntroScene", "@IntroScene"},
                {"startIntroScene", "@IntroScene/CutScene"},
                {"SkipIntroButton", "@Canvas/Skip"},
                {"Grind", "@Gate"},
                {"GrindLock", "@GateLock"},
                {"Brygga", "@Bridge"},
                {"DayCounter", o.dayCounter},
                {"fadeTextSpeed", o.fadeTextSpeed},
                {"bloodOnGround", "@Blood3"},
                {"bloodDay4", "@Blood4"},
                {"soundHolder", "@Canvas/Pictures"},
                {"soundHolder2", "@AmbienceIn"},
                {"AllStoneSpawnAreas", "@Stones"},
                {"musicHolder", "@Music"},
                {"fadeMusicHolder", "@Player/HuntMusic"},
                {"ticketRobot", "@Robot"},
                {"Crow", "@Crow"}};
    // For example, "op1_1" becomes the field op1_1 with the value "@Layouts/op1_1".
    for (const auto& name : layoutObjects()) day[name] = "@Layouts/" + name;
    for (int d = 1; d <= 5; ++d) {
        const std::string n = std::to_string(d);
        // Each day has two fields for the same object: for d = 3, day3 is the Image component and
        // day3Text is the object that carries it.
        day["day" + n] = "@Canvas/Pictures/Day" + n + "#Image";
        day["day" + n + "Text"] = "@Canvas/Pictures/Day" + n;
    }
    for (int k = 1; k <= 3; ++k)
        day["hexinaStartPos" + std::to_string(k)] = "@HexinaStart" + std::to_string(k);
    for (int k = 1; k <= 4; ++k)
        day["granpaStartPos" + std::to_string(k)] = "@GranpaStart" + std::to_string(k);
    objects.push_back(plain("MoatMonster"));
    objects.push_back(plain("MonsterStart", true, {20, 0, 20}));
    Json endDay = {{"type", "EndDay"},
                   {"gameController", "@GameController"},
                   {"hexina", "@HexinaParent/Hexina"},
                   {"granpa", "@GranpaParent/Granpa"},
                   {"hexinaStartPos1", "@HexinaStart1"},
                   {"granpaStartPos1", "@GranpaStart1"},
                   {"monster", "@MoatMonster"},
                   {"monsterStartPos1", "@MonsterStart"},
                   {"bloodScreenTexture", "@Canvas/Blood#Image"}};
    // Built last because endDay and day are copied in here, and fields set on them afterwards
    // would be lost. EndDay stands before StartNewDay in the component list.
    Json controller = {{"name", "GameController"},
                       {"components",
                        {endDay,
                         {{"type", "AudioSource"}, {"loop", true}, {"volume", 0}},
                         {{"type", "FireplaceTimer"}},
                         {{"type", "furnitureControlls"}},
                         day,
                         {{"type", "CheckExitDoors"}},
                         {{"type", "hexinaRestartReal"}, {"gameController", "@GameController"}},
                         {{"type", "granpaRestartReal"}, {"gameController", "@GameController"}}}}};
    // At the front, all the controller's references point to objects listed after it; at the back,
    // they point to objects already listed. Tests can thus check that the day flow does not depend
    // on its place in the list.
    if (o.gameControllerFirst)
        objects.insert(objects.begin(), controller);
    else
        objects.push_back(controller);
    return Json{{"objects", objects}}.dump();
}

// A world with the day scene loaded and the settings given, not yet stepped.
struct DayWorld : fixture::World {
    // Settings, seed and assets all come before load, so whatever reads them while the scene loads
    // gets the values of this test. The seed is fixed at 1 unless given, which keeps random
    // choices repeatable between runs.
    explicit DayWorld(const DaySetup& setup = {}, std::vector<std::pair<const char*, int>> settings = {},
                      uint64_t seed = 1) {
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        engine.random().setSeed(seed);
        put("assets.json", kAssets);
        load(dayScene(setup));
        // Possible only after load, since the component comes from the scene.
        day = find("GameController")->get<StartNewDay>();
    }
    engine::Ref<StartNewDay> day;

    // Seconds of the run's clock.
    double now() { return engine.time().unscaledTime(); }
    // Takes a point on the clock of now(), not a duration: with now() at 3, runUntil(10) runs 7 s.
    void runUntil(double t) { runSeconds(t - now()); }
    // Steps frames until `done` holds; false when it did not within `seconds`.
    template <class Done>
    bool runUntil(Done done, double seconds) {
        // The condition is checked before any step, so one that already holds returns true without
        // advancing a frame. The limit is compared with ">", so at exactly the end time one more
        // frame runs, and its result is still checked before giving up. The run can pass the limit
        // by up to a frame.
        const double end = now() + seconds;
        while (!done()) {
            if (now() > end) return false;
            runFrames(1);
        }
        return true;
    }
    // The morning's start: the frame in which the counter moved.
    bool runToMorning(double seconds = 90.0) {
        // The old value is read at the call, so this must be called before the counter moves;
        // called later, it waits for the next change. Exact comparison is enough, as any
        // difference from the stored value counts.
        const float before = day->DayCounter;
        return runUntil([&] { return day->DayCounter != before; }, seconds);
    }
    // The hand-over at the end of the morning: the frame in which the joystick came back, once the
    // start or the morning has hidden it.
    bool runToHandOver(double seconds = 30.0) {
        // The joystick is active in the freshly loaded scene, so waiting for it alone would
        // succeed at once. This first wait of up to 5 s makes sure it has gone; if it never goes,
        // the result is false. With the default limit the two waits together take about 35 s at
        // most.
        if (!runUntil([&] { return !active("Joystick"); }, 5.0)) return false;
        return runUntil([&] { return active("Joystick"); }, seconds);
    }
    // Gives false both for a hidden object and for a name that is not found, so a misspelt name
    // looks like an inactive object. An inactive parent counts too: Day1 reads as inactive while
    // Pictures is off.
    bool active(const char* name) const {
        auto o = engine.find(name);
        return o && o->activeInHierarchy();
    }
    // By full path, active or not.
    engine::Ref<engine::GameObject> at(const std::string& path) const {
        // Compares whole paths from the root, written without the "@" of the scene text, such as
        // "Canvas/Pictures/Day1". The first match wins, and an empty reference comes back when
        // there is none.
        for (const auto& o : engine.objects())
            if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    // Reads the alpha even while Pictures is inactive, since at() does not look at the active
    // state. The result is used unchecked, so dayNumber must be 1 to 5.
    float pictureAlpha(int dayNumber) const {
        return at("Canvas/Pictures/Day" + std::to_string(dayNumber))->get<engine::Image>()->alpha();
    }
    // The advert service as the engine's simulated provider, started with a key.
    engine::SimulatedAdvertService& adverts(const engine::SimulatedAdvertService::Script& script) {
        // The cast to a reference throws std::bad_cast if another kind of advert service is
        // installed. The script is set before initialize so that it already applies when the
        // service starts.
        auto& ads = dynamic_cast<engine::SimulatedAdvertService&>(engine::adverts());
        ads.setScript(script);
        ads.initialize("test-app-key");
        return ads;
    }
    // Collects copies of the log lines containing "error" in lower case. The match is plain text,
    // so "Error" is not caught, while a line that merely mentions the word is.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& l : logs())
            if (l.find("error") != std::string::npos) out.push_back(l);
        return out;
    }
};

}  // namespace days_test
