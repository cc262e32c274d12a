#pragma once
// Names, tags and clips the house devices test or play.
namespace game::devices {

namespace names {
inline constexpr char kReadyPumpCollider[] = "ReadyPumpCollider";
inline constexpr char kHexinaRagdollClone[] = "HexinaRagdoll(Clone)";
}  // namespace names

namespace tags {
inline constexpr char kConcrete[] = "concrete";
inline constexpr char kBrunnsvev[] = "brunnsvev";  // the well winch's crank
inline constexpr char kStopRope[] = "stoprope";    // the rope's end
inline constexpr char kCar[] = "car";
}  // namespace tags

// The kinds of the car's loose parts, as the scene's parts name them.
namespace carParts {
inline constexpr char kBattery[] = "battery";
inline constexpr char kTopplock[] = "topplock";  // the cylinder head
inline constexpr char kSparkplug[] = "sparkplug";
inline constexpr char kFuel[] = "fuel";
inline constexpr char kCarKey[] = "carkey";
inline constexpr char kScrew[] = "screw";  // one cylinder-head screw
}  // namespace carParts

namespace clips {
inline constexpr char kMathissUpp[] = "MathissUpp";
inline constexpr char kMathissNer[] = "MathissNer";
inline constexpr char kSnurrDoorAnim[] = "snurrDoorAnim";
inline constexpr char kTunnelLock[] = "TunnelLock";
inline constexpr char kFalluckaNer[] = "FalluckaNer";
inline constexpr char kFalluckaUpp[] = "FalluckaUpp";
inline constexpr char kCarReverse[] = "CarReverse";
inline constexpr char kCarReverse2[] = "CarReverse2";
inline constexpr char kCarForward[] = "CarForward";
inline constexpr char kCarEscape[] = "CarEscape";
inline constexpr char kHeadForward[] = "HeadForward";
inline constexpr char kHeadBackward[] = "HeadBackward";
}  // namespace clips

}  // namespace game::devices
