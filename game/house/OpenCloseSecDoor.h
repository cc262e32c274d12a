#pragma once
// A security door's watcher: its closed tag is set per door in the scene, and its two lock
// places are untagged while it moves and offered again once it is shut.
#include <string>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/HouseDoorWatcher.h"

class OpenCloseSecDoor : public game::HouseDoorWatcher {
public:
    engine::Ref<engine::NavMeshObstacle> obs;           // the door's own obstacle, off in practice
    engine::Ref<engine::GameObject> doorlockCollider1;  // a lock place
    engine::Ref<engine::GameObject> doorlockCollider2;
    std::string tagName;  // the closed tag

    static void describe(engine::Schema<OpenCloseSecDoor>& s);

protected:
    const game::DoorWatcherRow& row() const override;
    void moveStarted(bool opening) override;
    void closeDelayEnded() override;

private:
    void tagLockPlaces(const char* tag);
};
