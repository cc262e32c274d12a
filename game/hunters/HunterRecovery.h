#pragma once
// What the two recovery managers on "GameController" share: the knock-out wait, the two respawn
// countdowns, the stun count, the respawn by the player's floor, and the reset of the hunter's
// chase. A manager's profile names its hunter's objects and flags and holds its respawn table;
// its hooks add the old man's shotgun.
#include <array>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CheckExitDoors;

namespace game {

class HunterBlackboard;
class HunterRecovery;

using RecoveryRef = engine::Ref<engine::GameObject> HunterRecovery::*;
using RecoveryFlag = bool HunterRecovery::*;
// A field of one manager's own class (her `Hexina`, his `Grandpa`) as the shared steps read it.
template <class T, class Manager>
constexpr T HunterRecovery::*managerField(T Manager::*field) {
    return static_cast<T HunterRecovery::*>(field);
}

struct RecoveryProfile {
    RecoveryRef hunter;  // the hunter's object, switched off and on around a respawn
    RecoveryRef body;
    std::array<RecoveryRef, 4> startPos;
    RecoveryFlag ragdollSpawn;  // a knock-out happened and its wait runs
    RecoveryFlag isStunned;     // a stun is being counted
    // The start point 1 to 4 by roll (1 to 4) and by floor (cellar, first, second, third).
    std::array<std::array<int, 4>, 4> startPointByRoll;
};

class HunterRecovery : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // carries CheckExitDoors
    float afterFadeStartTimer = 0.0f;                // the knock-out wait outside Extreme (s)
    float RagdolltimerCount = 0.0f;
    float timerCount = 0.0f;  // shared by both countdowns
    bool startTimer = false;
    bool startTimer2 = false;
    float RandomNR = 0.0f;
    bool playerDead = false;  // a capture or the end of a day is running
    bool playerOnCellarFloor = false;
    bool playerOnFirstFloor = false;
    bool playerOnSecondFloor = false;
    bool playerOnThirdFloor = false;
    float stunnedTimer = 0.0f;
    engine::Ref<engine::GameObject> starsStunned;
    bool haveFinishedSpawn = false;  // latch: respawned and not re-armed since

    void setTime();
    void setTime2();
    void noArrow();
    // A new day or a capture's respawn: no count-down, no capture running, the latch open.
    void newDay();

    // The hunter's own stages report here.
    void hunterKnockedOut();
    void hunterStunned();

    template <class T>
    static void describeShared(engine::Schema<T>& s);

protected:
    void start() override;
    void update() override;

    virtual const RecoveryProfile& profile() const = 0;
    // The hunter's latch of the current stun.
    virtual bool& stunLatch() = 0;
    // The old man's shotgun: before the first frame, every frame, at a stun's end, in the resets.
    virtual void beforeFirstFrame() {}
    virtual void afterKnockOutWait() {}
    virtual void stunEnded() {}
    virtual void hunterEnabled() {}
    virtual void hunterReset() {}
    virtual void managerReset() {}

    HunterBlackboard& hunter() const;

private:
    bool playerWon() const;
    void knockOutWait();
    void countdown(bool& armed);
    void respawn();
    void countStun();
    void endStun(bool byTime);

    mutable engine::Ref<::CheckExitDoors> exitDoors_;  // on gameController, asked several times a frame
};

template <class T>
void HunterRecovery::describeShared(engine::Schema<T>& s) {
    using R = HunterRecovery;
    s.field("gameController", &R::gameController)
        .field("afterFadeStartTimer", &R::afterFadeStartTimer)
        .field("RagdolltimerCount", &R::RagdolltimerCount)
        .field("timerCount", &R::timerCount)
        .field("startTimer", &R::startTimer)
        .field("startTimer2", &R::startTimer2)
        .field("RandomNR", &R::RandomNR)
        .field("playerDead", &R::playerDead)
        .field("playerOnCellarFloor", &R::playerOnCellarFloor)
        .field("playerOnFirstFloor", &R::playerOnFirstFloor)
        .field("playerOnSecondFloor", &R::playerOnSecondFloor)
        .field("playerOnThirdFloor", &R::playerOnThirdFloor)
        .field("stunnedTimer", &R::stunnedTimer)
        .field("starsStunned", &R::starsStunned)
        .field("haveFinishedSpawn", &R::haveFinishedSpawn)
        .op("setTime", &R::setTime)
        .op("setTime2", &R::setTime2)
        .op("noArrow", &R::noArrow);
}

// The floor flags in the order the respawn table and the floor zones read them.
inline constexpr std::array<bool HunterRecovery::*, 4> kFloorFlags{
    &HunterRecovery::playerOnCellarFloor, &HunterRecovery::playerOnFirstFloor,
    &HunterRecovery::playerOnSecondFloor, &HunterRecovery::playerOnThirdFloor};

}  // namespace game
