#include "game/hunters/carHitHexina.h"

#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"

void carHitHexina::update() {
    // The root found last stands while it is still an active one of that name: the house has one,
    // and finding it walks every object of the scene.
    if (Hexina && Hexina->activeInHierarchy() && !Hexina->destroyed() &&
        Hexina->name == game::names::kHexinaParent)
        return;
    Hexina = game::findHexinaRoot();
}

ENGINE_REGISTER(carHitHexina);
