/*
 * Takes the robot through three stages: it chases a seen player or returns to guardPos, then waits
 * at actiDoorsPos once a ticket is accepted, and rolls home after the doors have been activated.
 * TicketRobotEyes supplies SeePlayer, and chase() picks between setAlarm and playerHaveTicket by
 * noTicket. The routines and update work together through flags such as alarm, callThem, playerOK
 * and AfterDoorsActivated. The agent's speed is shared by all of them: a zero stays until some
 * later step raises it again.
 */
#include "game/hunters/TicketRobotScript.h"

#include <array>
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/animation/OutlineEffect.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/TrainDoorPair.h"
#include "game/hunters/CreatureSteps.h"
#include "game/hunters/CreatureVocabulary.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/hunters/TicketRobotEyes.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Noise.h"
#include "game/shared/guardedStep.h"

namespace {

namespace names = game::names;
namespace tags = game::tags;
namespace cre = game::creatures;
using game::guardedStep;
using game::switchGuarded;

constexpr float kTicketRobotScriptSpeed = 3.5f;
constexpr float kArrived = 0.5f;
// Must stay above kChaseStop: the agent halts about 3.0 from the player, which is inside 3.5, so
// the ticket is checked there. With a reach below 3.0 a player standing still could be followed
// without ever being checked.
constexpr float kTicketRobotScriptNear = 3.5f;
constexpr float kFacing = 3.1f;
constexpr float kChaseStop = 3.0f;
constexpr float kOffGroundWait = 5.0f;
constexpr float kActivateWait = 4.0f;
constexpr float kGroundRay = 5.0f;
constexpr float kFirstCall = 2.0f;
constexpr float kCallPeriod = 4.0f;
constexpr int kCalls = 4;
constexpr float kShowTicketWait = 2.0f;

// The station's floor, and the items that may lie on it.
constexpr std::array<std::string_view, 3> kGroundNames{cre::names::kSubwayStation, cre::names::kBearTrapCopy,
                                                       names::kStoneShootCopy};
// The ray under the robot may meet one of these items before the floor, and that must not count as
// leaving the station.
constexpr std::array<std::string_view, 22> kGroundTags{
    tags::kGatefuse, tags::kTeddy,       tags::kMatches,        tags::kFirewood,      tags::kBridgecrank,
    tags::kPlanka,   tags::kSafekey,     tags::kSlingshot,      tags::kVas,           tags::kVas2,
    tags::kShotgun,  tags::kWeaponkey,   tags::kGeneratorCable, tags::kCoconut,       tags::kPadlockkey,
    tags::kShedkey,  tags::kAccelerator, tags::kCrowbar,        tags::kDoorActivator, tags::kElectricSwitch,
    tags::kCoin,     tags::kTrainkey};

bool isStationGround(const engine::GameObject& o) {
    for (auto n : kGroundNames)
        if (o.name == n) return true;
    for (auto t : kGroundTags)
        if (o.compareTag(t)) return true;
    return false;
}

float distanceTo(const engine::Component& self, const engine::Ref<engine::GameObject>& to) {
    return engine::math::distance(self.transform().position(), to->transform().position());
}

}  // namespace

