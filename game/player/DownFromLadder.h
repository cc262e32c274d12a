#pragma once
// The ladder's bottom zone: standing there puts the player on the ladder and switches its volume
// back on after a climb switched it off.
#include "game/player/LadderTrigger.h"

class DownFromLadder : public game::LadderEndTrigger {
public:
    static void describe(engine::Schema<DownFromLadder>& s) { describeEnd(s); }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
