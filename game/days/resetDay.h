#pragma once
// The house reset on "GameController": between two days every door, drawer, wardrobe and closet
// plays its closing clip, whatever state it is in (the doors' own watchers give them their closed
// tags), and 2 s later the two cellar doors are locked again. At the scene's start it also sets the
// electricity hatch's pose and stands the ticket robot at its start point.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class resetDay : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object cellardoor1, cellardoor2;
    Object door1, door2, door3, door4, door5, door6, door7, door8, door9, door10, door11, door12;
    Object loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12, loda13,
        loda14, loda15;
    Object garderob1, garderob2;
    Object closetDoor1, closetDoor2, closetDoor3, closetDoor4, closetDoor5, closetDoor6, closetDoor7,
        closetDoor8, closetDoor9, closetDoor10, closetDoor11;
    Object lockpickCollider1, lockpickCollider2, lockpickCollider3;  // the locked doors' lock-pick targets
    Object electricityLucka;
    bool electricityLuckaOK = false;  // the hatch's start pose is set
    Object robot;
    Object robotStartPos;

    // Closes the house and starts the relock.
    void resetDays();
    engine::Routine SetTagDoors();
    void buttonClick() {}

    static void describe(engine::Schema<resetDay>& s);

protected:
    void start() override;
};
