#pragma once
// The left closet door's watcher.
// Like every cupboard door, its leaf collides with nothing while it moves.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

class openCloseVitrindoorVRL : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // carves while the door is open
    engine::AudioClip doorLjudOpen;
    engine::AudioClip doorLjudClose;

    static void describe(engine::Schema<openCloseVitrindoorVRL>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
