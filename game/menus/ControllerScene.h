#pragma once
// A label and the scene it names; a plain record.
#include <string>

struct ControllerScene {
    std::string label;
    std::string controlScene;
};
