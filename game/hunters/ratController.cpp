/*
 * Moves a rat in a cycle of pause and run, driven by two clocks. While wait is false, timer runs
 * up to wanderTimer and then a new goal is set; while wait is true, Waittimer runs up to
 * waitingTimer with the rat held at speed 0. The end of update compares the agent's velocity with
 * ratR and ratS and changes clip, speed and collider when the motion changes. ratBite cuts a pause
 * short by writing to Waittimer.
 */
#include "game/hunters/ratController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/navigation/Navigation.h"
#include "game/hunters/CreatureVocabulary.h"

namespace {
namespace creatureClips = game::creatures::clips;

constexpr float kRunSpeed = 4.5f;
constexpr float kPickAtOnce = 50.0f;  // above any wander time: the next frame picks a new point

float drawWander() {
    return static_cast<float>(engine::random().range(10, 30));
}
}  // namespace

void ratController::describe(engine::Schema<ratController>& s) {
    using T = ratController;
    s.field("wanderRadius", &T::wanderRadius)
        .field("wanderTimer", &T::wanderTimer)
        .field("waitingTimer", &T::waitingTimer)
        .field("timer", &T::timer)
        .field("Waittimer", &T::Waittimer)
        .field("wait", &T::wait)
        .field("ratS", &T::ratS)
        .field("ratR", &T::ratR)
        .field("ratAnim", &T::ratAnim)
        .field("agent", &T::agent)
        .field("boxCol", &T::boxCol)
        .field("ratNoise", &T::ratNoise)
        .op("getShoot", &T::getShoot);
}

// The agent is fetched here because start and update use it without a test.
void ratController::onEnable() {
    agent = get<engine::NavMeshAgent>();
    timer = wanderTimer;
}

void ratController::start() {
    ratAnim->play(creatureClips::kRatIdle);
    agent->speed = kRunSpeed;
    wanderTimer = drawWander();
    ratS = false;
    ratR = false;
}

// A point of the mesh near a random spot within reach; with none there the old goal stands.
void ratController::newDestination() {
    // The spot may lie above or below the rat as well as beside it. The search reaches another
    // wanderRadius from there, so with a radius of 5 the goal can be up to 10 away.
    const engine::Vec3 spot = transform().position() + engine::random().insideUnitSphere() * wanderRadius;
    if (const auto hit = engine::samplePosition(spot, wanderRadius)) agent->setDestination(hit->position);
}

void ratController::update() {
    const float dt = engine::time().deltaTime();
    // This clock stands still during a pause, so wanderTimer limits the run and not the wait
    // before it.
    if (!wait) timer += dt;
    if (wait) {
        Waittimer += dt;
        agent->speed = 0.0f;
        if (Waittimer >= waitingTimer) {
            Waittimer = 0.0f;
            wait = false;
            agent->speed = kRunSpeed;
        }
    }
    // The goal is set before the pause: wait makes the next update set the speed to 0, and the rat
    // sets off when the wait is over. A run that is too long gets here by the clock, an arrival
    // through kPickAtOnce: with a wanderTimer of 20, a timer of 50 passes at the next update.
    if (timer >= wanderTimer) {
        newDestination();
        timer = 0.0f;
        wait = true;
        wanderTimer = drawWander();
    }
    // ratR and ratS let each branch run once per change of motion. Without them a standing rat
    // would restart its clip and set timer to 50 every frame, and so keep picking new goals.
    const bool moving = engine::math::sqrMagnitude(agent->velocity) > 0.0f;
    if (moving && !ratR) {
        ratS = false;
        ratR = true;
        agent->speed = kRunSpeed;
        ratAnim->play(creatureClips::kRatRun);
        // boxCol is off for the run and comes on again when the rat stops.
        boxCol->setEnabled(false);
    } else if (!moving && !ratS) {
        ratS = true;
        ratR = false;
        agent->speed = 0.0f;
        ratAnim->play(creatureClips::kRatIdle);
        timer = kPickAtOnce;
        boxCol->setEnabled(true);
    }
}

// Leaves both clocks alone, so a call makes a sound but does not end a pause.
void ratController::getShoot() {
    get<engine::AudioSource>()->playOneShot(ratNoise);
}

ENGINE_REGISTER(ratController);
