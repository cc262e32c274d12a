/*
 * Builds a complete test world around the old man and gives tests short ways to drive and read it.
 * A GranpaSetup goes into withGranpa(), which takes the old woman's scene, swaps in his full
 * object tree and adds the objects he refers to. GranpaWorld then stores settings, random seed and
 * asset files, and loads the finished scene last. What belongs to the setup must therefore be
 * chosen before construction, while later changes go through him(), her(), model() and manager().
 * Nothing moves until step() runs frames, and his start-up values, such as the aiming time, are in
 * place only after the first of them.
 */
#pragma once
// The old woman's small house with the old man in full: his brain, model, gun, eye point, voice,
// touch volume, nine waypoints (the ninth a sofa with his sleeping figure) and "PlayerSee". She
// stands by with her brain off, as the holder of the flags he writes on her.
#include <string>
#include <utility>
#include <vector>

#include "HunterScene.h"
#include "engine/animation/Animation.h"
#include "engine/content/Json.h"
#include "game/hunters/GranpaFootstep.h"
#include "game/hunters/granpaKilledSleep.h"

namespace granpa_test {

using engine::Json;
using engine::Vec3;

// Takes the place of the shared assets.json, so it must hold the clips and sounds of both hunters:
// "Walk" and "walk" are two separate entries, and his model lists the lower-case one. Tests count
// on the lengths. At normal speed shootGun takes 1.5 s, or 75 steps, and is over within the 100
// steps a firing test waits.
inline constexpr const char* kAssets = R"({ "clips": {
    "idle": { "length": 2.0, "wrap": "loop" }, "Walk": { "length": 1.0, "wrap": "loop" },
    "Look": { "length": 3.0, "wrap": "loop" }, "Hit": { "length": 1.0 }, "lookBed": { "length": 2.0 },
    "Stunned": { "length": 2.0, "wrap": "loop" },
    "PlayerHukarSig": { "length": 0.3 }, "PlayerReserSig": { "length": 0.3 },
    "walk": { "length": 1.0, "wrap": "loop" }, "search": { "length": 2.5, "wrap": "loop" },
    "attack": { "length": 1.5 }, "underbed": { "length": 2.0 }, "shootGun": { "length": 1.5 }
}, "sounds": {
    "talk1": { "length": 2.0 }, "talk2": { "length": 2.0 }, "laugh1": { "length": 1.0 }, "step1": { "length": 0.2 },
    "grus1": { "length": 0.2 }, "water1": { "length": 0.2 },
    "scream": { "length": 1.0 }, "hit": { "length": 0.5 }, "stand": { "length": 0.2 },
    "bedCaught1": { "length": 1.0 }, "bedCaught2": { "length": 1.0 }, "bedCaught3": { "length": 1.0 }
} })";

// One of his first four waypoints, where the sofa sends him.
inline bool firstFour(const std::string& name) {
    // Whole names are compared, so the "(none)" that targetName() gives for a missing goal does
    // not pass.
    return name == "granpaNav1" || name == "granpaNav2" || name == "granpaNav3" || name == "granpaNav4";
}

// The defaults make him stand still at the origin, awake and armed, with a goal some metres away.
// A test then changes just the values it is about.
struct GranpaSetup {
    Vec3 start{0, 0, 0};
    float number = 7;  // waypoint 4
    // With both speeds at zero he stays where a test puts him, so distances set by hand hold over
    // many steps.
    float walkSpeed = 0;
    float followSpeed = 0;
    // The far edge of the firing band. Its near edge is his strike distance, 3.5 m.
    float shootDistance = 12;
    float beforeShootTime = 1;
    // Thirty seconds are 1500 steps, so he does not wake by himself in a test that leaves this
    // alone.
    float sleepingTime = 30;
    bool playerCaughtLastTime = true;
    std::string nav4;  // a scene value for nav4, "@Object"
    std::vector<std::string> footsteps{"step1"};
    // Waypoint k sits at waypoints[k - 1]; the sofa is the ninth.
    std::vector<Vec3> waypoints{{-8, 0, 8}, {-6, 0, 8}, {-4, 0, 8}, {-2, 0, 8}, {0, 0, 8},
                                {2, 0, 8},  {4, 0, 8},  {6, 0, 8},  {8, 0, 8}};
};

