#pragma once
// An arrow trigger by the crow that only knows an arrow when it sees one; it acts on nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class crowArrowShot : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> crow;  // not used

    static void describe(engine::Schema<crowArrowShot>& s) { s.field("crow", &crowArrowShot::crow); }
};
