#pragma once
// The waypoint chaser: it patrols "Nav1" ... "Nav19", follows a player it has been woken onto
// while its sight ray keeps finding him, strikes at close range, opens doors in its way after a
// pause, and forgets him 10 s after it last saw him (4 s once he hides in a wardrobe).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavMeshAgent.h"

class AIfollow : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;
    static constexpr int kWaypoints = 19;

    Object target;
    Object nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10;
    Object nav11, nav12, nav13, nav14, nav15, nav16, nav17, nav18, nav19;
    Object player;
    engine::Ref<engine::NavMeshAgent> navComponent;
    float number = 0.0f;
    bool seePlayer = false;
    bool PlayerVisible = false;
    float playerVisibleTimer = 10.0f;
    bool playerHiding = false;  // the player is shut in the wardrobe
    bool reduseraTimerHiding = false;
    bool FollowPlayer = false;
    bool stopFollow = true;
    bool attackingPlayer = false;
    bool startHittingPlayer = false;
    bool stopHittingPlayer = false;
    float timer = 0.0f;
    bool timerOnOff = true;
    bool timerStop = false;
    bool waypointStop = false;
    bool waypointWaitTime = false;
    float Stucktimer = 0.0f;
    bool StucktimerOnOff = false;
    float distance = 0.0f;
    float distanceWaypoint = 0.0f;
    float seeRange = 10.0f;
    float attackRange = 4.0f;
    float RobotRotatespeed = 0.1f;
    Object yellowRay1;  // the sight ray
    Object yellowRay2;  // the door ray
    float yellowRayLenght = 0.0f;
    float seeClosedDoorTimer = 3.0f;
    float seeClosedGarderobDoorTimer = 3.0f;
    bool DoorClosedVisible = false;
    bool DoorOpenVisible = false;
    bool seeLockerDoor = false;
    bool ManiacSeeLocker = false;
    bool ManiacOpenLocker = false;
    bool monsterIsFreezed = false;
    bool disableMonster = false;
    bool monsterHurt = false;
    float timerCount2 = 2.0f;
    Object monsterHand;
    Object maniacHandSmash;
    Object animationHolder;  // "idle", "Walk", "attack", "hurt"
    Object monsterHeadAnim;
    engine::AudioClip maniacFootstepsWalk;
    engine::AudioClip maniacFootstepsFollow;
    bool maniacMoving = false;
    bool footstepPlaying = false;
    bool maniacSeePlayer = false;
    Object breathSoundHolder;  // maniacBreath
    Object screamSoundHolder;  // maniacScream

    void followPlayer();
    void randomNav();
    void newNav();
    engine::Routine attackPlayer();
    engine::Routine stopfollowPlayer();
    engine::Routine randomNavAfterAttack();
    engine::Routine stopAndAttack();
    engine::Routine afterFollow();
    void letMomSwing() {}
    void playerStillHiding() {}

    static void describe(engine::Schema<AIfollow>& s);

protected:
    void start() override;
    void update() override;

private:
    // Where it stops before the player it follows: short of its strike reach.
    float closeStop() const;
    Object& nav(int k);
    void targetByDraw(int drawn);
    void footsteps();
    void idleQuiet();
    void sightRay();
    void doorRay();
    void openDoor(engine::GameObject& door, const char* clip);
    void startStopAndAttack() { startRoutine(stopAndAttack()); }
    void startAfterFollow() { startRoutine(afterFollow()); }
    bool moving() const;
    engine::AudioSource& source() const;
    bool turnedOnce_ = false;
};
