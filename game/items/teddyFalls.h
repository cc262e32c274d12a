#pragma once
// The teddy in the world: the player walks through it, and it comes back when it falls out of the map.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class teddyFalls : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objectResetPos;  // "ObjectResetPoint", found at start
    engine::Ref<engine::GameObject> ParentObject;    // the teddy itself
    engine::Ref<engine::GameObject> player;

    static void describe(engine::Schema<teddyFalls>& s) {
        s.field("objectResetPos", &teddyFalls::objectResetPos)
            .optional("found by name at start")
            .field("ParentObject", &teddyFalls::ParentObject)
            .field("player", &teddyFalls::player)
            .optional("found by name at start");
    }

protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void passThrough(engine::GameObject& body);
};
