#pragma once
// A hand model that keeps its place beside the view and turns after it with a lag.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class handObjectMoves : public engine::Behaviour {
public:
    engine::Vec3 vectOffset{0.0f};  // world offset from the followed object, taken at start
    engine::Ref<engine::GameObject> goFollow;
    float speed = 3.0f;  // share of the turn made per second

    static void describe(engine::Schema<handObjectMoves>& s) {
        s.field("vectOffset", &handObjectMoves::vectOffset)
            .field("goFollow", &handObjectMoves::goFollow)
            .field("speed", &handObjectMoves::speed);
    }

protected:
    void start() override;
    void update() override;
};
