#pragma once
// The core of the two train door pairs: a door watcher whose state is published on the pair's door
// button, that the hunters walk open only once the doors are activated, and whose two leaves lose
// their obstacles in practice.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "game/house/DoorWatcher.h"

namespace game {

struct TrainPairNames {
    const char* openClip;
    const char* closeClip;
    const char* openTag;
    const char* closedTag;
    const char* leftLeaf;
    const char* rightLeaf;
};

class TrainDoorPair : public DoorWatcher {
public:
    bool DoorOpen = false;                       // read when the train is started
    bool DoorMoving = false;                     // from a clip's first frame until its delay ends
    engine::Ref<engine::GameObject> doorButton;  // carries the pair's state tag
    engine::AudioClip doorOpen;
    engine::AudioClip doorClose;
    engine::Ref<engine::GameObject> obs;   // the left leaf, found by name in practice
    engine::Ref<engine::GameObject> obs2;  // the right leaf
    bool hexina_granpaCanOpen = false;     // set for good once the doors are activated

protected:
    template <class Pair>
    static void describeFields(engine::Schema<Pair>& s) {
        s.field("DoorOpen", &Pair::DoorOpen)
            .field("DoorMoving", &Pair::DoorMoving)
            .field("doorButton", &Pair::doorButton)
            .field("doorOpen", &Pair::doorOpen)
            .field("doorClose", &Pair::doorClose)
            .field("obs", &Pair::obs)
            .optional("the leaves, found by name at start")
            .field("obs2", &Pair::obs2)
            .optional("the leaves, found by name at start")
            .field("hexina_granpaCanOpen", &Pair::hexina_granpaCanOpen);
    }
    static DoorWatcherRow pairRow(const TrainPairNames& names);
    virtual const TrainPairNames& names() const = 0;

    void start() override;
};

}  // namespace game
