#pragma once
// The old man's brain: the hunters' shared blackboard and stages, read with his own eye, his own
// waypoints and the old woman's caught flag, plus the three things only he does: he shoots, he
// sleeps on his sofa and he notices the player at the edge of his view.
#include "game/hunters/HunterBlackboard.h"

class granpaRestartReal;

class EnemyAIGrandpa : public game::HunterBlackboard {
public:
    engine::Ref<engine::GameObject> granpaEye;       // the player distance is measured from here
    engine::Ref<engine::GameObject> hexina;          // the old woman's hunter object
    engine::Ref<engine::GameObject> SleepingGranpa;  // the figure on the sofa, shown while he sleeps
    bool granpaSleeping = false;                     // asleep on the sofa
    bool hexinaGetPlayer = false;                    // the old woman has the player
    engine::Ref<engine::GameObject> playerSeePoint;  // "PlayerSee": where he walks to follow the player
    engine::Ref<engine::GameObject> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9;  // nav9 is the sofa
    float shootDistance = 0.0f;               // the far edge of his firing band (m)
    float Sleepingtimer = 0.0f;               // counts down while he sleeps on his sofa; he wakes at 0
    float Sleepingtime = 0.0f;                // one sleep (s)
    bool granpaWillShoot = false;             // he is about to fire or his firing clip plays
    engine::Ref<engine::GameObject> redEyes;  // shown in the teddy rage
    engine::Ref<engine::GameObject> shotgunHand;
    bool granpaSeeSound = false;   // latch: his laugh at the player has played since the last pick
    bool granpaIsStunned = false;  // latch: the current stun has been reported
    bool noRotate = false;         // the firing clip holds his turn to the player
    float beforeShootTimer = 0.0f;
    float beforeShootTime = 0.0f;  // aiming time before he fires (s)

    static constexpr int kWaypoints = 9;

    static void describe(engine::Schema<EnemyAIGrandpa>& s);

protected:
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    // His shotgun pick-up.
    void onTriggerEnter(engine::Collider& other) override;

    const game::HunterProfile& profile() const override;
    game::HunterRecovery& recovery() const override;
    bool sleeping() const override { return granpaSleeping; }
    bool speedHeld() const override { return granpaWillShoot; }
    bool clipHeld() const override { return granpaWillShoot; }
    bool ownArrival() override;
    void showRage(bool on) override;
    bool facesPlayer() const override;
    bool leavesRagdoll() const override { return !granpaSleeping; }
    void seesWhileFollowing() override;
    void stunBegan() override;

private:
    granpaRestartReal& manager() const;
    mutable engine::Ref<granpaRestartReal> manager_;  // on gameController, asked every frame
    void sleepStage();
    void wake();
    void firingDecision();
};
