#pragma once
// A text on the screen. Each change of the text is a trace event ("text <path> \"...\"").
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(const std::string& t);

    static void describe(Schema<Text>& s) {
        describeGraphic(s);
        s.field("text", &Text::text_);
    }

private:
    std::string text_;
};

}  // namespace engine
