#pragma once
// The old woman's recovery manager on "GameController": brings her back after a knock-out, during
// a capture or the end of a day, and ends her stuns.
#include "game/hunters/HunterRecovery.h"

class hexinaRestartReal : public game::HunterRecovery {
public:
    engine::Ref<engine::GameObject> Hexina;      // carries EnemyAIHexina
    engine::Ref<engine::GameObject> HexinaBody;  // shown again at a respawn
    engine::Ref<engine::GameObject> HexinaStartPos1, HexinaStartPos2, HexinaStartPos3, HexinaStartPos4;
    bool hexinaRagdollSpawn = false;
    bool HexinaIsStunned = false;

    static void describe(engine::Schema<hexinaRestartReal>& s);

protected:
    const game::RecoveryProfile& profile() const override;
    bool& stunLatch() override;
};
