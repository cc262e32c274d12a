/*
 * Registers the canvas with the UI module on waking, if there is one.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiModule.h"

namespace engine {

void Canvas::awake() {
    if (UiModule* ui = gameObject().engine().module<UiModule>()) ui->addCanvas(*this);
}

}  // namespace engine
