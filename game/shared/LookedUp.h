#pragma once
// The names and tags the game finds objects by, so that the content check can tell a content author
// which of them nothing in the content holds. Names and tags the game gives at run time (a copy's
// "(Clone)", a used device's new name, an activated trap's tag) are not here: no file holds them.
// Nor is "ShotgunParent": a body is pushed away from it only when a gun is about.
#include <string>
#include <vector>

namespace game {

std::vector<std::string> lookedUpNames();
std::vector<std::string> lookedUpTags();

}  // namespace game
