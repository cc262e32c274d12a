/*
 * Builds a complete scene as JSON text and loads it into a test world, so a test can set up the
 * old woman's chase with a few settings. The values of a HunterSetup pass through hunterScene into
 * that text, and HexinaWorld stores the settings, the seed and the content files before it loads
 * it. A setup changed after that has no effect on the world. From then on a test works through the
 * world's accessors, which hand out the live components, and advances time with runUntil or the
 * fixture's own run calls.
 */
#pragma once
// A small house for the old woman: a floor, the player and his crouch button, sixteen waypoints,
// "GameController", and her rig with her voice and her trap point.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/animation/LookAtMotor.h"
#include "engine/content/Json.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/days/playerCaught.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/fadeUpDownTeddyMusic.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/player/FPSControllerNEW.h"
#include "support/Fixture.h"

namespace hunters_test {

// The clip and sound names given out in hunterScene have their entries here, so a new name there
// needs one too. Clips marked "loop" run on, while the others, such as Hit at 1 s, end after their
// length.
inline constexpr const char* kAssets = R"({ "clips": {
    "idle": { "length": 2.0, "wrap": "loop" },
    "Walk": { "length": 1.0, "wrap": "loop" },
    "Look": { "length": 3.0, "wrap": "loop" },
    "Hit": { "length": 1.0 },
    "lookBed": { "length": 2.0 },
    "Stunned": { "length": 2.0, "wrap": "loop" },
    "PlayerHukarSig": { "length": 0.3 },
    "PlayerReserSig": { "length": 0.3 }
}, "sounds": {
    "talk1": { "length": 2.0 }, "talk2": { "length": 2.0 },
    "scream": { "length": 1.0 }, "hit": { "length": 0.5 }, "stand": { "length": 0.2 },
    "bedCaught1": { "length": 1.0 }, "bedCaught2": { "length": 1.0 }, "bedCaught3": { "length": 1.0 }
} })";
// The content files besides the scene: the clips and sounds, her trap and the marker templates.
inline const std::pair<const char*, const char*> kFiles[] = {
    {"assets.json", kAssets},
    {"templates/BearTrap.json", R"({ "name": "BearTrap" })"},
    {"templates/BearTrapNightmare.json", R"({ "name": "BearTrapNightmare" })"},
    {"templates/TempNavObjects.json", R"({ "name": "TempNavObjects" })"},
    {"templates/HexinaGranpaHearObj.json", R"({ "name": "HexinaGranpaHearObj", "tag": "noiseobject" })"},
    {"templates/HexinaRagdollShoot.json", R"({ "name": "HexinaRagdollShoot" })"},
};

// The defaults make a working house, so a test changes just the values it is about. They are
// copied into the scene text when the world is built.
struct HunterSetup {
    engine::Vec3 start{0, 0, 0};
    float number = 5;
    float walkSpeed = 3;
    float howLongFollow = 99;
    float followSpeed = 7;
    float animFollowSpeed = 3.5f;
    // When empty, the field is left out of her brain altogether, and the component keeps its own
    // default.
    std::string nav7 = "";  // a scene value for nav7, "@Object"
    std::string floorTag = "floor";
    bool playerCaughtLastTime = false;  // strike form: the blow, else the hold
    float afterFadeStartTimer = 10;     // her recovery manager's knock-out wait
    // Waypoint k sits at waypoints[k - 1].
    std::array<engine::Vec3, 16> waypoints{};
    // Bed n takes entry n - 1, so BedTarget2 stands at (0, 0, -10).
    std::array<engine::Vec3, 3> bedTargets{engine::Vec3(-10, 0, -10), engine::Vec3(0, 0, -10),
                                           engine::Vec3(10, 0, -10)};
    // Her four return points, near the corners of the floor. The floor reaches 30 from the centre
    // on each side, so 20 keeps them well inside it.
    std::array<engine::Vec3, 4> hexinaStarts{engine::Vec3(-20, 0, 20), engine::Vec3(-20, 0, -20),
                                             engine::Vec3(20, 0, 20), engine::Vec3(20, 0, -20)};
    // Lays the waypoints in a straight row at z = 8, 2 apart: waypoint 1 at x = -15, waypoint 2 at
    // -13, and so on to waypoint 16 at 15.
    HunterSetup() {
        for (int k = 0; k < 16; ++k) waypoints[k] = engine::Vec3(-15.0f + 2.0f * k, 0.0f, 8.0f);
    }
};

