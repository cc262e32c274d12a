#pragma once
// The old man's eye: the hunters' shared eye, with a wider view: any one of the three points on
// the player inside his cone lets every line count.
#include "game/hunters/HunterSight.h"

class EnemyEyeGranpa : public game::HunterSight {
public:
    int layerMask = 1024;
    engine::Ref<engine::GameObject> target2;  // set by the scene, read by nothing
    engine::Ref<engine::GameObject> granpa;   // his hunter object

    static void describe(engine::Schema<EnemyEyeGranpa>& s);

protected:
    game::HunterBlackboard& hunter() const override;
    bool lookInCone() const override;
};
