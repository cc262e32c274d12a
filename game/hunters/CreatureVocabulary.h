#pragma once
// The creatures' words that the scene content must provide and their code tests: names, tags and
// clips of the ticket robot, the crow, the spiders, the rats, the bats and the chaser. Exact and
// case-sensitive. The words others share are in game/shared/Vocabulary.h.
#include "game/shared/Vocabulary.h"

namespace game::creatures {

namespace names {
inline constexpr char kSubwayStation[] = "Subway_Station";  // the station's floor
inline constexpr char kBearTrapCopy[] = "BearTrap(Clone)";
inline constexpr char kNavPrefix[] = "Nav";  // the chaser's waypoints "Nav1" ... "Nav19"
}  // namespace names

namespace tags {
inline constexpr char kObjectResetFloor[] = "objectresetfloor";
inline constexpr char kConcrete[] = "concrete";
inline constexpr char kWalls[] = "walls";
inline constexpr char kDoorLeftClosed[] = "doorLeftClosed";
inline constexpr char kGarderobDoorV[] = "garderobDoorV";
inline constexpr char kGarderobDoorH[] = "garderobDoorH";
}  // namespace tags

namespace clips {
// The ticket robot and the train's door pairs.
inline constexpr char kRobotHeadSpin[] = "RobotHeadSpin";
inline constexpr char kRobotHeadBlow[] = "RobotHeadBlow";
inline constexpr char kTrainPairOpen[] = "TrainPairOpen";
inline constexpr char kTrainPairOpen2[] = "TrainPairOpen2";
// The crow.
inline constexpr char kIdle[] = "idle";
inline constexpr char kFly[] = "fly";
inline constexpr char kAttack[] = "attack";
inline constexpr char kFlyShoot[] = "FlyShoot";
// The spiders.
inline constexpr char kWalk[] = "Walk";
inline constexpr char kDie[] = "die";
inline constexpr char kRun[] = "run";
inline constexpr char kSpiderLuckaClose[] = "SpiderLuckaClose";
// The rats.
inline constexpr char kRatIdle[] = "Idle";
inline constexpr char kRatRun[] = "Run";
// The chaser and the doors it opens.
inline constexpr char kHurt[] = "hurt";
inline constexpr char kManiacHeadAnim[] = "ManiacHeadAnim";
inline constexpr char kInnerdoorOpen[] = "InnerdoorOpen";
inline constexpr char kInnerdoorLeftOpen[] = "InnerdoorLeftOpen";
inline constexpr char kVgarderobDoorOpen[] = "VgarderobDoorOpen";
inline constexpr char kHgarderobDoorOpen[] = "HgarderobDoorOpen";
}  // namespace clips

}  // namespace game::creatures
