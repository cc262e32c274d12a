#pragma once
// The shelf that can block a door: it scrapes while it is pushed, and freezes for good once the
// scene says it no longer blocks.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class moveHylla : public engine::Behaviour {
public:
    bool hyllaMoves = false;
    bool noMoreFlytta = false;                   // frozen for good
    bool hyllaNotBlocking = false;               // set by the scene, if at all
    engine::Ref<engine::GameObject> hyllaSound;  // the scraping, shown while it moves

    static void describe(engine::Schema<moveHylla>& s) {
        s.field("hyllaMoves", &moveHylla::hyllaMoves)
            .field("noMoreFlytta", &moveHylla::noMoreFlytta)
            .field("hyllaNotBlocking", &moveHylla::hyllaNotBlocking)
            .field("hyllaSound", &moveHylla::hyllaSound);
    }

protected:
    void update() override;
};
