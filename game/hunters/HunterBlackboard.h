#pragma once
// What the two human hunters share: the blackboard fields that carry the same name and meaning on
// both, the stages of the physics step that both run, and the helpers whose rules are the same for
// both (face-turn, waypoint lottery, difficulty table, ground probe). A hunter's profile holds the
// values in which the two differ, its hooks the steps; each hunter keeps its own physics step,
// which calls these stages in its own order.
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/LookAtMotor.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"

class fadeUpDownHexinaHunt;
class fadeUpDownTeddyMusic;
class playerCaught;

namespace game {

class BedView;
class HunterRecovery;

// Turns `body` toward `point` by at most `maxRadians`: the forward direction is rotated toward the
// point and the body then looks along it. A point at the body's own position leaves it as it is.
void faceTurn(engine::Transform& body, const engine::Vec3& point, float maxRadians);
// Looks along `direction`; a zero-length direction keeps the rotation. False when it kept it.
bool lookAlong(engine::Transform& body, const engine::Vec3& direction);

// The lottery: numbers 2k - 1 and 2k pick waypoint k of `waypointCount`; anything else picks none (0).
int lotteryWaypoint(float number, int waypointCount);
// The waypoint object "<prefix><k>", empty when there is none.
engine::Ref<engine::GameObject> findWaypoint(std::string_view prefix, int k);

// One row of the follow table by "DifficultyData"; an empty value keeps the scene's.
struct DifficultyRow {
    std::optional<float> followSpeed;
    std::optional<float> animFollowSpeed;
    std::optional<float> howLongFollow;
    bool avoidanceOff = false;
    std::optional<float> beforeShootTime;  // the old man's aiming time
};
DifficultyRow difficultyRow(int difficulty);

// What the ground ray finds under a hunter.
enum class GroundSurface { Unchanged, Gravel, Floor, Water };
// Casts 5 m straight down from `origin`; Unchanged when nothing or some other surface is hit.
GroundSurface probeGround(const engine::Vec3& origin, bool walkingWater);
template <class Footstep>
void applyGroundSurface(Footstep& f, GroundSurface s) {
    if (s == GroundSurface::Unchanged) return;
    f.walkGrus = s == GroundSurface::Gravel;
    f.walkFloor = s == GroundSurface::Floor;
    f.walkWater = s == GroundSurface::Water;
}

class HunterBlackboard;
using HunterRef = engine::Ref<engine::GameObject> HunterBlackboard::*;
using HunterFlag = bool HunterBlackboard::*;
using HunterFloat = float HunterBlackboard::*;
// A field of one hunter's own class (her `hexinaEye`, his `granpaEye`) as the shared stages read it.
template <class T, class Hunter>
constexpr T HunterBlackboard::*own(T Hunter::*field) {
    return static_cast<T HunterBlackboard::*>(field);
}

// A waypoint the hunter never waits at: arriving there draws the next one at once.
struct PassThrough {
    int waypoint;
    int drawFrom;       // the lowest number drawn; the highest is the lottery's own
    bool forgetsNoise;  // the arrival also drops a pending noise
};

// The values in which the two hunters differ.
struct HunterProfile {
    // Clips on the model.
    const char* walkClip;
    const char* idleClip;
    const char* lookClip;  // standing while a noise is pending
    const char* hitClip;   // the blow
    const char* bedLookClip;
    const char* stunClip;
    // The fields nav1 ... navN in order, and the name their objects are found by ("<prefix>k").
    std::span<const HunterRef> waypoints;
    const char* waypointPrefix;
    // The scene's value of this waypoint is the first goal unless the scene's number picks one.
    int firstGoal;
    std::span<const PassThrough> passThrough;
    const char* ownMarker;  // arriving at a destination of this name starts a search
    // Where a noise sends the hunter when only a left-over "Old" marker is found.
    int noiseFallback;
    // Flags of the hunter's own that walking to a noise clears.
    std::span<const HunterFlag> clearedByNoise;
    int leftOutBy;  // the "hexinagrampsboth" value that leaves this hunter out
    HunterRef eye;  // the player distance is measured from here
    // What the hunter walks to while following the player, found at start-up by this name.
    HunterRef followPoint;
    const char* followPointName;
    HunterFlag otherHunterGetPlayer;  // the other hunter has the player
    HunterRef otherHunter;            // the other hunter's object
    HunterFlag arrivalHeldBy;         // while set, reaching a destination counts for nothing
    // The gait, the end of a wait, the search and the sighting hold while a bed is looked under.
    bool bedLookHoldsPatrol;
    // This hunter's flag on the hunt-music fader, its capture request, and its mark on a bed's view.
    bool fadeUpDownHexinaHunt::*huntFlag;
    bool playerCaught::*takePlayer;
    bool BedView::*looksUnderBed;
    HunterFlag stunLatch;  // the current stun has been reported
    // Flags of the hunter's own that going after the player clears.
    std::span<const HunterFlag> clearedByPursuit;
    bool standAsideEndsChase;  // standing aside also ends the chase
    bool blowHoldsOther;       // the blow stops the other hunter's decision as well
    bool screamBeforeBlow;     // the capture scream comes before the blow's wait
    bool holdNarrowsView;      // holding the player narrows his view
    bool stunEndsFollow;       // the start of a stun ends the follow (else its end does)
    // Standing, the safe re-target fires only while its timer is at most this.
    float safeStandingUntil = std::numeric_limits<float>::infinity();
    HunterFloat beforeShootTime = nullptr;  // a hunter who shoots takes it from the difficulty row
    // Arriving at a plain waypoint, the hunter settles into its idle clip.
    bool idleAtStop = false;
    // An aiming time that restarts whenever the hunter follows the player without seeing him.
    HunterFloat aimTimer = nullptr;
    // The under-bed look plays at this speed; empty keeps the clip's own.
    std::optional<float> bedLookSpeed = std::nullopt;
    // Flags of the hunter's own that a knock-out or the start of a stun clears.
    std::span<const HunterFlag> clearedOutOfPlay = {};
    // Flags of the hunter's own that every waypoint pick clears.
    std::span<const HunterFlag> clearedByNewNav = {};
};

class HunterBlackboard : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> boneController;  // carries the head motor
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::GameObject> target;  // current destination
    bool monsterGetPlayer = false;
    bool duskmaidGetPlayer = false;
    engine::Ref<engine::GameObject> bedtargetTemp1, bedtargetTemp2, bedtargetTemp3;
    float walkSpeed = 0.0f;
    float walkAnimSpeed = 0.0f;
    float hexinasFollowSpeed = 0.0f;
    float hexinasAnimFollowSpeed = 0.0f;
    engine::Ref<engine::GameObject> bedCam1, bedCam2, bedCam3;
    bool hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false;
    bool playerHiding = false;
    bool playerHidingNotTouch = false;
    engine::Ref<engine::GameObject> player;     // the approach table tests whether this is the target
    engine::Ref<engine::GameObject> playerPos;  // "Main Camera"
    engine::Ref<engine::NavMeshAgent> navComponent;
    float number = 0.0f;  // lottery number
    float speed = 0.0f;   // face-turn rate, radians per second
    bool seePlayer = false;
    bool seePlayerTimer = false;
    bool waypointStop = false;
    bool waypointStart = true;
    float distanceWaypoint = 0.0f;
    float distance = 0.0f;
    float attackDistance = 0.0f;
    float timer = 0.0f;
    float timerSee = 0.0f;
    float timerSearch = 0.0f;
    float timerBed = 0.0f;
    float safeTimer = 0.0f;
    float safeTimerStandStill = 0.0f;
    bool resetSafeTimer = false;
    bool startTimerSearch = false;
    bool HexinaSearching = false;
    bool HexinaMoving = false;
    bool attackingPlayer = false;
    bool huntPlayer = false;
    bool hexinaIsFollow = false;
    engine::Ref<engine::GameObject> animationHolder;  // the model: clips and footsteps
    bool stopWalk = false;
    bool hexinaHearObject = false;
    bool playerHidingUnderBed = false;
    bool hexinaLookUnderBed = false;
    engine::Ref<engine::GameObject> allBedButtons;
    bool playerGetCaught = false;
    bool dontHitPlayer = false;
    engine::Ref<engine::GameObject> doorRay;
    engine::Ref<engine::GameObject> checkGround;
    float seeClosedDoorTimer = 0.0f;
    bool hexinaSeeDoor = false;
    bool hexinaNOTSeeDoor = false;
    bool hexinaSeeLockedDoor = false;
    bool stopSeeLockedDoor = false;
    bool playerCaughtLastTime = false;
    engine::Ref<engine::GameObject> playerHukaKnapp;  // carries playerCrawl
    engine::Ref<engine::GameObject> playerHukaKnappParent;
    bool soundPlaying = false;
    engine::Ref<engine::GameObject> soundHolder1, soundHolder2, soundHolder3;
    engine::Ref<engine::GameObject> playerSounds;
    engine::Ref<engine::GameObject> hexinaSounds;
    bool hitByGun = false;
    bool getStunned = false;
    bool ragdollSpawn = false;
    engine::Ref<engine::GameObject> hexinaForceRagdoll;  // template
    engine::Ref<engine::GameObject> hexinaDisaper;
    engine::Ref<engine::GameObject> hexinaGoneEasyShotText, hexinaGoneNormalShotText, hexinaGoneHardShotText,
        hexinaGoneExtremeShotText;
    bool playerNearHexina = false;
    bool HexinaGonnaSmack = false;
    bool hexinaEyeColorTimerOn = false;
    float hexinaEyeColorTimer = 0.0f;
    engine::Ref<engine::GameObject> teddyMusicHolder;
    engine::Ref<engine::GameObject> HexinaHuntMusicHolder;
    bool PlayerEscaped = false;
    bool PlayerDead = false;
    bool walkingWater = false;
    bool playerHaveTeddy = false;
    float beforeHitTimer = 0.0f;
    float howLongFollow = 0.0f;
    bool playerStandBed = false;

