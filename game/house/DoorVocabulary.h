#pragma once
// The door words the scene content must provide and the door code tests: state tags, the clips
// that move doors, drawers and hatches, and the names that mark used devices. Exact and
// case-sensitive. The two inner-door tags that others read too are in game/shared/Vocabulary.h.
namespace game::doors {

namespace tags {
inline constexpr char kInnerDoorOpen[] = "innerdooropen";
inline constexpr char kInnerDoorBlocked[] = "innerdoorblocked";
inline constexpr char kLockpickCollider[] = "lockpickcollider";  // a padlock
inline constexpr char kGardeClosed[] = "gardeclosed";            // a wardrobe
inline constexpr char kGardeOpen[] = "gardeopen";
inline constexpr char kLuckaLClosed[] = "luckalclosed";  // the left hatch
inline constexpr char kLuckaLOpen[] = "luckalopen";
inline constexpr char kLuckaRClosed[] = "luckarclosed";
inline constexpr char kLuckaROpen[] = "luckaropen";
inline constexpr char kDrawerInne[] = "drawerInne";  // drawers: in, out
inline constexpr char kDrawerUte[] = "drawerUte";
inline constexpr char kDrawerLitenInne[] = "drawerLitenInne";
inline constexpr char kDrawerLitenUte[] = "drawerLitenUte";
inline constexpr char kDrawerHallInne[] = "drawerHallInne";
inline constexpr char kDrawerHallUte[] = "drawerHallUte";
inline constexpr char kLodaOldInne[] = "lodaoldinne";
inline constexpr char kLodaOldUte[] = "lodaoldute";
inline constexpr char kGateClosed[] = "gateclosed";
inline constexpr char kGateLocked[] = "gatelocked";
inline constexpr char kCrowNest[] = "crownest";
inline constexpr char kGiljotinSpak[] = "giljotinspak";  // the guillotine's lever
inline constexpr char kTrainPairClosed[] = "trainpairclosed";
inline constexpr char kTrainPairOpen[] = "trainpairopen";
inline constexpr char kTrainPairClosed2[] = "trainpairclosed2";
inline constexpr char kTrainPairOpen2[] = "trainpairopen2";
inline constexpr char kTrainDoorClosed[] = "traindoorclosed";
inline constexpr char kTrainDoorOpen[] = "traindooropen";
inline constexpr char kBrokenWindow[] = "brokenwindow";
inline constexpr char kDoorOpener[] = "dooropener";
// What walks into a door's trigger.
inline constexpr char kHexina[] = "hexina";
inline constexpr char kGranpa[] = "granpa";
}  // namespace tags

namespace clips {
inline constexpr char kHouseDoorOpen[] = "HouseDoorOpen";
inline constexpr char kHouseDoorClose[] = "HouseDoorClose";
inline constexpr char kHouseDoorLocked[] = "HouseDoorLocked";  // the locked rattle
inline constexpr char kOpenGardedoor[] = "openGardedoor";
inline constexpr char kCloseGardedoor[] = "closeGardedoor";
inline constexpr char kLuckaLOpen[] = "luckaLopen";
inline constexpr char kLuckaLClose[] = "luckaLclose";
inline constexpr char kLuckaROpen[] = "luckaRopen";
inline constexpr char kLuckaRClose[] = "luckaRclose";
inline constexpr char kLodaUt[] = "lodaUt";
inline constexpr char kLodaIn[] = "lodaIn";
inline constexpr char kLitenLodaUt[] = "litenLodaUt";
inline constexpr char kLitenLodaIn[] = "litenLodaIn";
inline constexpr char kLodaHallOut[] = "lodaHallOut";
inline constexpr char kLodaHallIn[] = "lodaHallIn";
inline constexpr char kLodaOldOut[] = "lodaOldOut";
inline constexpr char kLodaOldIn[] = "lodaOldIn";
inline constexpr char kGrindOpenEscape[] = "GrindOpenEscape";
inline constexpr char kGiljotinOn[] = "giljotinOn";
inline constexpr char kSafeDoorOpen[] = "safeDoorOpen";
inline constexpr char kKlickMathissButton[] = "KlickMathissButton";
inline constexpr char kPedistalLuckaOpen[] = "PedistalLuckaOpen";
inline constexpr char kGeneratorButton[] = "generatorButton";
inline constexpr char kGateLocked[] = "GateLocked";
inline constexpr char kWeaponDoorOpen[] = "weaponDoorOpen";
inline constexpr char kOpenBaklucka[] = "openBaklucka";
inline constexpr char kCloseBaklucka[] = "closeBaklucka";
inline constexpr char kPianoOpen[] = "PianoOpen";
inline constexpr char kTrainPairOpen[] = "TrainPairOpen";
inline constexpr char kTrainPairClose[] = "TrainPairClose";
inline constexpr char kTrainPairOpen2[] = "TrainPairOpen2";
inline constexpr char kTrainPairClose2[] = "TrainPairClose2";
inline constexpr char kTrainDoorOpen[] = "TrainDoorOpen";
inline constexpr char kTrainDoorClose[] = "TrainDoorClose";
inline constexpr char kElectricSwitch[] = "ElectricSwitch";
}  // namespace clips

namespace names {
// Locked doors the hunters leave alone.
inline constexpr char kCellarDoor[] = "CellarDoor";
inline constexpr char kShedDoorHolder[] = "ShedDoorHolder";
// Devices the door system knows by name; several are renamed as they are used.
inline constexpr char kMathissButton[] = "MathissButton";
inline constexpr char kPedistalLucka[] = "PedistalLucka";
inline constexpr char kPedistalLuckaUnlocked[] = "PedistalLuckaUnlocked";
inline constexpr char kPedistalLuckaOpen[] = "PedistalLuckaOpen";
inline constexpr char kGeneratorButton[] = "GeneratorButton";
inline constexpr char kSpola[] = "Spola";  // the flush
inline constexpr char kWeapondoorUnlocked[] = "WeapondoorUnlocked";
inline constexpr char kBakluckaClose[] = "BakluckaClose";
inline constexpr char kBakluckaOpen[] = "BakluckaOpen";
inline constexpr char kPianoLucka[] = "PianoLucka";
inline constexpr char kPianoLuckaOpen[] = "PianoLuckaOpen";
inline constexpr char kPlayPianoColl[] = "PlayPianoColl";
inline constexpr char kElectricityBoxDoor[] = "Subway_ElectricityBoxDoor";
inline constexpr char kSubwayStation[] = "Subway_Station";
inline constexpr char kElectricalLeverOff[] = "ElectricalLeverOff";
inline constexpr char kElectricalLeverOn[] = "ElectricalLeverOn";
inline constexpr char kTicketRoomWindow[] = "Subway_TicketRoomWindow";
// The safe and weapon-locker doors are given this NAME once opened.
inline constexpr char kUsedDoor[] = "Untagged";
}  // namespace names

}  // namespace game::doors
