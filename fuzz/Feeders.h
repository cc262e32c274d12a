#pragma once
// The code each fuzz target feeds, shared with the regression tests that replay what was found.
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// Sections split by a line "---": the scene, then assets.json, then templates/T.json.
// Loads the scene through the real loader and, when it loads, runs a few frames.
void feedScene(const uint8_t* data, size_t size);
// The settings-file parser and the store's load of such a file.
void feedSettings(const uint8_t* data, size_t size);
// The input-script parser.
void feedInputScript(const uint8_t* data, size_t size);
// A stored template, as templates/T.json, loaded and copied into a scene; a template it names
// ("$U") is the text after a line "---", as templates/U.json.
void feedTemplate(const uint8_t* data, size_t size);
// assets.json, read as the content is set, then a scene that plays a clip and a sound from it.
void feedAssets(const uint8_t* data, size_t size);
// project.json, read as the content is set, with scenes "A" and "B" there.
void feedProject(const uint8_t* data, size_t size);

}  // namespace fuzzing
