#pragma once
// Wakes the old woman's eye and collider the first time the player comes near, then goes away.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HexinaCloseSensor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexina;     // her hunter object
    engine::Ref<engine::GameObject> hexinaEye;  // carries EnemyEye

    static void describe(engine::Schema<HexinaCloseSensor>& s) {
        s.field("hexina", &HexinaCloseSensor::hexina).field("hexinaEye", &HexinaCloseSensor::hexinaEye);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
