#pragma once
// What the ladder's four trigger zones share: the player they report to, and the test that the
// collider in them is his.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerclimbLadder.h"
#include "game/shared/guardedStep.h"

namespace game {

class LadderTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;  // carries PlayerclimbLadder

protected:
    static bool isPlayer(const engine::Collider& other);
    // Writes the player's ladder state; an unset player is logged and the rest of the hook goes on.
    template <class Fn>
    void onLadder(const char* where, Fn&& fn) {
        guardedStep(*this, where, [&] { fn(*player->get<PlayerclimbLadder>()); });
    }

    template <class T>
    static void describeTrigger(engine::Schema<T>& s) {
        s.field("player", &LadderTrigger::player);
    }
};

// The zones at the ladder's ends, which also switch the ladder's volume.
class LadderEndTrigger : public LadderTrigger {
public:
    engine::Ref<engine::GameObject> ladderTrigger1;  // the ladder volume's object

protected:
    template <class T>
    static void describeEnd(engine::Schema<T>& s) {
        describeTrigger(s);
        s.field("ladderTrigger1", &LadderEndTrigger::ladderTrigger1);
    }
};

}  // namespace game
