#pragma once
// A rat on the nav mesh: it runs to a random point near it, pauses there and runs on; a run that
// takes too long is given up for a new point.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

class ratController : public engine::Behaviour {
public:
    float wanderRadius = 0.0f;
    float wanderTimer = 0.0f;
    float waitingTimer = 0.0f;
    float timer = 0.0f;
    float Waittimer = 0.0f;
    bool wait = false;
    bool ratS = false;
    bool ratR = false;
    engine::Ref<engine::Animator> ratAnim;  // "Idle", "Run"
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::BoxCollider> boxCol;
    engine::AudioClip ratNoise;

    void getShoot();

    static void describe(engine::Schema<ratController>& s);

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void newDestination();
};
