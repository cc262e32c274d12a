/*
 * Starts the advert service with the configured key, and logs and forwards each pause or resume.
 */
#include "game/menus/MyAppStart.h"

#include "engine/core/Log.h"
#include "engine/services/Adverts.h"

void MyAppStart::start() {
    auto& service = engine::adverts();
    // The result is dropped; the id is requested before the service is initialised.
    service.advertiserId();
    service.initialize(engine::advertAppKey());
}

void MyAppStart::onApplicationPause(bool paused) {
    engine::logInfo(std::string("application pause: ") + (paused ? "true" : "false"));
    engine::adverts().setPaused(paused);
}

ENGINE_REGISTER(MyAppStart);
