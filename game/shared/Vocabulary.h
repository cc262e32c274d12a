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
// The crowbar's door after the window jump; the pick-up system tests this name.
inline constexpr char kCrowbarInPlace[] = "CrowbarInPlace";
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
inline constexpr char kLadder[] = "ladder";                    // the rungs the ladder ray climbs by
inline constexpr char kNoLadder[] = "noLadder";                // ends the climb where the rungs go on
inline constexpr char kTiltwall[] = "tiltwall";                // a low wall a standing player steps up onto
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
inline constexpr char kPlayerJumpWindow[] = "PlayerJumpWindow";  // the window jump's camera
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
// Water surfaces live on their own layer, which the default layer passes through.
inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;
}  // namespace layers

}  // namespace game