    // Picks the waypoint of `number` and sets the hunter walking there.
    void newNav();
    engine::Routine resetLockedDoorSee();
    // Target the player at follow speed; the search is off.
    void followPlayer();
    void HexinaDecisions();
    void facePlayer();
    void facePlayerBed();
    // The strike, in the blow or the hold form by `playerCaughtLastTime`.
    engine::Routine Playercaught();
    // The player fell to his death: the hunter stands.
    void playerFallDead();
    // Ragdoll, body hidden, decision off, and the message by difficulty.
    void hexinaHitByGun();
    // The game is over for this hunter: the decision stays idle for the rest of the scene.
    void disableHeadFollow();
    void disableOnlyHeadFollow();
    // Waypoint k (1 to the hunter's count), empty outside that range.
    engine::Ref<engine::GameObject> waypoint(int k) const;

    // Practice, or the hunter option leaves this one out: it walks its rounds unseen and untouchable.
    bool walksUnseen() const { return practice() || leftOut(); }

    // The fields above and the shared operations, for a hunter's describe().
    template <class T>
    static void describeShared(engine::Schema<T>& s);

protected:
    // The head motor; empty until the start-up has fetched it.
    engine::Ref<engine::LookAtMotor> headMotor;
    bool startedUp = false;

    virtual const HunterProfile& profile() const = 0;
    // Its recovery manager on "GameController".
    virtual HunterRecovery& recovery() const = 0;

