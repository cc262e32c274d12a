#pragma once
// Switches a sound on once, the first time this object's bars swing open.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AudioWhenAnimPlay : public engine::Behaviour {
public:
    bool animstartPlay = false;
    engine::Ref<engine::GameObject> gallerSound;

    static void describe(engine::Schema<AudioWhenAnimPlay>& s);

protected:
    void update() override;
};
