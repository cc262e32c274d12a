#pragma once
// The well winch, on the player's ray holder: while the player looks at the crank and holds the
// winch button, the crank and drum turn and the rope winds.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class playerVevar : public engine::Behaviour {
public:
    int layerMask = 256;  // inverted at start: the layers the ray ignores
    bool playerHoldButton = false;
    engine::Ref<engine::GameObject> brunnsVevButton;
    engine::Ref<engine::GameObject> doorRay;       // the ray starts here, along its forward
    bool playerTaken = false;                      // a capture runs: the button goes
    engine::Ref<engine::GameObject> pickUpHolder;  // PickUpSystem, whose capture flag is copied
    engine::Ref<engine::GameObject> rope;
    engine::Ref<engine::GameObject> winch;
    bool noMoreVev = false;                      // the rope has run out: the winch is dead for good
    bool vevInPlace = false;                     // the winch can be used at all
    engine::Ref<engine::GameObject> brunnsLjud;  // vevarBrunnLjud

    static void describe(engine::Schema<playerVevar>& s);

protected:
    void start() override;
    void update() override;

private:
    void reset();
};
