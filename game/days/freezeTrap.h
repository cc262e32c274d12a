#pragma once
// The freeze trap: armed by the floor it lands on, it fires at the first of the old woman, the
// player or the spider to step in. The player it freezes; the player and the spider call her.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class freezeTrap : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> spawnObject;  // the old woman's marker template
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> gameController;  // carries PlayerFreeze
    bool trapActivated = false;
    engine::Ref<engine::GameObject> steam;  // carries the steam's particle system
    engine::Texture red;
    engine::Texture green;
    engine::Ref<engine::Renderer> rend;
    engine::AudioClip freezeSound;

    engine::Routine timer();

    static void describe(engine::Schema<freezeTrap>& s);

protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void fire();
    void steaming(bool on);
    void handOverMarker();
};