    // Hooks: the steps in which the hunters differ. The defaults are what a hunter without that
    // feature does.
    // His sleep on the sofa: the stand-still re-target and the patrol pick wait for the wake.
    virtual bool sleeping() const { return false; }
    // Something else owns the agent's speed for now (her trap drop, his firing): the patrol leaves it.
    virtual bool speedHeld() const { return false; }
    // A clip that must play out (his firing): the gait starts no walk or idle over it.
    virtual bool clipHeld() const { return false; }
    // An arrival this hunter handles itself (his sofa); true when it did.
    virtual bool ownArrival() { return false; }
    // After every newNav, picked or not (her sweep of the shared noise markers).
    virtual void afterNewNav() {}
    // A search has begun at the hunter's own noise marker (her furniture clean-up).
    virtual void searchStartedAtMarker() {}
    // A search ran its full time and the patrol took over again (her bear trap).
    virtual void searchEnded() {}
    // The teddy rage shows, or is over (her eye colour).
    virtual void showRage(bool on) { (void)on; }
    // Following, close enough to turn to the player.
    virtual bool facesPlayer() const { return distance < 4.0f; }
    // A knock-out leaves a ragdoll where the hunter stood.
    virtual bool leavesRagdoll() const { return true; }
    // The under-bed catch has started the day's end (her pending noise).
    virtual void caughtUnderBed() {}
    // Walking after the player with him in sight (his laugh).
    virtual void seesWhileFollowing() {}
    // Once at the start of each stun (his shotgun left for the taking).
    virtual void stunBegan() {}

    // The touch volume: the player touching the hunter makes it turn to him.
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // The start-up both hunters run before their first frame.
    void startUp();

