#pragma once
// The ladder's volume: the player is on the ladder while he stays inside it.
#include "game/player/LadderTrigger.h"

class climbLadder : public game::LadderTrigger {
public:
    static void describe(engine::Schema<climbLadder>& s) { describeTrigger(s); }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