// A setup in which she cannot walk: whatever moves her is what the test does.
inline HunterSetup standing() {
    // Only walkSpeed is changed; followSpeed and the rest keep their defaults.
    HunterSetup setup;
    setup.walkSpeed = 0;
    return setup;
}

inline engine::Json vec(const engine::Vec3& v) {
    return engine::Json::array({v.x, v.y, v.z});
}

// Objects refer to one another by "@Parent/Child" paths, so renaming one means changing the paths
// that lead to it. A path may point at something added further down, as the managers do with
// "@HexinaParent/Hexina". The player, the camera, the beds and the "GameController" come first and
// she comes last.
inline std::string hunterScene(const HunterSetup& o) {
    using engine::Json;
    Json objects = Json::array();
    // The box is 1 thick and centred at -0.5, so its top lies at height 0, where the hunter, the
    // waypoints and the bed targets stand. The tag comes from the setup, so a test can change the
    // kind of ground.
    objects.push_back({{"name", "Floor"},
                       {"static", true},
                       {"tag", o.floorTag},
                       {"position", {0, -0.5, 0}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {60, 1, 60}}}}}});
    // The player stands still: his controller and his capture watcher only hold the flags a strike
    // writes, so a capture request stays standing for the test to read.
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"position", {0, 1, -20}},
                       {"components",
                        {{{"type", "CharacterController"}, {"height", 2}, {"radius", 0.4}},
                         {{"type", "Animation"},
                          {"playAutomatically", false},
                          {"clips", {"PlayerHukarSig", "PlayerReserSig"}}},
                         {{"type", "FPSControllerNEW"}, {"enabled", false}},
                         {{"type", "playerCaught"}, {"enabled", false}}}},
                       {"children", {{{"name", "Head"}}}}});
    // The camera is an object of its own and not a child of the player, so moving one leaves the
    // other behind. Both hunters get it as playerPos, which is why headAhead moves the two
    // together.
    objects.push_back({{"name", "Main Camera"}, {"position", {0, 1.6, -20}}});
    // The three sounds have different clips, so sounds() can tell a capture from a blow or a
    // stand-up.
    objects.push_back(
        {{"name", "PlayerSounds"},
         {"components",
          {{{"type", "soundEffects"}, {"PCaught", "scream"}, {"playerHit", "hit"}, {"stand", "stand"}}}}});
    // Only its crouched flag and its stand-up are used; the button itself is never pressed.
    objects.push_back({{"name", "CrouchParent"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "CrouchButton"},
                          {"components",
                           {{{"type", "Image"}},
                            {{"type", "playerCrawl"},
                             {"enabled", false},
                             {"player", "@Player"},
                             {"playerHead", "@Player/Head"},
                             {"soundHolder", "@PlayerSounds"},
                             {"button", "@CrouchParent/CrouchButton#Image"}}}}}}}});
    objects.push_back({{"name", "HuntMusic"}, {"components", {{{"type", "fadeUpDownHexinaHunt"}}}}});
    objects.push_back({{"name", "TeddyMusic"}, {"components", {{{"type", "fadeUpDownTeddyMusic"}}}}});
    // The beds: where she stands to look under each, its view and its capture sound.
    Json beds = Json::array();
    // n counts from 1 because it becomes part of the object names, while the array in the setup
    // counts from 0.
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        beds.push_back({{"name", "BedTarget" + k}, {"position", vec(o.bedTargets[n - 1])}});
        // Only its look-at flags are read here; the view's own turn has its own tests.
        beds.push_back(
            {{"name", "BedCam" + k},
             {"components", {{{"type", n == 1 ? "bedEyes" : "bedEyes" + k}, {"enabled", false}}}}});
        // Each bed gets its own clip, from bedCaught1 to bedCaught3, so a test can tell from the
        // sound under which bed the player was caught.
        beds.push_back({{"name", "BedSound" + k},
                        {"components", {{{"type", "soundEffectsBeds"}, {"PCaught", "bedCaught" + k}}}}});
    }
    beds.push_back({{"name", "BedButtons"}});
    objects.push_back({{"name", "Beds"}, {"children", beds}});
    // The four messages, one for each difficulty, start switched off, so one that is found active
    // was shown during the test.
    Json messages = Json::array();
    for (const char* m : {"EasyText", "NormalText", "HardText", "ExtremeText"})
        messages.push_back({{"name", m}, {"active", false}});
    objects.push_back({{"name", "Messages"}, {"children", messages}});
    Json startPoints = Json::array();
    for (int k = 1; k <= 4; ++k) {
        startPoints.push_back(
            {{"name", "HexinaStartPos" + std::to_string(k)}, {"position", vec(o.hexinaStarts[k - 1])}});
        // The old man's points are not in the setup. They stand in a row at x = 20, with z = -10 +
        // 5k giving -5, 0, 5 and 10.
        startPoints.push_back(
            {{"name", "GranpaStartPos" + std::to_string(k)}, {"position", {20, 0, -10 + 5 * k}}});
    }
    objects.push_back({{"name", "StartPoints"}, {"children", startPoints}});
    // The two managers are built as separate values because the loop below still has to add their
    // numbered start points. The setup's afterFadeStartTimer goes to hers alone; his keeps its own
    // default.
    Json herManager = {{"type", "hexinaRestartReal"},
                       {"gameController", "@GameController"},
                       {"Hexina", "@HexinaParent/Hexina"},
                       {"HexinaBody", "@HexinaParent/Hexina/HexinaBody"},
                       {"starsStunned", "@HexinaParent/Hexina/HexinaStars"},
                       {"afterFadeStartTimer", o.afterFadeStartTimer}};
    Json hisManager = {{"type", "granpaRestartReal"},
                       {"gameController", "@GameController"},
                       {"Grandpa", "@GranpaParent/Granpa"},
                       {"GrandpaBody", "@GranpaParent/Granpa/GranpaBody"},
                       {"starsStunned", "@GranpaParent/Granpa/GranpaStars"},
                       {"GrandpaShotgun", "@GranpaParent/Granpa/GranpaShotgun"},
                       {"GrandpaSleepShotgun", "@GranpaParent/Granpa/GranpaSleepShotgun"}};
    // The field names end in the same number as the objects made above, so HexinaStartPos3 points
    // at "@StartPoints/HexinaStartPos3". The old man's fields say Grandpa where his objects say
    // Granpa, and the two spellings must be kept apart.
    for (int k = 1; k <= 4; ++k) {
        herManager["HexinaStartPos" + std::to_string(k)] = "@StartPoints/HexinaStartPos" + std::to_string(k);
        hisManager["GrandpaStartPos" + std::to_string(k)] = "@StartPoints/GranpaStartPos" + std::to_string(k);
    }
    // Both managers go in by value here, so their start points have to be added before this line.
    // They are left enabled and run during the test, unlike the player's own components.
    objects.push_back({{"name", "GameController"},
                       {"components",
                        {{{"type", "furnitureControlls"}},
                         {{"type", "CheckExitDoors"}},
                         {{"type", "playerDead"}},
                         {{"type", "playerCaughtUnderBed"}},
                         herManager,
                         hisManager}}});
    // The old man stands by: he is told when she has the player, and his manager brings him back.
    objects.push_back({{"name", "GranpaParent"},
                       {"children",
                        {{{"name", "Granpa"},
                          {"tag", "granpa"},
                          {"position", {20, 0, 20}},
                          {"components",
                           {{{"type", "NavMeshAgent"}},
                            {{"type", "EnemyAIGrandpa"},
                             {"enabled", false},
                             {"navComponent", "@GranpaParent/Granpa#NavMeshAgent"},
                             // What his own step needs once a respawn switches him on.
                             {"boneController", "@GranpaParent/Granpa/GranpaHead"},
                             {"granpaEye", "@GranpaParent/Granpa/GranpaHead"},
                             {"animationHolder", "@GranpaParent/Granpa/GranpaModel"},
                             {"checkGround", "@GranpaParent/Granpa/GranpaHead"},
                             {"doorRay", "@GranpaParent/Granpa/GranpaHead"},
                             {"gameController", "@GameController"},
                             {"hexina", "@HexinaParent/Hexina"},
                             {"player", "@Player"},
                             {"playerPos", "@Main Camera"},
                             {"playerHukaKnapp", "@CrouchParent/CrouchButton"},
                             {"playerHukaKnappParent", "@CrouchParent"},
                             {"HexinaHuntMusicHolder", "@HuntMusic"},
                             {"teddyMusicHolder", "@TeddyMusic"},
                             {"hexinaDisaper", "@GranpaParent/Granpa/GranpaBody"},
                             {"SleepingGranpa", "@GranpaParent/Granpa/GranpaSleepShotgun"},
                             {"shotgunHand", "@GranpaParent/Granpa/GranpaShotgun"},
                             {"Sleepingtime", 999}}}},
                          {"children",
                           {{{"name", "GranpaBody"}},
                            {{"name", "GranpaHead"},
                             {"position", {0, 1.6, 0}},
                             {"components", {{{"type", "LookAtMotor"}}}}},
                            {{"name", "GranpaModel"},
                             {"components",
                              {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {"idle"}}},
                               {{"type", "GranpaFootstep"}}}}},
                            {{"name", "GranpaStars"}, {"active", false}},
                            {{"name", "GranpaShotgun"}, {"tag", "granpa"}},
                            {{"name", "GranpaSleepShotgun"}}}}}}}});
    // The waypoints stand at the root of the scene with k counted from 1. Her brain gets no path
    // to them below, unless a test sets nav7 to one, such as "@hexinaNav3".
    for (int k = 1; k <= 16; ++k)
        objects.push_back({{"name", "hexinaNav" + std::to_string(k)}, {"position", vec(o.waypoints[k - 1])}});
    // "@" values point at objects of this scene and "$" values at templates, which need their file
    // in kFiles. Speeds and the strike form come from the setup, while speed itself is fixed at 3.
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
                  {"playerHukaKnapp", "@CrouchParent/CrouchButton"},
                  {"playerHukaKnappParent", "@CrouchParent"},
                  {"granpa", "@GranpaParent/Granpa"},
                  {"playerSounds", "@PlayerSounds"},
                  {"HexinaHuntMusicHolder", "@HuntMusic"},
                  {"teddyMusicHolder", "@TeddyMusic"},
                  {"hexinaEyeColor", "@HexinaParent/Hexina/HexinaEyes"},
                  {"hexinaDisaper", "@HexinaParent/Hexina/HexinaBody"},
                  {"hexinaForceRagdoll", "$HexinaRagdollShoot"},
                  {"hexinaGoneEasyShotText", "@Messages/EasyText"},
                  {"hexinaGoneNormalShotText", "@Messages/NormalText"},
                  {"hexinaGoneHardShotText", "@Messages/HardText"},
                  {"hexinaGoneExtremeShotText", "@Messages/ExtremeText"},
                  {"allBedButtons", "@Beds/BedButtons"},
                  {"playerCaughtLastTime", o.playerCaughtLastTime},
                  {"number", o.number},
                  {"walkSpeed", o.walkSpeed},
                  {"speed", 3},
                  {"howLongFollow", o.howLongFollow},
                  {"hexinasFollowSpeed", o.followSpeed},
                  {"hexinasAnimFollowSpeed", o.animFollowSpeed}};
    if (!o.nav7.empty()) brain["nav7"] = o.nav7;
    // Must match the names made in the bed loop above: for n = 2, bedtargetTemp2 gets
    // "@Beds/BedTarget2", bedCam2 gets "@Beds/BedCam2" and soundHolder2 gets "@Beds/BedSound2".
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        brain["bedtargetTemp" + k] = "@Beds/BedTarget" + k;
        brain["bedCam" + k] = "@Beds/BedCam" + k;
        brain["soundHolder" + k] = "@Beds/BedSound" + k;
    }
    // The brain is copied in here, so its optional and numbered fields have to be complete by now.
    // The high acceleration keeps starts short: at 50 she reaches a follow speed of 7 in about
    // 0.14 s. Her touch volume is a sphere of radius 1 centred 1 above the ground, so it spans
    // heights 0 to 2. Her eye sits at 1.6, the same height as the camera.
    Json hunter = {
        {"name", "Hexina"},
        {"position", vec(o.start)},
        {"components",
         {{{"type", "NavMeshAgent"}, {"acceleration", 50}, {"angularSpeed", 720}},
          brain,
          // Her touch volume.
          {{"type", "SphereCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"radius", 1}}}},
        {"children",
         {{{"name", "HexinaModel"},
           {"components",
            {{{"type", "Animation"},
              {"playAutomatically", false},
              {"clips", {"idle", "Walk", "Look", "Hit", "lookBed", "Stunned"}}},
             {{"type", "HexinaFootstep"}}}}},
          {{"name", "HexinaBody"}},
          {{"name", "HexinaEyes"}, {"components", {{{"type", "Renderer"}}}}},
          {{"name", "HexinaStars"}, {"active", false}},
          {{"name", "HexinaHead"}, {"position", {0, 1.6, 0}}, {"components", {{{"type", "LookAtMotor"}}}}},
          {{"name", "HexinaEye"}, {"position", {0, 1.6, 0}}},
          {{"name", "CheckGround"}, {"position", {0, 0.5, 0}}},
          {{"name", "HexinaSounds"},
           {"components",
            {{{"type", "AudioSource"}, {"playOnAwake", false}},
             {{"type", "HexinaSounds"}, {"Talk", {"talk1", "talk2"}}}}}},
          {{"name", "BearTrapSP"}, {"position", {0, 0.3, 0.6}}},
          {{"name", "DoorRay"}, {"position", {0, 1, 0.5}}}}}};
    // The array is asked for by name, so that a single hunter still makes a list with one entry.
    objects.push_back({{"name", "HexinaParent"}, {"children", Json::array({hunter})}});
    return Json{{"objects", objects}}.dump();
}

// Her house loaded with these settings and this seed.
struct HexinaWorld : fixture::World {
    // settings holds whole-number game settings by key, for example {"DifficultyData", 3}. The
    // fixed default seed makes random choices repeat from run to run; a test that needs another
    // choice passes another seed.
    explicit HexinaWorld(const HunterSetup& setup = {},
                         std::vector<std::pair<const char*, int>> settings = {}, uint64_t seed = 1) {
        // Settings, seed and files all have to be in place before load, since the scene's
        // components may read them as they start and the scene names templates from those files.
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        engine.random().setSeed(seed);
        for (const auto& [path, text] : hunters_test::kFiles) put(path, text);
        load(hunters_test::hunterScene(setup));
        hunter = find("Hexina");
    }
    // Found once after load and kept, so her() and agent() work from this reference, while the
    // accessors below search by name on each call.
    engine::Ref<engine::GameObject> hunter;
    EnemyAIHexina& her() { return *hunter->get<EnemyAIHexina>(); }
    engine::NavMeshAgent& agent() { return *hunter->get<engine::NavMeshAgent>(); }
    std::string targetName() { return her().target ? her().target->name : std::string("(none)"); }
    // The parts of the house the chase writes to.
    EnemyAIGrandpa& him() { return *find("Granpa")->get<EnemyAIGrandpa>(); }
    // His capture component is disabled in the scene, so a flag written to it stays as it was
    // written until the test reads it.
    playerCaught& capture() { return *find("Player")->get<playerCaught>(); }
    FPSControllerNEW& controller() { return *find("Player")->get<FPSControllerNEW>(); }
    fadeUpDownHexinaHunt& huntMusic() { return *find("HuntMusic")->get<fadeUpDownHexinaHunt>(); }
    fadeUpDownTeddyMusic& teddyMusic() { return *find("TeddyMusic")->get<fadeUpDownTeddyMusic>(); }
    engine::LookAtMotor& headMotor() { return *find("HexinaHead")->get<engine::LookAtMotor>(); }
    engine::Animation& clips() { return *find("HexinaModel")->get<engine::Animation>(); }
    hexinaRestartReal& herManager() { return *find("GameController")->get<hexinaRestartReal>(); }
    granpaRestartReal& hisManager() { return *find("GameController")->get<granpaRestartReal>(); }
    // Puts the player's head `metres` from her eye, straight along her forward axis, and his body
    // below it at her own height, so that turning to him keeps her upright.
    void headAhead(float metres) {
        // With her at the origin facing along z, headAhead(4) puts the camera at (0, 1.6, 4) and
        // the player at (0, 0, 4). The distance is measured from the eye, not from her feet.
        const auto& eye = find("HexinaEye")->transform();
        const engine::Vec3 head = eye.position() + hunter->transform().forward() * metres;
        find("Main Camera")->transform().setPosition(head);
        find("Player")->transform().setPosition(
            engine::Vec3(head.x, hunter->transform().position().y, head.z));
    }
    // Counts over the whole trace and not since the last call, so to test a single step, compare
    // with a count taken before it.
    int sounds(const std::string& clip) const {
        return static_cast<int>(engine.trace().of("sound", clip).size());
    }
    // Runs fixed steps until `done` holds; false when it never did within `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        // Fifty steps of 0.02 s make one second, so 2 s allows 100 steps, and a part of a step is
        // dropped: 0.05 s gives 2. The condition is tested before each step, so one that already
        // holds returns without moving time.
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            if (done()) return true;
            runFrames(1, 0.02f);
        }
        // The last step has not been checked inside the loop, so a condition it brought about is
        // caught here. With seconds at 0 this is the one check made.
        return done();
    }
};

// A line counts when it contains "error" in lower case anywhere in its text, and an empty log
// passes.
inline bool noErrors(const fixture::World& w) {
    for (const auto& l : w.logs())
        if (l.find("error") != std::string::npos) return false;
    return true;
}

}  // namespace hunters_test
