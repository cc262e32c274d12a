#pragma once
// Values that outlive scene loads with their object; nothing reads them.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class BetweenScenesValues : public engine::Behaviour {
public:
    bool difficultyEasy = false, difficultyMedium = false, difficultyHard = false;  // read by nothing

    static void describe(engine::Schema<BetweenScenesValues>& s) {
        s.field("difficultyEasy", &BetweenScenesValues::difficultyEasy)
            .field("difficultyMedium", &BetweenScenesValues::difficultyMedium)
            .field("difficultyHard", &BetweenScenesValues::difficultyHard);
    }

protected:
    void awake() override;
};
