#pragma once
// The door words the scene content must provide and the door code tests: state tags, the clips
// that move doors, drawers and hatches, and the names that mark used devices. Exact and
// case-sensitive. The two inner-door tags that others read too are in game/shared/Vocabulary.h.
#include "game/shared/Vocabulary.h"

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
// The door watcher members' states.
inline constexpr char kShedDoorOpenTag[] = "sheddooropen";
inline constexpr char kShedDoorClosedTag[] = "sheddoorclosed";
inline constexpr char kShedDoorLockedTag[] = "sheddoorlocked";
// The capitalised family is a state of its own: "innerdoorOpen" is not "innerdooropen".
inline constexpr char kInnerDoorOpenCap[] = "innerdoorOpen";
inline constexpr char kInnerDoorClosedCap[] = "innerdoorClosed";
inline constexpr char kInnerDoorLockedCap[] = "innerdoorLocked";
inline constexpr char kPlaceDoorLock[] = "placedoorlock";  // a security door's lock places, door shut
inline constexpr char kSmallDoorOpenTag[] = "smalldoorOpen";
inline constexpr char kSmallDoorClosedTag[] = "smalldoorClosed";
inline constexpr char kGallerDoorOpenTag[] = "gallerdooropen";
inline constexpr char kGallerDoorClosedTag[] = "gallerdoorclosed";
inline constexpr char kSoprumOpen[] = "soprumopen";  // the garbage room
inline constexpr char kSoprumClosed[] = "soprumclosed";
inline constexpr char kGardeDoorOpenTag[] = "gardedooropen";  // a locker
inline constexpr char kGardeDoorClosedTag[] = "gardedoorclosed";
inline constexpr char kLockerDoorOpenTag[] = "lockerdooropen";  // a wardrobe
inline constexpr char kLockerDoorClosedTag[] = "lockerdoorclosed";
inline constexpr char kVitrindoorROpen[] = "vitrindoorRopen";
inline constexpr char kVitrindoorRClosed[] = "vitrindoorRclosed";
inline constexpr char kClosetvOpen[] = "closetvopen";
inline constexpr char kClosetvClosed[] = "closetvclosed";
inline constexpr char kClosethOpen[] = "closethopen";
inline constexpr char kClosethClosed[] = "closethclosed";
inline constexpr char kKitchenDoorNereOpenTag[] = "kitchendoornereopen";
inline constexpr char kKitchenDoorNereClosedTag[] = "kitchendoornereclosed";
inline constexpr char kKitchenDoorOpenTag[] = "kitchendooropen";
inline constexpr char kKitchenDoorClosedTag[] = "kitchendoorclosed";
inline constexpr char kDoorOpenTag[] = "doorOpen";  // an old door; closed is game::tags::kDoorClosed
inline constexpr char kDoorLeftOpenTag[] = "doorLeftOpen";
inline constexpr char kDoorLeftClosedTag[] = "doorLeftClosed";
inline constexpr char kDoorLockedNoKey[] = "doorLockedNoKey";  // an old door the scene blocks
// What walks into a door's trigger.
using game::tags::kBob;  // the rats
using game::tags::kBuck;
using game::tags::kGranpa;
using game::tags::kHexina;
inline constexpr char kBaby[] = "Baby";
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
// The door watcher members' own clips.
inline constexpr char kShedDoorOpen[] = "ShedDoorOpen";
inline constexpr char kShedDoorClose[] = "ShedDoorClose";
inline constexpr char kShedDoorLocked[] = "ShedDoorLocked";
inline constexpr char kBackDoorOpen[] = "BackDoorOpen";
inline constexpr char kBackDoorClose[] = "BackDoorClose";
inline constexpr char kBackDoorLocked[] = "BackDoorLocked";
inline constexpr char kSmallDoorOpen[] = "SmallDoorOpen";
inline constexpr char kSmallDoorClose[] = "SmallDoorClose";
inline constexpr char kSmallDoorLocked[] = "SmallDoorLocked";
inline constexpr char kGallerDoorOpen[] = "GallerDoorOpen";
inline constexpr char kGallerDoorClose[] = "GallerDoorClose";
inline constexpr char kSoprumsDoorOpen[] = "soprumsDoorOpen";
inline constexpr char kSoprumsDoorClose[] = "soprumsDoorClose";
inline constexpr char kLockerDoorOpen[] = "LockerDoorOpen";
inline constexpr char kLockerDoorClose[] = "LockerDoorClose";
inline constexpr char kWardrobeOpen[] = "WardrobeOpen";
inline constexpr char kWardrobeClose[] = "WardrobeClose";
inline constexpr char kVitrindoorHallOpen[] = "VitrindoorHallOpen";
inline constexpr char kVitrindoorHallClose[] = "VitrindoorHallClose";
inline constexpr char kClosetDoorvOpen[] = "ClosetDoorvOpen";
inline constexpr char kClosetDoorvClose[] = "ClosetDoorvClose";
inline constexpr char kClosetDoorhOpen[] = "ClosetDoorhOpen";
inline constexpr char kClosetDoorhClose[] = "ClosetDoorhClose";
inline constexpr char kKitchenDoorNereOpen[] = "kitchenDoorNereOpen";
inline constexpr char kKitchenDoorNereClose[] = "kitchenDoorNereClose";
inline constexpr char kKitchenDoorOpen[] = "kitchenDoorOpen";
inline constexpr char kKitchenDoorClose[] = "kitchenDoorClose";
// The old doors'; the chaser opens them, and the back door swings itself back with the first.
inline constexpr char kInnerdoorOpen[] = "InnerdoorOpen";
inline constexpr char kInnerdoorClose[] = "InnerdoorClose";
inline constexpr char kInnerdoorLeftOpen[] = "InnerdoorLeftOpen";
inline constexpr char kInnerdoorLeftClose[] = "InnerdoorLeftClose";
inline constexpr char kWindowOpenClose[] = "windowOpenClose";
inline constexpr char kElectricDoorOpen[] = "ElectricDoorOpen";
inline constexpr char kElectricDoorClose[] = "ElectricDoorClose";
// Played by the secret door trigger.
inline constexpr char kSecretDoorOpen[] = "SecretDoorOpen";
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
inline constexpr char kBaklucka[] = "Baklucka";  // the back hatch while it moves
inline constexpr char kPianoLucka[] = "PianoLucka";
inline constexpr char kPianoLuckaOpen[] = "PianoLuckaOpen";
inline constexpr char kPlayPianoColl[] = "PlayPianoColl";
inline constexpr char kElectricityBoxDoor[] = "Subway_ElectricityBoxDoor";
inline constexpr char kSubwayStation[] = "Subway_Station";
inline constexpr char kElectricalLeverOff[] = "ElectricalLeverOff";
inline constexpr char kElectricalLeverOn[] = "ElectricalLeverOn";
inline constexpr char kTicketRoomWindow[] = "Subway_TicketRoomWindow";
inline constexpr char kHylla[] = "Hylla";  // the shelf that can block a door
// The train pairs' leaves, whose obstacles go off in practice.
inline constexpr char kSubway1DoorL[] = "Subway1_DoorL";
inline constexpr char kSubway1DoorR[] = "Subway1_DoorR";
inline constexpr char kSubway2DoorL[] = "Subway2_DoorL";
inline constexpr char kSubway2DoorR[] = "Subway2_DoorR";
// The safe and weapon-locker doors are given this NAME once opened.
inline constexpr char kUsedDoor[] = "Untagged";
}  // namespace names

}  // namespace game::doors

// The two-door wardrobe that shuts the player in: its leaves' clips and the tags the chaser
// finds them by.
namespace game::doors::wardrobe {
inline constexpr char kVClose[] = "VgarderobDoorClose";
inline constexpr char kHClose[] = "HgarderobDoorClose";
inline constexpr char kVOpen[] = "VgarderobDoorOpen";
inline constexpr char kHOpen[] = "HgarderobDoorOpen";
inline constexpr char kTagV[] = "garderobDoorV";
inline constexpr char kTagH[] = "garderobDoorH";
}  // namespace game::doors::wardrobe
