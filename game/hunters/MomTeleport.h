#pragma once
// A teleport trigger that moves the chaser to its point while it does not see the player.
#include "game/hunters/ChaserTeleport.h"

class MomTeleport : public game::ChaserTeleport {
public:
    engine::Ref<engine::GameObject> mom;  // AIfollow

    static void describe(engine::Schema<MomTeleport>& s) {
        s.field("mom", &MomTeleport::mom).field("teleportPoint", &MomTeleport::teleportPoint);
    }

protected:
    engine::Ref<engine::GameObject>& chaser() override { return mom; }
};
