#pragma once
// The room the player starts in: while its door is still locked, neither hunter can newly see him
// there, unless both know he carries the teddy.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class playerStartPosNotTouch : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexinaEye;  // carries EnemyEye
    engine::Ref<engine::GameObject> granpaEye;  // carries EnemyEyeGranpa
    engine::Ref<engine::GameObject> hexina, granpa;
    engine::Ref<engine::GameObject> door;  // its tag is its lock state

    static void describe(engine::Schema<playerStartPosNotTouch>& s) {
        s.field("hexinaEye", &playerStartPosNotTouch::hexinaEye)
            .field("granpaEye", &playerStartPosNotTouch::granpaEye)
            .field("hexina", &playerStartPosNotTouch::hexina)
            .field("granpa", &playerStartPosNotTouch::granpa)
            .field("door", &playerStartPosNotTouch::door);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    // Her eye first, then his.
    void setNotTouch(bool on);
};
