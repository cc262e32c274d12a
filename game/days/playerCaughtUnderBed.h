#pragma once
// The under-bed catch on "GameController": a hunter who pulls the player out from under a bed ends
// the day here rather than through a capture request, on an object nothing switches off, so the
// next morning always comes.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class playerCaughtUnderBed : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;          // carries playerDead
    std::vector<engine::Ref<engine::GameObject>> beartraps;  // found by the last beartrapDestroy

    engine::Routine EndDayUnderBed();
    // Removes every trap that snapped on the player; the others stay.
    void beartrapDestroy();
    // The under-bed game over, after the fifth day.
    engine::Routine GameOver();

    static void describe(engine::Schema<playerCaughtUnderBed>& s) {
        s.field("gameController", &playerCaughtUnderBed::gameController)
            .field("beartraps", &playerCaughtUnderBed::beartraps)
            .op("beartrapDestroy", &playerCaughtUnderBed::beartrapDestroy);
    }
};
