/*
 * Passes a click on to onClick only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) onClick.invoke();
}

}  // namespace engine
