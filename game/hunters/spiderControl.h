#pragma once
// The small spider that wanders the floors: straight ahead until a wall ray stops it, a random
// pause, then on along one of the four axis headings; a jump after 20 s of stops in all.
#include "engine/animation/Animator.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class spiderControl : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> spider2AnimHolder;  // "run", "idle"
    float speed = 0.0f;
    engine::Ref<engine::GameObject> checkWallsForward;
    engine::Ref<engine::GameObject> checkWallsRight;
    engine::Ref<engine::GameObject> checkWallsLeft;
    bool seWall = false;
    bool Walking = false;
    float SeWalltimer = 0.0f;
    float Walktimer = 0.0f;
    float timer = 0.0f;
    float waitTime = 0.0f;
    float rotateDegrees = 0.0f;
    float walkStop = 0.0f;
    engine::Ref<engine::GameObject> sound;
    engine::Ref<engine::GameObject> sound2;
    engine::Ref<engine::GameObject> objectResetPos;

    void safeJump();
    void rotating();
    void playerNear();

    static void describe(engine::Schema<spiderControl>& s);

protected:
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void runOn();
    void stand();
    void walk();
    void levelOut();
    engine::Ref<engine::Rigidbody> body_;
};
