#pragma once
// The attic target gallery: three boards run to and fro while the player is in the gallery; a hit
// drops its board and lights its lamp, and with all three down the gallery door's lock opens.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PricktavlorVind : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Pricktavla1, Pricktavla2, Pricktavla3;
    engine::Ref<engine::GameObject> lamp1, lamp2, lamp3;  // each with a renderer
    engine::Ref<engine::GameObject> hitSound1, hitSound2, hitSound3;
    bool skjutplatta1Dead = false;
    bool skjutplatta2Dead = false;
    bool skjutplatta3Dead = false;
    float skjutCounter = 0.0f;  // boards down
    engine::Ref<engine::GameObject> door;
    engine::Ref<engine::GameObject> doorLock;
    engine::Ref<engine::GameObject> doorUnlockSound;
    engine::Ref<engine::GameObject> skjutplattorSound;
    engine::Ref<engine::GameObject> spawnAmmoButton;

    void tavla1();
    void tavla2();
    void tavla3();
    void plattorAnimStart();
    void plattorAnimStop();

    static void describe(engine::Schema<PricktavlorVind>& s);

private:
    void hit(int board);
    void unlockDoor();
};
