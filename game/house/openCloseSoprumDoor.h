#pragma once
// The garbage-room door's watcher: one sound both ways; the hunters' opening trigger is off
// from the moment the door starts to open until it is shut again.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

class openCloseSoprumDoor : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // carves while the door is open
    engine::AudioClip doorSound;
    engine::Ref<engine::NavMeshObstacle> obs;     // the door's own obstacle, off in practice
    engine::Ref<engine::GameObject> doorTrigger;  // the hunters' opening trigger

    static void describe(engine::Schema<openCloseSoprumDoor>& s);

protected:
    const game::DoorWatcherRow& row() const override;
    void moveStarted(bool opening) override;
    void closeDelayEnded() override;
};
