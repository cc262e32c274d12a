#pragma once
// The cellar's cell door: a door watcher that starts open, locks whenever it closes and is held by
// two pins; the old woman on the player's trail opens it once, and with both pins out the door
// comes loose, falls and goes.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/house/DoorWatcher.h"

class prisonDoorOpenClose : public game::DoorWatcher {
public:
    bool DoorOpen = true;
    bool DoorMoving = false;
    engine::AudioClip doorOpen;
    engine::AudioClip doorClose;
    bool doorLocked = false;
    bool sprint1Bort = false;  // the pins are out: set by the scene
    bool sprint2Bort = false;
    engine::Ref<engine::GameObject> sprint1;
    engine::Ref<engine::GameObject> sprint2;
    bool doorFree = false;
    engine::Ref<engine::GameObject> sparcle1;
    engine::Ref<engine::GameObject> sparcle2;
    engine::Ref<engine::GameObject> galler;
    engine::Ref<engine::GameObject> gallerColliders;
    engine::Ref<engine::GameObject> doorTrigger;
    engine::Ref<engine::GameObject> camSeeTrigger;
    engine::Ref<engine::GameObject> camSound;
    bool doorOpenAgain = false;
    engine::Ref<engine::GameObject> hexina;

    engine::Routine timerDooropen();
    engine::Routine timerDoorclosed();
    engine::Routine timerDoorlocked();
    engine::Routine doorLoose();

    static void describe(engine::Schema<prisonDoorOpenClose>& s);

protected:
    const game::DoorWatcherRow& row() const override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    // A pin or its hint is touched only while an object of its name is still about.
    void pinTags(const char* tag1, const char* tag2);
    void sparkles(bool on);
};
