#pragma once
// The teleport trigger's twin, with its fields under other names.
#include "game/hunters/ChaserTeleport.h"

class TeleportMonster : public game::ChaserTeleport {
public:
    engine::Ref<engine::GameObject> monster;  // AIfollow

    static void describe(engine::Schema<TeleportMonster>& s) {
        s.field("monster", &TeleportMonster::monster).field("teleportPoint", &TeleportMonster::teleportPoint);
    }

protected:
    engine::Ref<engine::GameObject>& chaser() override { return monster; }
};
