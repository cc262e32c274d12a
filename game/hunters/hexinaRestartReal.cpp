/*
 * Supplies HunterRecovery with what it needs to handle the old woman: a constant profile that ties
 * its roles to the fields of this class, and access to the stun latch in EnemyAIHexina. It
 * overrides just these two hooks, so the other recovery steps run as the base has them.
 */
#include "game/hunters/hexinaRestartReal.h"

#include "game/hunters/EnemyAIHexina.h"

namespace {

using game::managerField;
using H = hexinaRestartReal;

// Each row is a roll and each entry a start point: the second row gives 3 on the second floor. In
// the first three rows the cellar entry equals the row's number, but the fourth row gives 2 there,
// so start point 4 is not used for the cellar.
const game::RecoveryProfile kHexinaRestartRealProfile{
    .hunter = managerField(&H::Hexina),
    .body = managerField(&H::HexinaBody),
    .startPos = {managerField(&H::HexinaStartPos1), managerField(&H::HexinaStartPos2),
                 managerField(&H::HexinaStartPos3), managerField(&H::HexinaStartPos4)},
    .ragdollSpawn = managerField(&H::hexinaRagdollSpawn),
    .isStunned = managerField(&H::HexinaIsStunned),
    //                    cellar first second third
    .startPointByRoll = {{{1, 1, 1, 2}, {2, 2, 3, 4}, {3, 1, 4, 2}, {2, 2, 4, 4}}},
};

}  // namespace

void hexinaRestartReal::describe(engine::Schema<hexinaRestartReal>& s) {
    describeShared(s);
    s.field("Hexina", &hexinaRestartReal::Hexina)
        .field("HexinaBody", &hexinaRestartReal::HexinaBody)
        .field("HexinaStartPos1", &hexinaRestartReal::HexinaStartPos1)
        .field("HexinaStartPos2", &hexinaRestartReal::HexinaStartPos2)
        .field("HexinaStartPos3", &hexinaRestartReal::HexinaStartPos3)
        .field("HexinaStartPos4", &hexinaRestartReal::HexinaStartPos4)
        .field("hexinaRagdollSpawn", &hexinaRestartReal::hexinaRagdollSpawn)
        .field("HexinaIsStunned", &hexinaRestartReal::HexinaIsStunned);
}

const game::RecoveryProfile& hexinaRestartReal::profile() const {
    return kHexinaRestartRealProfile;
}

// The reference leads straight to the flag in her hunter component, so there is no copy to keep in
// step; Hexina must be set by the time it is called.
bool& hexinaRestartReal::stunLatch() {
    return Hexina->get<EnemyAIHexina>()->hexinaIsStunned;
}

ENGINE_REGISTER(hexinaRestartReal);
