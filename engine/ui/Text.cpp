/*
 * Stores a new text and traces it under the object's path; an equal text does nothing.
 */
#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Text::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    gameObject().engine().trace().emit("text", gameObject().path(), Trace::quote(text_));
}

}  // namespace engine
