#pragma once
// Lays a stone somewhere in its box now and then, one at a time: a new one only once the last one
// it laid has been picked up or is otherwise gone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

class StoneSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> stone;  // template
    engine::Vec3 center{0.0f};
    engine::Vec3 size{0.0f};  // half extents of the box
    float timerStart = 0.0f;  // seconds to the first stone
    float timer = 0.0f;       // seconds between stones

    void spawnStones();
    engine::Routine spawnStonesAgain();

    static void describe(engine::Schema<StoneSpawner>& s);

protected:
    void start() override;

private:
    engine::Routine firstStone();
    engine::Ref<engine::GameObject> placed_;  // the last stone laid, while it lies
};