void TicketRobotScript::describe(engine::Schema<TicketRobotScript>& s) {
    using T = TicketRobotScript;
    s.field("navComponent", &T::navComponent)
        .optional("its own agent, found at start")
        .field("player", &T::player)
        .field("guardPos", &T::guardPos)
        .field("actiDoorsPos", &T::actiDoorsPos)
        .field("actiDoorsCam", &T::actiDoorsCam)
        .field("hexina", &T::hexina)
        .field("granpa", &T::granpa)
        .field("checkGround", &T::checkGround)
        .field("noiceObj", &T::noiceObj)
        .field("dropPoint", &T::dropPoint)
        .field("alarmSound", &T::alarmSound)
        .field("robotSound", &T::robotSound)
        .field("checkTicketSound", &T::checkTicketSound)
        .field("ticketPic", &T::ticketPic)
        .field("smoke1", &T::smoke1)
        .field("smoke2", &T::smoke2)
        .field("smoke3", &T::smoke3)
        .field("RobotHead", &T::RobotHead)
        .field("RobotHeadLamp", &T::RobotHeadLamp)
        .field("Eye1", &T::Eye1)
        .field("Eye2", &T::Eye2)
        .field("trainDoors1", &T::trainDoors1)
        .field("trainDoors2", &T::trainDoors2)
        .field("tempCarveInTrain", &T::tempCarveInTrain)
        .field("doorActivator", &T::doorActivator)
        .field("doorActivatorTrain", &T::doorActivatorTrain)
        .field("doorActivatorNoice", &T::doorActivatorNoice)
        .field("SeePlayer", &T::SeePlayer)
        .field("noTicket", &T::noTicket)
        .field("playerOK", &T::playerOK)
        .field("alarm", &T::alarm)
        .field("callThem", &T::callThem)
        .field("okGround", &T::okGround)
        .field("okGroundTimer", &T::okGroundTimer)
        .field("goingBack", &T::goingBack)
        .field("inTheNest", &T::inTheNest)
        .field("distanceWaypoint", &T::distanceWaypoint)
        .field("waitTimer", &T::waitTimer)
        .field("AfterDoorsActivated", &T::AfterDoorsActivated)
        .field("RobotDead", &T::RobotDead)
        .field("timeShot", &T::timeShot)
        .op("RobotGetShot", &T::RobotGetShot);
}

void TicketRobotScript::start() {
    navComponent = get<engine::NavMeshAgent>();
}

// The two door stages come first because the return on RobotDead or playerOK further down would
// cut them off; both go on after the ticket is accepted, the first even when the robot is
// destroyed.
void TicketRobotScript::update() {
    if (playerOK && !AfterDoorsActivated) {
        distanceWaypoint = distanceTo(*this, actiDoorsPos);
        if (distanceWaypoint < kArrived) {
            navComponent->speed = 0.0f;
            okGroundTimer = 0.0f;
            goingBack = false;
            SeePlayer = false;
            game::faceHeading(transform(), actiDoorsCam->transform().position());
            waitTimer += engine::time().deltaTime();
            if (waitTimer > kActivateWait) activateDoors();
        }
    }
    // A separate test, not an else, so it already runs in the frame that activated the doors. Near
    // guardPos it stops the robot every frame, as nothing below the next return steers it any
    // more.
    if (AfterDoorsActivated) {
        distanceWaypoint = distanceTo(*this, guardPos);
        if (distanceWaypoint < kArrived) {
            navComponent->speed = 0.0f;
            okGroundTimer = 0.0f;
            goingBack = false;
            SeePlayer = false;
            inTheNest = true;
            robotSound->setActive(false);
        }
    }
    if (RobotDead || playerOK) return;

    if (!goingBack) {
        // The ray is cast after this block, so okGround is an earlier update's reading. It starts
        // false, so the first update heads for guardPos whatever the eyes report.
        if (SeePlayer && okGround) {
            chase();
        } else {
            navComponent->setDestination(guardPos->transform().position());
            navComponent->stoppingDistance = 0.0f;
            distanceWaypoint = distanceTo(*this, guardPos);
            // A round of calls already running goes on, but setAlarm will not begin another.
            alarm = false;
            if (distanceWaypoint < kArrived) {
                navComponent->speed = 0.0f;
                inTheNest = true;
                robotSound->setActive(false);
            }
        }
    }

    checkTheGround();
    if (!goingBack) {
        if (okGround) return;
        // Time off the floor adds up until a chase frame or the arrival home clears it. Below 5.0
        // seconds the robot stands still; if the floor is found again with the player in sight,
        // the chase resumes and restores the speed. Past 5.0 it gives up and turns back.
        okGroundTimer += engine::time().deltaTime();
        if (okGroundTimer < kOffGroundWait) navComponent->speed = 0.0f;
        if (okGroundTimer <= kOffGroundWait) return;
        navComponent->speed = kTicketRobotScriptSpeed;
        alarm = false;
        goingBack = true;
    }
    backToPost();
}

