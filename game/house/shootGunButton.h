/*
 * Binds the shared fire-button template to shootGun and leaves its schema to describeButton.
 */
#pragma once
// The shotgun's fire button.
#include "game/house/FireButton.h"
#include "game/house/shootGun.h"

class shootGunButton : public game::FireButton<shootGun> {
public:
    static void describe(engine::Schema<shootGunButton>& s) { describeButton(s); }
};
