#pragma once
// The old woman's eye: three lines toward three points on the player, a range and a view cone,
// narrowed by darkness and blocked while the player is locked in the start room.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class EnemyEye : public engine::Behaviour {
public:
    int layerMask = 8192;
    engine::Ref<engine::GameObject> myTransform;  // origin of the lines and of the range
    engine::Ref<engine::GameObject> target;       // the central point on the player
    bool seePlayer = false;
    engine::Ref<engine::GameObject> targetR;
    bool seePlayerR = false;
    engine::Ref<engine::GameObject> targetL;
    bool seePlayerL = false;
    engine::Ref<engine::Component> cam;
    engine::Ref<engine::GameObject> hexina;  // her hunter object
    float seeRange = 0.0f;                   // against the squared distance
    float SeeAngle = 0.0f;                   // degrees either side of her forward direction
    bool notTouchPlayer = false;             // the player is locked in the start room
    engine::Ref<engine::GameObject> cellardoor;

    void PlayerhideShadow();
    void PlayerUnhideShadow();

    static void describe(engine::Schema<EnemyEye>& s);

protected:
    void start() override;
    void update() override;

private:
    void difficultySight();
};
