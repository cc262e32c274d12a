/*
 * Runs an endless cycle: a first wait of timerStart, then spawnStones() and spawnStonesAgain()
 * call each other every timer seconds.
 */
#include "game/house/StoneSpawner.h"

#include "engine/core/Api.h"

void StoneSpawner::start() {
    startRoutine(firstStone());
}

engine::Routine StoneSpawner::firstStone() {
    co_await engine::seconds(timerStart);
    spawnStones();
}

void StoneSpawner::spawnStones() {
    // While the last stone still exists, nothing is laid this time.
    if (!placed_) {
        auto& r = engine::random();
        // Each axis reaches size both ways: a size.x of 2 gives a box 4 wide around center.
        const float x = r.range(-size.x, size.x);
        const float y = r.range(-size.y, size.y);
        const float z = r.range(-size.z, size.z);
        placed_ = engine::instantiate(stone, center + engine::Vec3(x, y, z), engine::math::identity());
    }
    // Started even when no stone was laid, or the cycle would end there.
    startRoutine(spawnStonesAgain());
}

engine::Routine StoneSpawner::spawnStonesAgain() {
    co_await engine::seconds(timer);
    spawnStones();
}

void StoneSpawner::describe(engine::Schema<StoneSpawner>& s) {
    s.field("stone", &StoneSpawner::stone)
        .field("center", &StoneSpawner::center)
        .field("size", &StoneSpawner::size)
        .field("timerStart", &StoneSpawner::timerStart)
        .field("timer", &StoneSpawner::timer);
    s.op("spawnStones", &StoneSpawner::spawnStones);
}

ENGINE_REGISTER(StoneSpawner);
