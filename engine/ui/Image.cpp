/*
 * Limits the fill amount set by code and describes the image's scene fields.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFillAmount(float f) {
    // A clamp would let NaN through, so a number that is not finite keeps the old amount.
    fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : fillAmount_;
}

void Image::describe(Schema<Image>& s) {
    describeGraphic(s);
    s.field("sprite", &Image::sprite).field("fillAmount", &Image::fillAmount_);
}

}  // namespace engine
