/*
 * Draws one place, switches it on and returns its number.
 */
#include "game/items/RandomPlace.h"

#include "engine/core/Api.h"
#include "game/shared/guardedStep.h"

namespace game {

int switchOnRandomPlace(const engine::Component& owner,
                        std::initializer_list<const engine::Ref<engine::GameObject>*> places) {
    // The upper bound is exclusive: 3 places give range(1, 4), so 1 to 3.
    const int number = engine::random().range(1, static_cast<int>(places.size()) + 1);
    switchGuarded(owner, "start: place", *places.begin()[number - 1], true);
    return number;
}

}  // namespace game
