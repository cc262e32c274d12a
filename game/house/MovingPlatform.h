#pragma once
// A platform that travels between its stops and carries the player standing on it.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class MovingPlatform : public engine::Behaviour {
public:
    std::vector<engine::Vec3> points;  // the stops, in order, then back to the first
    int point_number = 0;
    engine::Vec3 current_target{0.0f};
    float tolerance = 0.0f;    // arrival distance
    float speed = 0.0f;        // units per second
    float delay_time = 0.0f;   // seconds at a stop
    float delay_start = 0.0f;  // time of the last arrival
    bool automatic = false;    // leaves each stop by itself
    engine::Ref<engine::GameObject> soundHolder;
    bool soundPlaying = false;

    static void describe(engine::Schema<MovingPlatform>& s);

protected:
    void start() override;
    void fixedUpdate() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void move();
    void updateTarget();

    // The player's size as he stepped on; he gets it back as he steps off, as at a day's end.
    engine::Vec3 riderScale_{1.0f};
};
