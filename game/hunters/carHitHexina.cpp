#include "game/hunters/carHitHexina.h"

#include "game/shared/Noise.h"

void carHitHexina::update() {
    Hexina = game::findHexinaRoot();
}

ENGINE_REGISTER(carHitHexina);
