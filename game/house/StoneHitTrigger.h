#pragma once
// What a fired stone does to what its trigger meets: knocks out or stuns a hunter, kills or wakes
// the sleeping old man, makes the crow dodge, tips a vase over, damages the ticket robot or breaks
// the ticket-room window.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class StoneHitTrigger : public engine::Behaviour {
public:
    // Found by name when the stone starts.
    engine::Ref<engine::GameObject> hexina;          // "HexinaParent"
    engine::Ref<engine::GameObject> granpa;          // "GranpaParent"
    engine::Ref<engine::GameObject> gameController;  // granpaKilledSleep
    engine::Ref<engine::GameObject> crow;            // "CrowParent", CrowControl
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> Robot;          // "SubwayRobotParent", TicketRobotScript
    engine::Ref<engine::GameObject> Subway_window;  // breakGlass
    bool hitVas = false;                            // this stone has tipped a vase over

    static void describe(engine::Schema<StoneHitTrigger>& s);

protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void hexinaGroup(const engine::GameObject& other);
    void granpaGroup(const engine::GameObject& other);
    void restGroup(engine::Collider& other);
};
