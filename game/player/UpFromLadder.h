#pragma once
// The ladder's top zone: the player is up while he stays inside it.
#include "game/player/LadderTrigger.h"

class UpFromLadder : public game::LadderTrigger {
public:
    static void describe(engine::Schema<UpFromLadder>& s) { describeTrigger(s); }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
