#pragma once
// The found-item pictures and the plank door: both pictures side by side once both parts are
// found, and the door closed for good once both planks are broken.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class haveObjects : public engine::Behaviour {
public:
    bool handleOK = false;
    bool ironKlumpOK = false;
    bool playerStandOnPlatta = false;  // the pressure plate is stood on
    engine::Ref<engine::GameObject> handleBild, ironKlumpBild;
    bool brakedPlanka1 = false;
    bool brakedPlanka2 = false;
    bool plankaDoorTag = false;  // the door has been tagged
    engine::Ref<engine::GameObject> plankaDoorHolder;
    engine::Ref<engine::GameObject> crowbarBild;

    void doorTag();

    static void describe(engine::Schema<haveObjects>& s);

protected:
    void update() override;
};
