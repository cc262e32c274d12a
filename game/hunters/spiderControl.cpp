/*
 * Moves a small spider about on the physics step. Each step walks forward, advances the pause if
 * it is stopped, then tests three short rays; a hit stops it and draws a new heading, pause and
 * walking time. seWall is the shared switch between standing and walking, and runOn() is the
 * common way back to walking after a pause, a jump or the player's touch. Trigger contacts level
 * it or carry it back to its reset point.
 */
#include "game/hunters/spiderControl.h"

#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/hunters/CreatureSteps.h"
#include "game/hunters/CreatureVocabulary.h"
#include "game/shared/guardedStep.h"

namespace {
namespace creatureClips = game::creatures::clips;
namespace tags = game::tags;
namespace cre = game::creatures;
using game::switchGuarded;

constexpr float kSpiderControlWalkSpeed = 3.0f;
constexpr float kWallRay = 0.2f;
// Seconds of standing, summed over several stops.
constexpr float kStopsBeforeJump = 20.0f;
constexpr float kJumpUp = 5.0f;
constexpr float kJumpForward = 10.0f;
constexpr float kAxisStep = 90.0f;

// Every draw is a whole number, its upper bound excluded.
int drawYaw() {
    // Gives 5 to 89 degrees.
    return engine::random().range(5, 90);
}
int drawWait() {
    // Gives a pause of 2 to 7 seconds.
    return engine::random().range(2, 8);
}
int drawWalk() {
    // Gives 2 to 14 seconds of walking between turns.
    return engine::random().range(2, 15);
}
}  // namespace

void spiderControl::describe(engine::Schema<spiderControl>& s) {
    using T = spiderControl;
    s.field("spider2AnimHolder", &T::spider2AnimHolder)
        .field("speed", &T::speed)
        .field("checkWallsForward", &T::checkWallsForward)
        .field("checkWallsRight", &T::checkWallsRight)
        .field("checkWallsLeft", &T::checkWallsLeft)
        .field("seWall", &T::seWall)
        .field("Walking", &T::Walking)
        .field("SeWalltimer", &T::SeWalltimer)
        .field("Walktimer", &T::Walktimer)
        .field("timer", &T::timer)
        .field("waitTime", &T::waitTime)
        .field("rotateDegrees", &T::rotateDegrees)
        .field("walkStop", &T::walkStop)
        .field("sound", &T::sound)
        .field("sound2", &T::sound2)
        .field("objectResetPos", &T::objectResetPos)
        .op("safeJump", &T::safeJump)
        .op("rotating", &T::rotating)
        .op("playerNear", &T::playerNear);
}

// Has to run before safeJump(), which uses the body fetched here. speed is not set, so the first
// walk uses the value the object was given.
void spiderControl::start() {
    body_ = get<engine::Rigidbody>();
    spider2AnimHolder->play(creatureClips::kRun);
    switchGuarded(*this, "sound", sound, true);
    game::setYaw(transform(), static_cast<float>(drawYaw()));
    walkStop = static_cast<float>(drawWalk());
}

void spiderControl::walk() {
    spider2AnimHolder->play(creatureClips::kRun);
    switchGuarded(*this, "sound", sound, true);
    Walking = true;
}

// Clears the walking time, so after a stop the full walkStop has to pass again before a free turn.
void spiderControl::stand() {
    spider2AnimHolder->play(creatureClips::kIdle);
    switchGuarded(*this, "sound", sound, false);
    Walktimer = 0.0f;
    Walking = false;
}

// Off again along one of the four axis headings.
void spiderControl::runOn() {
    // rotateDegrees holds a whole number of degrees drawn earlier and serves here as a count of
    // quarter turns: 7 gives 630, which is a heading of 270, and 8 gives 720, which is 0. Before
    // any draw has been stored, its default of 0 gives heading 0.
    game::setYaw(transform(), rotateDegrees * kAxisStep);
    seWall = false;
    // Needed because a wall hit sets speed to 0.
    speed = kSpiderControlWalkSpeed;
    walk();
}

