#include "game/player/TextDrift.h"

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr float kDropPerFrame = 0.001f;  // a fixed step per frame, whatever the frame's time
constexpr float kTextDriftShowSeconds = 3.0f;
}  // namespace

void TextDrift::setHeight(float y) {
    engine::Vec3 p = transform().localPosition();
    p.y = y;
    transform().setLocalPosition(p);
}

// The start height is set only at the first showing; whoever shows the text again sets travelDown.
void TextDrift::start() {
    setHeight(startHeight_);
    travelDown = true;
}

void TextDrift::update() {
    if (travelDown) {
        timer -= engine::time().deltaTime();
        setHeight(transform().localPosition().y - kDropPerFrame);
    }
    if (timer < 0.0f) {
        timer = kTextDriftShowSeconds;
        travelDown = false;
        setHeight(startHeight_);
        gameObject().setActive(false);
    }
}

}  // namespace game
