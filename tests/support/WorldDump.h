#pragma once
// What a load built, as text to compare: every object of the scene with its pose and flags, every
// component and every field's value. And the long form of a scene file, its placed templates
// written out in full, to load beside the file as it is.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Json.h"
#include "engine/core/Engine.h"

namespace fixture {

// One line an object, a component and a field, in creation order. Where an object was loaded from
// is left out: a placed copy and its written-out form come from different lines.
std::vector<std::string> dumpWorld(const engine::Engine& engine);

// A scene (or template) document with each object that places a template replaced by the
// template's own tree, its references into itself turned onto the place it is put, and the
// entry's name, pose, flags, changed fields and added children written into it.
// `templateDoc` gives a stored template's parsed file by name. Counts the entries it replaced.
engine::Json expandPlacements(const engine::Json& doc,
                              const std::function<engine::Json(const std::string&)>& templateDoc,
                              int* placed = nullptr);

}  // namespace fixture
