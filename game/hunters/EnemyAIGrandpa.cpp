#include "game/hunters/EnemyAIGrandpa.h"

#include <array>

#include "game/days/playerCaught.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/player/BedView.h"
#include "game/shared/Vocabulary.h"

namespace {

using game::own;

constexpr std::array<game::HunterRef, EnemyAIGrandpa::kWaypoints> kNavFields{
    own(&EnemyAIGrandpa::nav1), own(&EnemyAIGrandpa::nav2), own(&EnemyAIGrandpa::nav3),
    own(&EnemyAIGrandpa::nav4), own(&EnemyAIGrandpa::nav5), own(&EnemyAIGrandpa::nav6),
    own(&EnemyAIGrandpa::nav7), own(&EnemyAIGrandpa::nav8), own(&EnemyAIGrandpa::nav9)};
constexpr char kNavNames[EnemyAIGrandpa::kWaypoints][5] = {"nav1", "nav2", "nav3", "nav4", "nav5",
                                                           "nav6", "nav7", "nav8", "nav9"};

// From waypoint 3 he goes on to 4 and beyond, from waypoint 2 to 3 and beyond. The sofa, waypoint
// 9, is an arrival of his own.
constexpr std::array<game::PassThrough, 2> kPassThrough{{{3, 7, false}, {2, 5, true}}};

const game::HunterProfile kProfile{
    .walkClip = "walk",
    .idleClip = "idle",
    .lookClip = "search",
    .hitClip = "attack",
    .bedLookClip = "underbed",
    .stunClip = game::clips::kStunned,
    .waypoints = kNavFields,
    .waypointPrefix = "granpaNav",
    .firstGoal = 4,
    .passThrough = kPassThrough,
    .ownMarker = game::names::kGranpaNoiseMarker,
    .noiseFallback = 9,  // his sofa
    .clearedByNoise = {},
    .leftOutBy = 1,  // only the old woman plays
    .eye = own(&EnemyAIGrandpa::granpaEye),
    .followPoint = own(&EnemyAIGrandpa::playerSeePoint),
    .followPointName = "PlayerSee",
    .otherHunterGetPlayer = own(&EnemyAIGrandpa::hexinaGetPlayer),
    .otherHunter = own(&EnemyAIGrandpa::hexina),
    .arrivalHeldBy = &EnemyAIGrandpa::playerGetCaught,
    .bedLookHoldsPatrol = false,
    .huntFlag = &fadeUpDownHexinaHunt::granpaHunting,
    .takePlayer = &playerCaught::granpaTakePlayer,
    .looksUnderBed = &game::BedView::lookAtGranpa,
    .stunLatch = own(&EnemyAIGrandpa::granpaIsStunned),
    .clearedByPursuit = {},
    // He stands aside without dropping his chase, strikes without the scream and lets the old
    // woman walk on; his stun leaves the follow for its end.
    .standAsideEndsChase = false,
    .blowHoldsOther = false,
    .screamBeforeBlow = false,
    .holdNarrowsView = false,
    .stunEndsFollow = false,
    // Standing, his safe re-target has a one-second window; past it only walking sets it off.
    .safeStandingUntil = 41.0f,
    .beforeShootTime = own(&EnemyAIGrandpa::beforeShootTime),
};

}  // namespace

void EnemyAIGrandpa::describe(engine::Schema<EnemyAIGrandpa>& s) {
    describeShared(s);
    s.field("granpaEye", &EnemyAIGrandpa::granpaEye)
        .field("hexina", &EnemyAIGrandpa::hexina)
        .field("granpaSleeping", &EnemyAIGrandpa::granpaSleeping)
        .field("hexinaGetPlayer", &EnemyAIGrandpa::hexinaGetPlayer)
        .field("playerSeePoint", &EnemyAIGrandpa::playerSeePoint);
    for (int i = 0; i < kWaypoints; ++i) s.field(kNavNames[i], kNavFields[i]);
    s.field("granpaWillShoot", &EnemyAIGrandpa::granpaWillShoot)
        .field("granpaIsStunned", &EnemyAIGrandpa::granpaIsStunned)
        .field("beforeShootTime", &EnemyAIGrandpa::beforeShootTime);
}

const game::HunterProfile& EnemyAIGrandpa::profile() const {
    return kProfile;
}

game::HunterRecovery& EnemyAIGrandpa::recovery() const {
    return *gameController->get<granpaRestartReal>();
}
