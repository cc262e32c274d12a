#pragma once
// The gap where the plank can be laid: standing there with the plank in hand offers the place
// button.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class placePlanka : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // InventorySystem
    engine::Ref<engine::GameObject> plankaInPlace, highlightPlanka;
    engine::Ref<engine::GameObject> PlaceButton, DropButton;
    engine::Ref<engine::GameObject> plankaHand;
    engine::Ref<engine::GameObject> text;
    bool readyToPlace = false;
    bool plankaIsInPlace = false;

    void placingPlanka();
    void textTimer();
    engine::Routine hint();

    static void describe(engine::Schema<placePlanka>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void offer(bool on);
    void playerThere(engine::Collider& other);
};
