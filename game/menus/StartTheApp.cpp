/*
 * Opens the consent dialog or the menu at start; a stored consent of 0 counts as unanswered.
 */
#include "game/menus/StartTheApp.h"

#include "engine/core/Api.h"
#include "game/menus/Consent.h"
#include "game/shared/SettingsKeys.h"

void StartTheApp::start() {
    game::consent::showDialog(GDPRmenu, menuButtons, engine::settings().getInt(game::keys::kConsent) == 0);
}

ENGINE_REGISTER(StartTheApp);
