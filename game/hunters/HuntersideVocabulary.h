#pragma once
// Names, tags and clips the hunters' noise makers, ragdolls and hit triggers test or play.
namespace game::hunterside {

namespace names {
inline constexpr char kHexinaBody[] = "hexina";  // the hunters' colliding bodies, which the train knows
inline constexpr char kGranpaBody[] = "granpa";
inline constexpr char kHeliFront[] = "HeliFront";
inline constexpr char kShotgunParent[] = "ShotgunParent";  // the player's gun, which pushes bodies away
// The planks that fall when the old woman walks under them, in order.
inline constexpr const char* kPlankaVind[] = {"PlankaVind", "PlankaVind2", "PlankaVind3"};
// The shader a fading ragdoll turns to.
inline constexpr char kTransparentShader[] = "Transparent/VertexLit";
}  // namespace names

namespace tags {
inline constexpr char kPlankaWalk[] = "plankawalk";  // a plank that has fallen
}  // namespace tags

namespace clips {
inline constexpr char kAttack[] = "Attack";
}  // namespace clips

}  // namespace game::hunterside
