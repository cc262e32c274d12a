#pragma once
// The garage door is a house door; the car's front sensor sees it open exactly while its tag says
// so, and a moving or shut door stops the car.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class carFrontSensor;

class garageDoorWatch : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> door;
    engine::Ref<carFrontSensor> frontSensor;

    static void describe(engine::Schema<garageDoorWatch>& s) {
        s.field("door", &garageDoorWatch::door).field("frontSensor", &garageDoorWatch::frontSensor);
    }

protected:
    void update() override;
};