// Runs every frame while the player is seen on good ground, so starting a routine here must bear
// repetition: setAlarm returns at once while callThem is set, and playerOK keeps update from
// coming back here.
void TicketRobotScript::chase() {
    distanceWaypoint = distanceTo(*this, player);
    navComponent->setDestination(player->transform().position());
    navComponent->stoppingDistance = kChaseStop;
    navComponent->speed = kTicketRobotScriptSpeed;
    inTheNest = false;
    okGroundTimer = 0.0f;
    robotSound->setActive(true);
    if (distanceWaypoint < kTicketRobotScriptNear && noTicket && !playerHeld()) {
        alarm = true;
        startRoutine(setAlarm());
    } else if (distanceWaypoint < kTicketRobotScriptNear && !noTicket && !playerHeld() && !playerOK) {
        playerOK = true;
        startRoutine(playerHaveTicket());
    }
    // 3.1 lies just beyond the 3.0 stopping distance, so a robot that has halted still turns with
    // a player who walks around it.
    if (distanceWaypoint < kFacing) game::faceHeading(transform(), player->transform().position());
}

// A ray that hits nothing leaves okGround as it was. The reading is also frozen while goingBack,
// so okGround stays false all the way home and good ground on the way cannot restart the chase.
void TicketRobotScript::checkTheGround() {
    const auto hit =
        engine::physics::raycast(checkGround->transform().position(), -engine::math::kUp, kGroundRay);
    if (hit && hit->gameObject && !goingBack) okGround = isStationGround(*hit->gameObject);
}

void TicketRobotScript::backToPost() {
    distanceWaypoint = distanceTo(*this, guardPos);
    navComponent->setDestination(guardPos->transform().position());
    navComponent->stoppingDistance = 0.0f;
    // okGround is still false on arrival, so the next update takes the guard branch even if the
    // eyes set SeePlayer again. That branch sets inTheNest and silences robotSound; the ray then
    // takes a new reading.
    if (distanceWaypoint < kArrived) {
        navComponent->speed = 0.0f;
        okGroundTimer = 0.0f;
        goingBack = false;
        SeePlayer = false;
    }
}

bool TicketRobotScript::playerHeld() const {
    return player->get<FPSControllerNEW>()->playerCaught;
}

// The doors open even when the robot was destroyed while it waited; it just stays where it is.
void TicketRobotScript::activateDoors() {
    // Closes the waiting stage in update, so the doors are activated once.
    AfterDoorsActivated = true;
    if (!RobotDead) {
        navComponent->setDestination(guardPos->transform().position());
        navComponent->speed = kTicketRobotScriptSpeed;
    } else {
        navComponent->speed = 0.0f;
    }
    guardedStep(*this, "activate: trainDoors1",
                [&] { game::playClip(trainDoors1, cre::clips::kTrainPairOpen); });
    guardedStep(*this, "activate: trainDoors2",
                [&] { game::playClip(trainDoors2, cre::clips::kTrainPairOpen2); });
    switchGuarded(*this, "activate: checkTicketSound", checkTicketSound, true);
    guardedStep(*this, "activate: trainDoors1 pair",
                [&] { trainDoors1->get<game::TrainDoorPair>()->hexina_granpaCanOpen = true; });
    guardedStep(*this, "activate: trainDoors2 pair",
                [&] { trainDoors2->get<game::TrainDoorPair>()->hexina_granpaCanOpen = true; });
    switchGuarded(*this, "activate: tempCarveInTrain", tempCarveInTrain, false);
    guardedStep(*this, "activate: doorActivatorTrain",
                [&] { doorActivatorTrain->name = names::kActivateDoorsOK; });
}

// Makes one call or stays silent: nothing is dropped while the robot is heading back, at its post
// or destroyed, or while either hunter already has the player.
void TicketRobotScript::callHunters() {
    if (goingBack || inTheNest) return;
    const auto hunterHolds = [](const engine::Ref<engine::GameObject>& root) {
        auto h = game::hunterBelow(root);
        return h && h->playerGetCaught;
    };
    if (hunterHolds(hexina) || hunterHolds(granpa) || RobotDead) return;
    const auto& at = dropPoint->transform();
    engine::instantiate(noiceObj, at.position(), at.rotation());
    alarmSound->setActive(true);
}

