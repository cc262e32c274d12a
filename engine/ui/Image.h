#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    Sprite sprite;

    // A scene may write any number; what is drawn is clamped.
    float fillAmount() const { return fillAmount_ < 0.0f ? 0.0f : fillAmount_ > 1.0f ? 1.0f : fillAmount_; }
    void setFillAmount(float f);  // clamped to 0..1

    static void describe(Schema<Image>& s);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
