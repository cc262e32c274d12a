/*
 * Each enable books switchOff by its described name, time seconds ahead.
 */
#include "game/house/SelfSwitchOff.h"

#include "engine/core/GameObject.h"

namespace game {

void SelfSwitchOff::onEnable() {
    invoke("switchOff", time);
}

void SelfSwitchOff::switchOff() {
    gameObject().setActive(false);
}

}  // namespace game
