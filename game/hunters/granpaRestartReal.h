#pragma once
// The old man's recovery manager on "GameController": as hers, and it keeps track of whether he
// still carries his shotgun.
#include "game/hunters/HunterRecovery.h"

class EnemyAIGrandpa;

class granpaRestartReal : public game::HunterRecovery {
public:
    engine::Ref<engine::GameObject> Grandpa;      // carries EnemyAIGrandpa
    engine::Ref<engine::GameObject> GrandpaBody;  // shown again at a respawn
    engine::Ref<engine::GameObject> GrandpaStartPos1, GrandpaStartPos2, GrandpaStartPos3, GrandpaStartPos4;
    bool granpaRagdollSpawn = false;
    bool GranpaIsStunned = false;
    bool granpaHoldWeapon = false;                        // he carries the shotgun
    engine::Ref<engine::GameObject> GrandpaShotgun;       // the one in his hands
    engine::Ref<engine::GameObject> GrandpaSleepShotgun;  // the one beside him on the sofa

    static void describe(engine::Schema<granpaRestartReal>& s);

protected:
    const game::RecoveryProfile& profile() const override;
    bool& stunLatch() override;
    void beforeFirstFrame() override;
    void afterKnockOutWait() override;
    void stunEnded() override;
    void hunterEnabled() override;
    void hunterReset() override;
    void managerReset() override;

private:
    EnemyAIGrandpa& him() const;
};
