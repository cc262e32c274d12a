#pragma once
// The old woman's eye: the hunters' shared eye, with her view cone measured to the central point
// alone, narrowed by darkness and blocked while the player is locked in the start room.
#include "game/hunters/HunterSight.h"

class EnemyEye : public game::HunterSight {
public:
    int layerMask = 8192;
    engine::Ref<engine::GameObject> hexina;  // her hunter object

    static void describe(engine::Schema<EnemyEye>& s);

protected:
    game::HunterBlackboard& hunter() const override;
    // The central point must be in the cone; the side points never widen it.
    bool lookInCone() const override { return withinCone(*target); }
};
