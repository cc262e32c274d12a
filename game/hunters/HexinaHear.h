#pragma once
// The creaking floorboard: the player stepping on it creaks it and calls the old woman to it. It
// can creak again 10 s later.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class HexinaHear : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the shared marker template
    engine::AudioClip PlayerLjud;
    bool KnarrOK = false;

    engine::Routine resetKnarr();

    static void describe(engine::Schema<HexinaHear>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