    // The stages of the physics step, in the order the old woman runs them.
    void captureTurn();
    void standAside();
    void teddyRageEyes();
    void distanceUpdate();
    void targetFallback();
    bool mainGate() const;
    void gateTargetFallback();  // inside the main gate
    void safeRetarget();
    void gaitUpdate();
    void approachAndArrival();
    void waypointWait();
    void sightingAndTeddyChase();
    void followUpkeep();
    void search();
    void doorHandling();
    template <class Footstep>
    void groundSurface();
    void strikeCheck();
    void bedCheckAndFollowRefresh();
    void noiseTarget();
    void bedTargetAndDecisions();
    void touchTurn();
    void knockOut();
    void stun();

    bool caughtByOther() const;
    // The hunter option leaves this hunter out: it walks unseen and skips its own extras.
    bool leftOut() const;
    static bool practice();
    // Neither practice nor left out: the teddy rage, the doors and the stand-still re-target run.
    bool fullGame() const { return !practice() && !leftOut(); }

    void fetchHeadMotor();
    void headMotorOff();
    fadeUpDownHexinaHunt& huntMusic() const;
    fadeUpDownTeddyMusic& teddyMusic() const;
    // The other hunter's blackboard.
    HunterBlackboard& other() const;
    // Tells the other hunter that this one has the player; `stops` also halts its decision.
    void tellOtherHunter(bool stops);
    // Follow speeds and aiming time by "DifficultyData", then the hunter option "hexinagrampsboth".
    void applyDifficulty();
    void setObstacleAvoidance(bool on);
    // The agent moved in the last step.
    bool agentMoving() const;
    static float stepTime();
    static int drawNumber(int minInclusive, int maxExclusive);
    // A lottery number from `from` up to the hunter's last waypoint.
    void drawWaypoint(int from);
    void crossFadeWalk(float clipSpeed);

private:
    void underBedCatch();
    // A strike with no one to hold ends at once and leaves nothing set behind it.
    void strikeCameToNothing();
    void standStillRetarget();
    // The door stage's parts.
    engine::Ref<engine::GameObject> doorInFront() const;
    void closedDoor(engine::GameObject& door);
    void lockedDoor(engine::GameObject& door);
    void hidingPlace(engine::GameObject& door, const char* openClip);
    void doorLeftBehind();
    void standAtDoor();
    void freeWay(bool walkWhileFollowing);
    bool arrived() const;
    void arrival();
    void searchStartsAtMarker();
    // Aims at a marker of this kind, or at the fallback when only its "Old" name is left.
    void takeMarker(std::string_view current);
};

template <class Footstep>
void HunterBlackboard::groundSurface() {
    const auto surface = probeGround(checkGround->transform().position(), walkingWater);
    applyGroundSurface(*animationHolder->get<Footstep>(), surface);
}

