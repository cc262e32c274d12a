#pragma once
// The old man's brain: the hunters' shared blackboard and stages, read with his own eye, his own
// waypoints and the old woman's caught flag. His shotgun, sleep and sight fields come with his
// own step.
#include "game/hunters/HunterBlackboard.h"

class EnemyAIGrandpa : public game::HunterBlackboard {
public:
    engine::Ref<engine::GameObject> granpaEye;       // the player distance is measured from here
    bool hexinaGetPlayer = false;                    // the old woman has the player
    engine::Ref<engine::GameObject> playerSeePoint;  // "PlayerSee": where he walks to follow the player
    engine::Ref<engine::GameObject> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9;  // nav9 is the sofa
    float beforeShootTime = 0.0f;  // aiming time before he fires (s)
    float Sleepingtimer = 0.0f;    // counts down while he sleeps on his sofa; he wakes at 0

    static constexpr int kWaypoints = 9;

    static void describe(engine::Schema<EnemyAIGrandpa>& s);

protected:
    const game::HunterProfile& profile() const override;
};
