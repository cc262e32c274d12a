#pragma once
// The scene vocabulary: object names, tags, clip and animation-state names that the scene content
// must provide and the code tests. Tags are exact, case-sensitive strings. Append what you need,
// grouped by kind; keep one constant per string so a rename is one edit.
namespace game {

namespace names {
inline constexpr char kPlayer[] = "Player";
inline constexpr char kPlayerSpawn[] = "PlayerSpawn";
inline constexpr char kGameController[] = "GameController";
inline constexpr char kMainCamera[] = "Main Camera";
// Water surfaces that the head-room ray does not count as a ceiling.
inline constexpr char kVallgravWater[] = "VallgravWater";
inline constexpr char kWaterTrigger[] = "WaterTrigger";
// The old woman's own noise marker.
inline constexpr char kHexinaNoiseMarker[] = "TempNavObjects(Clone)";
// The hunters' root objects, which the noise makers look up.
inline constexpr char kHexinaParent[] = "HexinaParent";
inline constexpr char kGranpaParent[] = "GranpaParent";
// The old man's own noise marker, and the one both hunters walk to.
inline constexpr char kGranpaNoiseMarker[] = "TempNavObjectsGranpa(Clone)";
inline constexpr char kSharedNoiseMarker[] = "HexinaGranpaHearObj(Clone)";
// A marker being replaced carries its name with this appended.
inline constexpr char kOldMarkerSuffix[] = "Old";
// Where a dropped item that fell off the house or into the moat is put back.
inline constexpr char kObjectResetPoint[] = "ObjectResetPoint";
inline constexpr char kObjectSpawnpointVallgrav[] = "ObjectSpawnpointVallgrav";
// Water that silences a dropped item for good.
inline constexpr char kWater[] = "Water";
// A prop that has settled carries its name with this appended.
inline constexpr char kCloneSuffix[] = "(Clone)";
}  // namespace names

namespace tags {
inline constexpr char kUntagged[] = "Untagged";
inline constexpr char kPlayer[] = "Player";
inline constexpr char kFloor[] = "floor";
inline constexpr char kGrus[] = "grus";                        // gravel
inline constexpr char kTak[] = "tak";                          // roof
inline constexpr char kVallgrav[] = "vallgrav";                // the moat's ground
inline constexpr char kMathiss[] = "mathiss";                  // the food lift
inline constexpr char kNoiseObject[] = "noiseobject";          // the shared noise markers
inline constexpr char kInnerDoorLocked[] = "innerdoorlocked";  // a locked inner door (the cellar's)
// Landing surfaces of the noise makers.
inline constexpr char kGolv[] = "golv";                    // floor
inline constexpr char kGolvVind[] = "golvVind";            // the attic floor: a box sounds, alerts nobody
inline constexpr char kBalkong[] = "balkong";              // balcony
inline constexpr char kMatta[] = "matta";                  // a rug: a dropped item goes silent
inline constexpr char kSoundNoHexina[] = "soundNoHexina";  // sounds without an alert
inline constexpr char kResetFloor[] = "resetfloor";        // below the map: a dropped item is put back
}  // namespace tags

namespace clips {
inline constexpr char kPlayerIdle[] = "playerIdle";
inline constexpr char kPlayerLand[] = "playerLand";
inline constexpr char kPlayerRise[] = "PlayerRise";
inline constexpr char kHeadBob1[] = "HeadBobAnimation";
inline constexpr char kHeadBob2[] = "HeadBobAnimation2";
inline constexpr char kHeadBob3[] = "HeadBobAnimation3";
inline constexpr char kPlayerHurt[] = "playerHurt";      // the head-bob holder's hurt flinch
inline constexpr char kCrouchDown[] = "PlayerHukarSig";  // on the player
inline constexpr char kStandUp[] = "PlayerReserSig";
// The old woman's model.
inline constexpr char kHexinaIdle[] = "idle";
inline constexpr char kHexinaWalk[] = "Walk";
inline constexpr char kHexinaLook[] = "Look";
}  // namespace clips

namespace layers {
// The pick-up ray and the roof/head-room ray skip this layer.
inline constexpr int kRoofRayIgnored = 8;
// The hunters' sight skips this layer.
inline constexpr int kSightIgnored = 13;
}  // namespace layers

}  // namespace game