// Calls fall 2, 6, 10 and 14 seconds after the start. Lowering alarm does not cut a round short,
// as callHunters decides for each call; alarm is read again when the next round begins, whose
// first call would come at about 16 seconds.
engine::Routine TicketRobotScript::setAlarm() {
    if (!alarm || callThem) co_return;
    callThem = true;
    co_await engine::seconds(kFirstCall);
    for (int call = 0; call < kCalls; ++call) {
        if (call > 0) co_await engine::seconds(kCallPeriod);
        guardedStep(*this, "setAlarm", [&] { callHunters(); });
    }
    // Must be cleared before the new run reads it, or that run would return at once and the alarm
    // would end after one round.
    callThem = false;
    startRoutine(setAlarm());
}

// Started once, since chase sets playerOK first. The old destination stands for 2.0 seconds, then
// the robot is sent to actiDoorsPos, where update takes over.
engine::Routine TicketRobotScript::playerHaveTicket() {
    switchGuarded(*this, "playerHaveTicket: Eye1", Eye1, false);
    switchGuarded(*this, "playerHaveTicket: Eye2", Eye2, false);
    guardedStep(*this, "playerHaveTicket: RobotHead",
                [&] { RobotHead->get<TicketRobotEyes>()->setEnabled(false); });
    co_await engine::seconds(kShowTicketWait);
    switchGuarded(*this, "playerHaveTicket: checkTicketSound", checkTicketSound, true);
    switchGuarded(*this, "playerHaveTicket: ticketPic", ticketPic, false);
    navComponent->setDestination(actiDoorsPos->transform().position());
    // Chase left this at 3.0; kept so, the agent would halt short of the spot, never come within
    // 0.5, and the doors would stay shut.
    navComponent->stoppingDistance = 0.0f;
    // The ground ray of the frame that took the ticket may have stopped it, and no later frame
    // looks at the ground again: it rolls on at the chase speed, or the train would stay shut.
    if (!RobotDead) navComponent->speed = kTicketRobotScriptSpeed;
}

// The count is a float, but small whole numbers are exact in it, so the == tests hold. A fourth
// hit makes timeShot 4.0 and matches no branch, so the activator is released only once.
void TicketRobotScript::RobotGetShot() {
    timeShot += 1.0f;
    if (timeShot == 1.0f) {
        switchGuarded(*this, "RobotGetShot: smoke1", smoke1, true);
    } else if (timeShot == 2.0f) {
        switchGuarded(*this, "RobotGetShot: smoke1", smoke1, false);
        switchGuarded(*this, "RobotGetShot: smoke2", smoke2, true);
    } else if (timeShot == 3.0f) {
        // From here update stops after its door stages, and callHunters stays silent even in a
        // round already running.
        RobotDead = true;
        switchGuarded(*this, "RobotGetShot: smoke1", smoke1, false);
        switchGuarded(*this, "RobotGetShot: smoke2", smoke2, false);
        switchGuarded(*this, "RobotGetShot: smoke3", smoke3, true);
        guardedStep(*this, "RobotGetShot: RobotHead", [&] {
            auto head = RobotHead->get<engine::Animation>();
            head->stop(cre::clips::kRobotHeadSpin);
            head->play(cre::clips::kRobotHeadBlow);
        });
        guardedStep(*this, "RobotGetShot: RobotHeadLamp", [&] {
            RobotHeadLamp->transform().setLocalRotation(engine::math::euler({-18.475f, -23.995f, 0.0f}));
        });
        guardedStep(*this, "RobotGetShot: navComponent", [&] { navComponent->speed = 0.0f; });
        switchGuarded(*this, "RobotGetShot: robotSound", robotSound, false);
        switchGuarded(*this, "RobotGetShot: Eye1", Eye1, false);
        switchGuarded(*this, "RobotGetShot: Eye2", Eye2, false);
        guardedStep(*this, "RobotGetShot: doorActivator", [&] {
            doorActivator->transform().setParent(nullptr);
            doorActivator->tag = tags::kDoorActivator;
        });
        guardedStep(*this, "RobotGetShot: doorActivator body",
                    [&] { doorActivator->get<engine::Rigidbody>()->isKinematic = false; });
        guardedStep(*this, "RobotGetShot: doorActivator outline",
                    [&] { doorActivator->get<engine::OutlineEffect>()->setEnabled(true); });
        switchGuarded(*this, "RobotGetShot: doorActivatorNoice", doorActivatorNoice, true);
    }
}

ENGINE_REGISTER(TicketRobotScript);
