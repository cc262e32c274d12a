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
