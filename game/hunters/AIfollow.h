#pragma once
// The waypoint chaser. Its pursuit comes with the rest of it; the wardrobe already tells it that
// the player hides there.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class AIfollow : public engine::Behaviour {
public:
    bool playerHiding = false;  // the player is shut in the wardrobe

    static void describe(engine::Schema<AIfollow>& s) { s.field("playerHiding", &AIfollow::playerHiding); }
};
