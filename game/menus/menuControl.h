#pragma once
// The menu's attract loop: the two hunters act out a 20 s scene behind the buttons while the ghost
// shows up at one of four places.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class menuControl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> duskmaid, hexina, granpa, hexinaAnim, granpaAnim;
    engine::Ref<engine::GameObject> hexinaSP, granpaSP, duskmaidStartPoint;
    engine::Ref<engine::GameObject> duskmaidSP1, duskmaidSP2, duskmaidSP3, duskmaidSP4;
    float RandomDuskmaid = 0.0f;  // the ghost's last place, 1 to 4

    // One round of the loop; invoked every 20 s.
    void startLoop();

    static void describe(engine::Schema<menuControl>& s) {
        s.field("duskmaid", &menuControl::duskmaid)
            .field("hexina", &menuControl::hexina)
            .field("granpa", &menuControl::granpa)
            .field("hexinaAnim", &menuControl::hexinaAnim)
            .field("granpaAnim", &menuControl::granpaAnim)
            .field("hexinaSP", &menuControl::hexinaSP)
            .field("granpaSP", &menuControl::granpaSP)
            .field("duskmaidStartPoint", &menuControl::duskmaidStartPoint)
            .field("duskmaidSP1", &menuControl::duskmaidSP1)
            .field("duskmaidSP2", &menuControl::duskmaidSP2)
            .field("duskmaidSP3", &menuControl::duskmaidSP3)
            .field("duskmaidSP4", &menuControl::duskmaidSP4)
            .field("RandomDuskmaid", &menuControl::RandomDuskmaid)
            .op("startLoop", &menuControl::startLoop);
    }

protected:
    void start() override;

private:
    engine::Routine loop();
};
