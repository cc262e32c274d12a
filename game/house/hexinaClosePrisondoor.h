#pragma once
// A trigger in the prison: the first time the old woman walks in without seeing the player she
// gives up her noise chase and searches briefly; once the player has been in, it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class hexinaClosePrisondoor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexina;
    engine::Ref<engine::GameObject> hexinaEyes;
    bool doorClosed = false;
    engine::Ref<engine::GameObject> camSound;
    bool firstTime = false;
    bool playerEscaped = false;

    static void describe(engine::Schema<hexinaClosePrisondoor>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
};