// Works on the parsed scene in a fixed order: remove his old entry, adjust hers, append his tree
// and its surroundings, then extend the GameController that is already there. It relies on the
// layout of hunterScene(), namely the object names and the place of her brain.
inline Json withGranpa(const GranpaSetup& o) {
    hunters_test::HunterSetup her;
    her.walkSpeed = 0;
    // Out of his way: his waypoints run from x -8 to 8 at z 8, and the tests chase and shoot along
    // x 0.
    her.start = Vec3(15, 0, 15);
    Json scene = Json::parse(hunters_test::hunterScene(her));
    Json& objects = scene["objects"];
    Json kept = Json::array();
    // The entries to keep are copied into a new array, which avoids erasing from the one being
    // walked. His old parent must go, or the scene would hold two of that name once the full one
    // is appended.
    for (auto& obj : objects) {
        if (obj["name"] == "GranpaParent") continue;
        kept.push_back(obj);
    }
    // objects is a reference into scene, so this assignment changes the scene itself.
    objects = kept;
    // Her brain holds flags only; her tag is what his shot tells her by.
    for (auto& obj : objects)
        if (obj["name"] == "HexinaParent") {
            // Found by position: the first child of HexinaParent, second component. If
            // hunterScene() reorders her components, this would switch off something else and
            // leave her brain running over the flags he writes.
            obj["children"][0]["components"][1]["enabled"] = false;
            obj["children"][0]["tag"] = "hexina";
        }
    // The start of the paths to his own parts. It must match the names given to GranpaParent and
    // Granpa further down.
    const std::string root = "@GranpaParent/Granpa";
    // Values with "@" name scene objects by path, and those with "$" name templates, whose files
    // GranpaWorld stores before loading. The animation speed 2.5 differs on purpose of the tests
    // from the 2 of the out-of-play rule, so an overwritten value shows.
    Json brain = {{"type", "EnemyAIGrandpa"},
                  {"boneController", root + "/GranpaHead"},
                  {"granpaEye", root + "/GranpaEye"},
                  {"animationHolder", root + "/GranpaModel"},
                  {"checkGround", root + "/CheckGround"},
                  {"doorRay", root + "/DoorRay"},
                  {"gameController", "@GameController"},
                  {"hexinaSounds", root + "/GranpaSounds"},
                  {"playerPos", "@Main Camera"},
                  {"player", "@Player"},
                  {"playerHukaKnapp", "@CrouchParent/CrouchButton"},
                  {"playerHukaKnappParent", "@CrouchParent"},
                  {"hexina", "@HexinaParent/Hexina"},
                  {"playerSounds", "@PlayerSounds"},
                  {"HexinaHuntMusicHolder", "@HuntMusic"},
                  {"teddyMusicHolder", "@TeddyMusic"},
                  {"redEyes", root + "/RedEyes"},
                  {"hexinaDisaper", root + "/GranpaBody"},
                  {"SleepingGranpa", "@SleepingGranpa"},
                  {"shotgunHand", root + "/GranpaShotgun"},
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
                  {"howLongFollow", 99},
                  {"hexinasFollowSpeed", o.followSpeed},
                  {"hexinasAnimFollowSpeed", 2.5},
                  {"shootDistance", o.shootDistance},
                  {"beforeShootTime", o.beforeShootTime},
                  {"Sleepingtime", o.sleepingTime}};
    // The key is left out when there is no value, so the brain's own default stands.
    if (!o.nav4.empty()) brain["nav4"] = o.nav4;
    // The three beds use numbered fields, so k = 2 fills bedtargetTemp2, bedCam2 and soundHolder2
    // from the objects with the same number.
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        brain["bedtargetTemp" + k] = "@Beds/BedTarget" + k;
        brain["bedCam" + k] = "@Beds/BedCam" + k;
        brain["soundHolder" + k] = "@Beds/BedSound" + k;
    }
    // Sits on GranpaModel next to the Animation, not on his root, and so needs the reference back
    // to the brain's object. An empty footstep list is passed on as it is, for the test of its log
    // line.
    Json footstep = {{"type", "GranpaFootstep"},
                     {"granpa", root},
                     {"hexina", "@HexinaParent/Hexina"},
                     {"player", "@Player"},
                     {"playerHitpoint", "@Player/Head"},
                     {"shootPoint", root + "/GranpaModel/ShootPoint"},
                     {"muzzleFlash", root + "/GranpaModel/MuzzleFlash"},
                     {"muzzleSmoke", "$MuzzleSmoke"},
                     {"impactSound", "$ShotImpact"},
                     {"footstepHexina", o.footsteps},
                     {"footstepGrusHexina", {"grus1"}},
                     {"footstepWaterHexina", {"water1"}}};
    // Several positions carry test results. The eye is 1.6 m up, level with the camera, so a
    // distance along z is the true distance. The trigger sphere is centred 1 m up with radius 1
    // and takes in a gun placed at (0, 1, 0). RedEyes, GranpaStars and MuzzleFlash start switched
    // off, so finding them active means something turned them on.
    Json hunter = {
        {"name", "Granpa"},
        {"tag", "granpa"},
        {"position", hunters_test::vec(o.start)},
        {"components",
         {{{"type", "NavMeshAgent"}, {"acceleration", 50}, {"angularSpeed", 720}},
          brain,
          {{"type", "SphereCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"radius", 1}}}},
        {"children",
         {{{"name", "GranpaModel"},
           {"components",
            {{{"type", "Animation"},
              {"playAutomatically", false},
              {"clips", {"idle", "walk", "search", "attack", "underbed", "shootGun", "Stunned"}}},
             {{"type", "AudioSource"}, {"playOnAwake", false}},
             footstep}},
           {"children",
            {{{"name", "ShootPoint"}, {"position", {0, 1.4, 0.9}}},
             {{"name", "MuzzleFlash"}, {"active", false}}}}},
          {{"name", "GranpaBody"}},
          {{"name", "RedEyes"}, {"active", false}},
          {{"name", "GranpaStars"}, {"active", false}},
          {{"name", "GranpaHead"}, {"position", {0, 1.6, 0}}, {"components", {{{"type", "LookAtMotor"}}}}},
          {{"name", "GranpaEye"}, {"position", {0, 1.6, 0}}},
          {{"name", "CheckGround"}, {"position", {0, 0.5, 0}}},
          {{"name", "DoorRay"}, {"position", {0, 1, 0.5}}},
          {{"name", "GranpaSounds"},
           {"components",
            {{{"type", "AudioSource"}, {"playOnAwake", false}},
             {{"type", "HexinaSounds"}, {"Talk", {"talk1"}}, {"See", {"laugh1"}}}}}},
          {{"name", "GranpaShotgun"}, {"tag", "granpa"}},
          {{"name", "GranpaSleepShotgun"}}}}};
    objects.push_back({{"name", "GranpaParent"}, {"children", Json::array({hunter})}});
    // Names count from 1 and the vector from 0, so granpaNav9 takes waypoints[8]. A setup that
    // changes the list must still give nine entries.
    for (int k = 1; k <= 9; ++k)
        objects.push_back({{"name", "granpaNav" + std::to_string(k)},
                           {"position", hunters_test::vec(o.waypoints[static_cast<size_t>(k - 1)])}});
    objects.push_back({{"name", "PlayerSee"}, {"position", {0, 1, -20}}});
    // The figure lies exactly on the ninth waypoint. It and its three children start inactive, and
    // tests take a successful find() as proof that he has lain down.
    objects.push_back({{"name", "SleepingGranpa"},
                       {"active", false},
                       {"position", hunters_test::vec(o.waypoints[8])},
                       {"components",
                        {{{"type", "StartSnarkning"},
                          {"gameController", "@GameController"},
                          {"snarkLjud", "@SleepingGranpa/Snore"},
                          {"zzzzzzz", "@SleepingGranpa/Zzz"},
                          {"shotgun", "@SleepingGranpa/SofaShotgun"}}}},
                       {"children",
                        {{{"name", "Snore"}, {"active", false}},
                         {{"name", "Zzz"}, {"active", false}},
                         {{"name", "SofaShotgun"}, {"active", false}}}}});
    // The knock-out in his sleep lives on "GameController"; his manager waits before a respawn.
    for (auto& obj : objects)
        if (obj["name"] == "GameController")
            for (auto& c : obj["components"])
                if (c["type"] == "granpaRestartReal") c["afterFadeStartTimer"] = 10;
    // Appended after the existing components, so their order on GameController does not change. It
    // uses the same ragdoll template and message objects as his brain.
    for (auto& obj : objects)
        if (obj["name"] == "GameController")
            obj["components"].push_back({{"type", "granpaKilledSleep"},
                                         {"gameController", "@GameController"},
                                         {"player", "@Player"},
                                         {"granpa", root},
                                         {"hexinaForceRagdoll", "$HexinaRagdollShoot"},
                                         {"GranpaSoffa", "@SleepingGranpa"},
                                         {"hexinaGoneEasyShotText", "@Messages/EasyText"},
                                         {"hexinaGoneNormalShotText", "@Messages/NormalText"},
                                         {"hexinaGoneHardShotText", "@Messages/HardText"},
                                         {"hexinaGoneExtremeShotText", "@Messages/ExtremeText"}});
    return scene;
}

// The constructor's order matters: settings, seed and files have to be in place before load()
// builds the scene that uses them.
struct GranpaWorld : fixture::World {
    explicit GranpaWorld(const GranpaSetup& setup = {},
                         std::vector<std::pair<const char*, int>> settings = {}, uint64_t seed = 1) {
        // Outside the difficulty table unless a test says otherwise: the scene's speeds hold.
        engine.settings().setInt("DifficultyData", 5);
        // Runs after the default above, so a test's own DifficultyData replaces the 5.
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        // Set before loading, so every draw of this world repeats for the same seed.
        engine.random().setSeed(seed);
        for (const auto& [path, text] : hunters_test::kFiles)
            if (std::string(path) != "assets.json") put(path, text);
        // Stored in place of the shared file that the loop skipped.
        put("assets.json", kAssets);
        // Tagged, so a test can count the copies.
        put("templates/HexinaRagdollShoot.json", R"({ "name": "HexinaRagdollShoot", "tag": "ragdoll" })");
        put("templates/MuzzleSmoke.json", R"({ "name": "MuzzleSmoke" })");
        put("templates/ShotImpact.json", R"({ "name": "ShotImpact" })");
        put("templates/TempNavObjectsGranpa.json", R"({ "name": "TempNavObjectsGranpa" })");
        load(withGranpa(setup).dump());
        // Kept once, so him() and agent() still reach him whatever find() would return later.
        hunter = find("Granpa");
    }
    engine::Ref<engine::GameObject> hunter;
    EnemyAIGrandpa& him() { return *hunter->get<EnemyAIGrandpa>(); }
    EnemyAIHexina& her() { return *find("Hexina")->get<EnemyAIHexina>(); }
    GranpaFootstep& model() { return *find("GranpaModel")->get<GranpaFootstep>(); }
    engine::Animation& clips() { return *find("GranpaModel")->get<engine::Animation>(); }
    // Looks on the object named GameController, which need not be the one him().gameController
    // points to after a test has changed it.
    granpaRestartReal& manager() { return *find("GameController")->get<granpaRestartReal>(); }
    engine::NavMeshAgent& agent() { return *hunter->get<engine::NavMeshAgent>(); }
    // A missing goal gives readable text for a failed check instead of going through an empty
    // reference.
    std::string targetName() { return him().target ? him().target->name : std::string("(none)"); }
    // Each step is 0.02 s, so 50 steps are one second.
    void step(int n = 1) { runFrames(n, 0.02f); }
    // Counts from the creation of the world, not since the last step, so a test that wants a
    // difference must take it itself.
    int sounds(const std::string& clip) const {
        return static_cast<int>(engine.trace().of("sound", clip).size());
    }
};

}  // namespace granpa_test