template <class T>
void HunterBlackboard::describeShared(engine::Schema<T>& s) {
    using B = HunterBlackboard;
    s.field("boneController", &B::boneController)
        .field("gameController", &B::gameController)
        .field("target", &B::target)
        .optional("chosen in play; read only when set")
        .field("monsterGetPlayer", &B::monsterGetPlayer)
        .field("duskmaidGetPlayer", &B::duskmaidGetPlayer)
        .field("bedtargetTemp1", &B::bedtargetTemp1)
        .field("bedtargetTemp2", &B::bedtargetTemp2)
        .field("bedtargetTemp3", &B::bedtargetTemp3)
        .field("walkSpeed", &B::walkSpeed)
        .field("walkAnimSpeed", &B::walkAnimSpeed)
        .field("hexinasFollowSpeed", &B::hexinasFollowSpeed)
        .field("hexinasAnimFollowSpeed", &B::hexinasAnimFollowSpeed)
        .field("bedCam1", &B::bedCam1)
        .field("hidingUnderBed1", &B::hidingUnderBed1)
        .field("bedCam2", &B::bedCam2)
        .field("hidingUnderBed2", &B::hidingUnderBed2)
        .field("bedCam3", &B::bedCam3)
        .field("hidingUnderBed3", &B::hidingUnderBed3)
        .field("playerHiding", &B::playerHiding)
        .field("playerHidingNotTouch", &B::playerHidingNotTouch)
        .field("player", &B::player)
        .field("playerPos", &B::playerPos)
        .field("navComponent", &B::navComponent)
        .optional("its own agent, found at start")
        .field("number", &B::number)
        .field("speed", &B::speed)
        .field("seePlayer", &B::seePlayer)
        .field("seePlayerTimer", &B::seePlayerTimer)
        .field("waypointStop", &B::waypointStop)
        .field("waypointStart", &B::waypointStart)
        .field("distanceWaypoint", &B::distanceWaypoint)
        .field("distance", &B::distance)
        .field("attackDistance", &B::attackDistance)
        .field("timer", &B::timer)
        .field("timerSee", &B::timerSee)
        .field("timerSearch", &B::timerSearch)
        .field("timerBed", &B::timerBed)
        .field("safeTimer", &B::safeTimer)
        .field("safeTimerStandStill", &B::safeTimerStandStill)
        .field("resetSafeTimer", &B::resetSafeTimer)
        .field("startTimerSearch", &B::startTimerSearch)
        .field("HexinaSearching", &B::HexinaSearching)
        .field("HexinaMoving", &B::HexinaMoving)
        .field("attackingPlayer", &B::attackingPlayer)
        .field("huntPlayer", &B::huntPlayer)
        .field("hexinaIsFollow", &B::hexinaIsFollow)
        .field("animationHolder", &B::animationHolder)
        .field("stopWalk", &B::stopWalk)
        .field("hexinaHearObject", &B::hexinaHearObject)
        .field("playerHidingUnderBed", &B::playerHidingUnderBed)
        .field("hexinaLookUnderBed", &B::hexinaLookUnderBed)
        .field("allBedButtons", &B::allBedButtons)
        .field("playerGetCaught", &B::playerGetCaught)
        .field("dontHitPlayer", &B::dontHitPlayer)
        .field("doorRay", &B::doorRay)
        .field("checkGround", &B::checkGround)
        .field("seeClosedDoorTimer", &B::seeClosedDoorTimer)
        .field("hexinaSeeDoor", &B::hexinaSeeDoor)
        .field("hexinaNOTSeeDoor", &B::hexinaNOTSeeDoor)
        .field("hexinaSeeLockedDoor", &B::hexinaSeeLockedDoor)
        .field("stopSeeLockedDoor", &B::stopSeeLockedDoor)
        .field("playerCaughtLastTime", &B::playerCaughtLastTime)
        .field("playerHukaKnapp", &B::playerHukaKnapp)
        .field("playerHukaKnappParent", &B::playerHukaKnappParent)
        .field("soundPlaying", &B::soundPlaying)
        .field("soundHolder1", &B::soundHolder1)
        .field("soundHolder2", &B::soundHolder2)
        .field("soundHolder3", &B::soundHolder3)
        .field("playerSounds", &B::playerSounds)
        .field("hexinaSounds", &B::hexinaSounds)
        .field("hitByGun", &B::hitByGun)
        .field("getStunned", &B::getStunned)
        .field("ragdollSpawn", &B::ragdollSpawn)
        .field("hexinaForceRagdoll", &B::hexinaForceRagdoll)
        .field("hexinaDisaper", &B::hexinaDisaper)
        .field("hexinaGoneEasyShotText", &B::hexinaGoneEasyShotText)
        .field("hexinaGoneNormalShotText", &B::hexinaGoneNormalShotText)
        .field("hexinaGoneHardShotText", &B::hexinaGoneHardShotText)
        .field("hexinaGoneExtremeShotText", &B::hexinaGoneExtremeShotText)
        .field("playerNearHexina", &B::playerNearHexina)
        .field("HexinaGonnaSmack", &B::HexinaGonnaSmack)
        .field("hexinaEyeColorTimerOn", &B::hexinaEyeColorTimerOn)
        .field("hexinaEyeColorTimer", &B::hexinaEyeColorTimer)
        .field("teddyMusicHolder", &B::teddyMusicHolder)
        .field("HexinaHuntMusicHolder", &B::HexinaHuntMusicHolder)
        .field("PlayerEscaped", &B::PlayerEscaped)
        .field("PlayerDead", &B::PlayerDead)
        .field("walkingWater", &B::walkingWater)
        .field("playerHaveTeddy", &B::playerHaveTeddy)
        .field("beforeHitTimer", &B::beforeHitTimer)
        .field("howLongFollow", &B::howLongFollow)
        .field("playerStandBed", &B::playerStandBed)
        .op("newNav", &B::newNav)
        .op("playerFallDead", &B::playerFallDead)
        .op("disableHeadFollow", &B::disableHeadFollow)
        .op("disableOnlyHeadFollow", &B::disableOnlyHeadFollow);
}

}  // namespace game
