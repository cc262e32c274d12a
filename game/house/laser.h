#pragma once
// A laser trip beam: drawn from its object to whatever it meets, and sets off its explosion when
// a person or a listed body part crosses it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

class laser : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> lr;  // two points, from its own object
    engine::Ref<engine::GameObject> Laser;
    engine::Ref<engine::GameObject> Explosion;

    static void describe(engine::Schema<laser>& s) {
        s.field("lr", &laser::lr)
            .optional("its own line, found at start")
            .field("Laser", &laser::Laser)
            .field("Explosion", &laser::Explosion);
    }

protected:
    void start() override { lr = get<engine::LineRenderer>(); }
    void update() override;
};
