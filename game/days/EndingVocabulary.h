#pragma once
// The names, clips and keys that the game over, the splash and the end scenes look up or play.
namespace game::ending {

namespace scenes {
inline constexpr char kMenu[] = "Menu";
inline constexpr char kGame[] = "Scene";
}  // namespace scenes

namespace names {
// The shot hunters' bodies; a game-over scene removes them before it poses the hunters.
inline constexpr char kHexinaRagdollShot[] = "HexinaRagdollShoot(Clone)";
inline constexpr char kGranpaRagdollShot[] = "GranpaRagdollShoot(Clone)";
}  // namespace names

namespace tags {
inline constexpr char kBearTrapActivated[] = "BearTrapActivated";  // a trap that snapped on the player
}  // namespace tags

namespace clips {
// The car scene.
inline constexpr char kDropDynamite[] = "dropDynamite";
inline constexpr char kLookInCar[] = "LookInCar";
inline constexpr char kWalkFromCar[] = "WalkFromCar";  // on the old man's root
inline constexpr char kWalkExplosion[] = "walkExplosion";
// The roof scene.
inline constexpr char kAttack[] = "attack";  // the moat monster's
// The subway scene.
inline constexpr char kTrainAway[] = "TrainAway";
inline constexpr char kDancing[] = "dancing";
// The end cut-scene.
inline constexpr char kHexinaMoveCamera[] = "HexinaMoveCamera";
// The escapes: the old man's clip in their tableaux (the old woman's is "Look"), the lever and the
// subway gate the train breaks open.
inline constexpr char kSearch[] = "search";
inline constexpr char kAcceleratorBack[] = "AcceleratorBack";
inline constexpr char kAcceleratorForward[] = "AcceleratorForward";
inline constexpr char kSubwayGatesOpen[] = "SubwayGatesOpen";
// The ending's camera move, played at half speed.
inline constexpr char kEndBookCamera[] = "EndBookCamera";
}  // namespace clips

namespace keys {
// 1: the end cut-scene goes back to the menu by itself. Nothing in the game writes it.
inline constexpr char kAdsOn[] = "ADSon";
}  // namespace keys

// What the trace calls the endings ("ending" events, one where each ending begins) and the
// under-bed captures ("capture" events, beside the capture watcher's request names).
namespace traces {
inline constexpr char kEnding[] = "ending";
inline constexpr char kGameOverCar[] = "gameOverCar";
inline constexpr char kGameOverRoof[] = "gameOverRoof";
inline constexpr char kGameOverSubway[] = "gameOverSubway";
inline constexpr char kGameOverPractice[] = "gameOverPractice";
inline constexpr char kGateEscape[] = "gateEscape";
inline constexpr char kTrainEscape[] = "trainEscape";
inline constexpr char kCarEscape[] = "carEscape";
inline constexpr char kCapture[] = "capture";
inline constexpr char kHexinaUnderBed[] = "hexinaUnderBed";
inline constexpr char kGranpaUnderBed[] = "granpaUnderBed";
inline constexpr char kUnderBed[] = "underBed";  // no hunter was looking under the bed
}  // namespace traces

}  // namespace game::ending
