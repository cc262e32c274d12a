#pragma once
// The player's own trigger handler: a fall onto a reset floor puts him back, water stops blocking
// him, and stepping into the moat raises the moat alarm.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class playerResetFloor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerResetPos;
    engine::Ref<engine::GameObject> monster;  // carries MoatMonsterControls
    engine::Ref<engine::GameObject> hexina, granpa;
    engine::Ref<engine::GameObject> footstepScriptHolder;  // carries Footsteps
    bool haveSplashed = false;                             // this trigger's moat splash, once a scene
    engine::Ref<engine::GameObject> soundHolder;           // carries soundEffects

    static void describe(engine::Schema<playerResetFloor>& s) {
        s.field("player", &playerResetFloor::player)
            .field("playerResetPos", &playerResetFloor::playerResetPos)
            .field("monster", &playerResetFloor::monster)
            .field("hexina", &playerResetFloor::hexina)
            .field("granpa", &playerResetFloor::granpa)
            .field("footstepScriptHolder", &playerResetFloor::footstepScriptHolder)
            .field("haveSplashed", &playerResetFloor::haveSplashed)
            .field("soundHolder", &playerResetFloor::soundHolder);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
