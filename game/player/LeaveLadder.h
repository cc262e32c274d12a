#pragma once
// On the landing: once the player has walked off it, the ladder's volume goes off, so that the top
// of the ladder no longer counts as being on it.
#include "game/player/LadderTrigger.h"

class LeaveLadder : public game::LadderEndTrigger {
public:
    static void describe(engine::Schema<LeaveLadder>& s) { describeEnd(s); }

protected:
    void onTriggerExit(engine::Collider& other) override;
};
