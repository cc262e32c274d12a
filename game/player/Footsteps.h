#pragma once
// The player's step sounds and head-bob, on the player's camera object beside its audio source.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Footsteps : public engine::Behaviour {
public:
    std::vector<engine::AudioClip> footstepConcrete;
    std::vector<engine::AudioClip> footstepConcreteSticky;  // nightmare mode
    std::vector<engine::AudioClip> footstepGrus;
    std::vector<engine::AudioClip> footstepWater;
    bool isWalking = false;
    bool walkConcrete = false;
    bool walkGrus = false;
    bool walkWater = false;
    engine::Ref<engine::GameObject> headBob;
    bool hurt = false;
    bool morehurt = false;
    bool playerNotMoving = false;  // the bob clip has been started for this walk

    void step();
    void walk();
    void stopwalk();

    static void describe(engine::Schema<Footsteps>& s);

private:
    // The bob clip for the current limp.
    const char* bobClip() const;
};
