/*
 * Moves the door along world x by one step per frame, in the direction plattaTryck gives, until
 * the flag for that end is set. The flags are worked out after the move, so they hold back the
 * next frame's step. Reaching an end also stops the sound; update() never starts it, which is left
 * to callers of StartSound().
 */
#include "game/items/doorSlide.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "game/shared/guardedStep.h"

namespace {

// World x of the two ends; the house is laid out around them.
constexpr float kClosedX = 20.60735f;
// Opening lowers x. The way is about 4.3 units, so a full slide takes about 1.4 s.
constexpr float kOpenX = 16.31f;
constexpr float kDoorSlideSpeed = 3.0f;  // units per second

}  // namespace

void doorSlide::start() {
    engine::Vec3 p = transform().position();
    p.x = kClosedX;
    transform().setPosition(p);
}

// An end is passed by at most one frame's step and not clamped; the sound stops there once.
void doorSlide::update() {
    engine::Vec3 p = transform().position();
    const float step = kDoorSlideSpeed * engine::time().deltaTime();
    if (plattaTryck && !maxH) p.x -= step;
    if (!plattaTryck && !maxV) p.x += step;
    // At rest p.x is an untouched copy, so the exact comparison holds and the transform is not
    // written.
    if (p.x != transform().position().x) transform().setPosition(p);
    // While the door is at one end, neither chain may clear stopsound, or the sound would be
    // stopped again every frame. Hence the strict bounds: only a position between the ends re-arms
    // it.
    if (p.x <= kOpenX) {
        maxH = true;
        StopSound();
    } else if (p.x < kClosedX) {
        maxH = false;
        stopsound = false;
    }
    if (p.x >= kClosedX) {
        maxV = true;
        StopSound();
    } else if (p.x > kOpenX) {
        maxV = false;
        stopsound = false;
    }
}

void doorSlide::StartSound() {
    game::guardedStep(*this, "StartSound", [&] { get<engine::AudioSource>()->play(); });
    startsound = true;
}

void doorSlide::StopSound() {
    if (stopsound) return;
    stopsound = true;
    game::guardedStep(*this, "StopSound", [&] { get<engine::AudioSource>()->stop(); });
}

void doorSlide::describe(engine::Schema<doorSlide>& s) {
    s.field("plattaTryck", &doorSlide::plattaTryck)
        .field("maxH", &doorSlide::maxH)
        .field("maxV", &doorSlide::maxV)
        .field("slidingDoor", &doorSlide::slidingDoor)
        .field("stopsound", &doorSlide::stopsound)
        .field("startsound", &doorSlide::startsound)
        .op("StartSound", &doorSlide::StartSound)
        .op("StopSound", &doorSlide::StopSound);
}

ENGINE_REGISTER(doorSlide);
