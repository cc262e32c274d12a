/*
 * Binds the shared fire-button template to CheckSlingshot, again with describeButton filling in
 * the schema.
 */
#pragma once
// The slingshot's fire button.
#include "game/house/CheckSlingshot.h"
#include "game/house/FireButton.h"

class shootSlingshotButton : public game::FireButton<CheckSlingshot> {
public:
    static void describe(engine::Schema<shootSlingshotButton>& s) { describeButton(s); }
};
