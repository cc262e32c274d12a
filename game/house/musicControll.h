#pragma once
// A music holder that is on exactly when the music option is on, as its object starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class musicControll : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> musicHolder;

    static void describe(engine::Schema<musicControll>& s);

protected:
    void start() override;
};
