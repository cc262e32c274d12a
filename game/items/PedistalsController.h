#pragma once
// The two weighted pedestals and their turntable, on "GameController". A vase with water sinks its
// pedestal; each sunk pedestal turns the turntable further, and with none down it turns back.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class PedistalsController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> pedistal1, pedistal2;  // moved in their parent's space
    engine::Ref<engine::GameObject> snurrSkiva;            // the turntable
    bool vas1InPlace = false;                              // a vase stands on pedestal 1
    bool vas2InPlace = false;
    bool vas1Water = false;  // the first vase holds water; it runs out when the vase is dropped
    bool vas2Water = false;
    bool pedistal1OK = false;  // sunk fully
    bool pedistal2OK = false;
    bool snurrSkiva1Snurra = false;  // counts as down for the turntable
    bool snurrSkiva2Snurra = false;
    float snurr = 0.0f;  // the turntable's local z angle, degrees
    engine::Ref<engine::GameObject> ped1_Sound, ped2_Sound, snurrskiva_Sound;

    static void describe(engine::Schema<PedistalsController>& s);

protected:
    void update() override;

private:
    struct Pedestal {
        const char* where;
        const char* soundWhere;
        engine::Ref<engine::GameObject>& object;
        bool& inPlace;
        bool& water;
        bool& ok;
        bool& counts;
        engine::Ref<engine::GameObject>& sound;
        engine::Vec3 rest;
    };
    void movePedestal(const Pedestal& p, float dt);
    void turn(float dt);
};
