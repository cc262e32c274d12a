#pragma once
// Names, tags and clips the iron maiden, the cell door, the props, the clocks and the ambience
// test or play.
namespace game::props {

namespace names {
inline constexpr char kSprint1[] = "Sprint1";  // the cell door's pins
inline constexpr char kSprint2[] = "Sprint2";
inline constexpr char kSparkle1[] = "Sparkle1";  // the hints at the pins
inline constexpr char kSparkle2[] = "Sparkle2";
inline constexpr char kKameralampa[] = "Kameralampa";  // the prison camera's lamp
inline constexpr char kBrokenPlankaOK[] = "brokenPlankaOK";
inline constexpr char kSubwayShopDoor[] = "Subway_ShopDoor";
}  // namespace names

namespace tags {
inline constexpr char kPrisonDoorLocked[] = "prisondoorlocked";
inline constexpr char kSprint1[] = "sprint1";
inline constexpr char kSprint2[] = "sprint2";
inline constexpr char kTerrain[] = "Terrain";
inline constexpr char kBackyardClock[] = "backyardclock";
}  // namespace tags

namespace clips {
inline constexpr char kHDopen[] = "HDopen";  // the iron maiden's two doors
inline constexpr char kHDclose[] = "HDclose";
inline constexpr char kVDopen[] = "VDopen";
inline constexpr char kVDclose[] = "VDclose";
inline constexpr char kSpak[] = "Spak";  // its lever
inline constexpr char kPrisondoorOpen[] = "prisondoorOpen";
inline constexpr char kPrisondoorClose[] = "prisondoorClose";
inline constexpr char kPrisondoorLocked[] = "prisondoorLocked";
inline constexpr char kKlocka[] = "Klocka";    // the striking clock's swing
inline constexpr char kShopBell[] = "klocka";  // the station shop's bell
inline constexpr char kGallerVindOpen[] = "GallerVindOpen";
}  // namespace clips

}  // namespace game::props
