#include "game/hunters/carHitHexina.h"

#include "engine/core/Api.h"
#include "game/shared/Vocabulary.h"

// The house has one root of that name, and finding it walks every object of the scene.
void carHitHexina::update() {
    engine::findKept(Hexina, game::names::kHexinaParent);
}

ENGINE_REGISTER(carHitHexina);