void spiderControl::fixedUpdate() {
    const float dt = engine::time().deltaTime();
    transform().translate(transform().forward() * speed * dt, engine::Space::World);
    if (seWall) {
        timer += dt;
        // Unlike timer, this is not cleared when the spider walks on, so short stops add up: three
        // of 7 seconds reach 21 and trigger the jump.
        SeWalltimer += dt;
        if (SeWalltimer > kStopsBeforeJump) safeJump();
    }
    // Only standing advances timer. A pause cut short by the player leaves its time here, and the
    // next pause starts from that value.
    if (timer > waitTime) {
        timer = 0.0f;
        runOn();
    }
    // Tested after runOn() within the same step, so a new heading that faces a wall stops the
    // spider again before it moves. While a ray keeps hitting, each step draws another heading and
    // pause; the draw of the last hit is the one that counts. The break keeps it to one draw per
    // step.
    for (const auto* eye : {&checkWallsForward, &checkWallsRight, &checkWallsLeft}) {
        const auto& at = (*eye)->transform();
        if (engine::physics::raycast(at.position(), at.forward(), kWallRay, engine::physics::kAllLayers)) {
            speed = 0.0f;
            seWall = true;
            stand();
            rotating();
            break;
        }
    }
    // The pause outlasts the ray hit: once turned away from the wall the spider still stands until
    // timer passes waitTime.
    if (seWall) {
        stand();
        return;
    }
    walk();
    Walktimer += dt;
    // A free turn with no wall involved. walkStop is kept, so the next turn comes after the same
    // time; a wall hit draws a new one.
    if (Walktimer > walkStop) {
        Walktimer = 0.0f;
        const int yaw = drawYaw();
        game::setYaw(transform(), static_cast<float>(yaw));
        waitTime = static_cast<float>(drawWait());
        rotateDegrees = static_cast<float>(yaw);
    }
}

void spiderControl::rotating() {
    const int yaw = drawYaw();
    game::setYaw(transform(), static_cast<float>(yaw));
    waitTime = static_cast<float>(drawWait());
    rotateDegrees = static_cast<float>(yaw);
    walkStop = static_cast<float>(drawWalk());
}

// The push runs along the engine's fixed up and forward axes and not along the spider's own
// facing. It is added to the present velocity: a body at rest gets 5 up and 10 forward.
void spiderControl::safeJump() {
    game::guardedStep(*this, "safeJump", [&] {
        body_->velocity += engine::math::kUp * kJumpUp;
        body_->velocity += engine::math::kForward * kJumpForward;
    });
    // Starts the 20-second sum afresh; without this the next moment of standing would set off
    // another jump.
    SeWalltimer = 0.0f;
    runOn();
    Walktimer = 0.0f;
    switchGuarded(*this, "sound2", sound2, true);
}

// Ends a pause at once, whatever is left of waitTime.
void spiderControl::playerNear() {
    runOn();
    Walktimer = 0.0f;
}

// Keeps the heading and drops pitch and roll, so a spider tilted at an edge stands upright again.
void spiderControl::levelOut() {
    const float yaw = transform().eulerAngles().y;
    transform().setEulerAngles({0.0f, yaw, 0.0f});
}

void spiderControl::onTriggerEnter(engine::Collider& other) {
    const auto& o = other.gameObject();
    if (o.compareTag(tags::kPlayer)) {
        playerNear();
    } else if (o.compareTag(tags::kGolv) || o.compareTag(tags::kBalkong)) {
        levelOut();
    } else if (o.compareTag(tags::kResetFloor) || o.compareTag(cre::tags::kObjectResetFloor)) {
        // Moves the spider only; its velocity, heading and timers carry on as they were.
        transform().setPosition(objectResetPos->transform().position());
    }
}

void spiderControl::onTriggerExit(engine::Collider& other) {
    const auto& o = other.gameObject();
    if (o.compareTag(tags::kGolv) || o.compareTag(tags::kBalkong) || o.compareTag(cre::tags::kConcrete))
        levelOut();
}

ENGINE_REGISTER(spiderControl);
