/*
 * Forwards both calls to whichever engine is current when they run.
 */
#include "engine/services/Application.h"

#include "engine/core/Api.h"

namespace engine {

void quitApplication() {
    current().quit();
}
void setApplicationPaused(bool paused) {
    current().setApplicationPaused(paused);
}

}  // namespace engine
