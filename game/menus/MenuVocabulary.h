#pragma once
// What the menu scene's code looks up: the figures' clips, the logo's clip and the outside links,
// named in project.json "links".
namespace game::menu {

namespace clips {
inline constexpr char kIdle[] = "idle";
inline constexpr char kSearch[] = "search";
inline constexpr char kShootGun[] = "shootGun";
inline constexpr char kLook[] = "Look";
inline constexpr char kHexinaText[] = "HexinaText";
}  // namespace clips

namespace links {
inline constexpr char kStore[] = "store";  // the maker's page in the application store
inline constexpr char kVideo[] = "video";
inline constexpr char kWeb[] = "web";  // the maker's web page
}  // namespace links

}  // namespace game::menu
