#pragma once
// The ticket robot in the underground station. It rolls after a player it sees, but only over the
// station's floor; without a ticket it raises the alarm, with one it opens the train for him.
// Three hits destroy it and drop the door activator it carries.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavMeshAgent.h"

class TicketRobotScript : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> navComponent;  // its own, found at start
    engine::Ref<engine::GameObject> player;          // FPSControllerNEW
    engine::Ref<engine::GameObject> guardPos;
    engine::Ref<engine::GameObject> actiDoorsPos;
    engine::Ref<engine::GameObject> actiDoorsCam;
    engine::Ref<engine::GameObject> hexina;  // EnemyAIHexina
    engine::Ref<engine::GameObject> granpa;  // EnemyAIGrandpa
    engine::Ref<engine::GameObject> checkGround;
    engine::Ref<engine::GameObject> noiceObj;  // template dropped by each call of the alarm
    engine::Ref<engine::GameObject> dropPoint;
    engine::Ref<engine::GameObject> alarmSound;
    engine::Ref<engine::GameObject> robotSound;
    engine::Ref<engine::GameObject> checkTicketSound;
    engine::Ref<engine::GameObject> ticketPic;
    engine::Ref<engine::GameObject> smoke1;
    engine::Ref<engine::GameObject> smoke2;
    engine::Ref<engine::GameObject> smoke3;
    engine::Ref<engine::GameObject> RobotHead;  // clips and TicketRobotEyes
    engine::Ref<engine::GameObject> RobotHeadLamp;
    engine::Ref<engine::GameObject> Eye1;
    engine::Ref<engine::GameObject> Eye2;
    engine::Ref<engine::GameObject> trainDoors1;
    engine::Ref<engine::GameObject> trainDoors2;
    engine::Ref<engine::GameObject> tempCarveInTrain;
    engine::Ref<engine::GameObject> doorActivator;
    engine::Ref<engine::GameObject> doorActivatorTrain;
    engine::Ref<engine::GameObject> doorActivatorNoice;
    bool SeePlayer = false;
    bool noTicket = true;  // cleared when the player picks the ticket up
    bool playerOK = false;
    bool alarm = false;
    bool callThem = false;
    bool okGround = false;
    float okGroundTimer = 0.0f;
    bool goingBack = false;
    bool inTheNest = false;
    float distanceWaypoint = 0.0f;
    float waitTimer = 0.0f;
    bool AfterDoorsActivated = false;  // the train doors have been activated
    bool RobotDead = false;
    float timeShot = 0.0f;

    // A shot or a stone on the robot; the third one kills it.
    void RobotGetShot();
    virtual engine::Routine setAlarm();
    virtual engine::Routine playerHaveTicket();

    static void describe(engine::Schema<TicketRobotScript>& s);

protected:
    void start() override;
    void update() override;

private:
    void activateDoors();
    void backToPost();
    void chase();
    void checkTheGround();
    void callHunters();
    bool playerHeld() const;
};
