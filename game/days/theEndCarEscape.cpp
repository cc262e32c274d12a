#include "game/days/theEndCarEscape.h"

#include "engine/core/Api.h"
#include "game/days/EndingVocabulary.h"
#include "game/days/FetchAds.h"
#include "game/shared/SettingsKeys.h"

void theEndCarEscape::start() {
    engine::trace().emit(game::ending::traces::kEnding, game::ending::traces::kCarEscape);
    startRoutine(closing());
}

engine::Routine theEndCarEscape::closing() {
    co_await engine::seconds(time);
    theEndText->setActive(true);
    co_await engine::seconds(time2);
    GameController->get<FetchAds>()->toMainMenu();
    // The load comes at the end of the frame, so this still lands.
    engine::settings().setInt(game::keys::kTeddyInPlace, 0);
}

ENGINE_REGISTER(theEndCarEscape);
