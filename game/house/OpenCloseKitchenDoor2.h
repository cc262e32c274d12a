#pragma once
// The upper kitchen cupboard's door: no obstacle.
// Like every cupboard door, its leaf collides with nothing while it moves.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "game/house/DoorWatcher.h"

class OpenCloseKitchenDoor2 : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    engine::AudioClip doorLjudOpen;
    engine::AudioClip doorLjudClose;

    static void describe(engine::Schema<OpenCloseKitchenDoor2>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
