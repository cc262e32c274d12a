/*
 * Turns a block of raw bytes into engine input: a scene, template, asset list, project, settings
 * file or input script. The feeders that load scenes build a new engine for each call, so no
 * engine state passes from one input to the next. They put the bytes into memory content under
 * fixed names, set that content before loading, and run frames only when the load reports no
 * error.
 */
#include "fuzz/Feeders.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/Modules.h"
#include "engine/content/Content.h"
#include "engine/engine.h"
#include "engine/input/InputScript.h"
#include "game/registerTypes.h"

namespace fuzzing {

namespace {
std::vector<std::string> sections(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> out;
    size_t start = 0;
    // For "a\n---\nb" the separator is found at 1 and the next part starts at 6. Text without a
    // separator, even empty text, gives one part, so parts[0] can be read without a check.
    while (true) {
        const size_t p = text.find("\n---\n", start);
        if (p == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, p - start));
        start = p + 5;
    }
    return out;
}
}  // namespace

void feedScene(const uint8_t* data, size_t size) {
    const auto parts = sections(data, size);
    engine::Engine e;
    e.trace().setKeepEvents(false);
    engine::installModules(e);
    game::registerTypes(e);
    auto content = std::make_unique<engine::MemoryContent>();
    // The number of parts decides which entries exist, so a scene can also be loaded with no asset
    // list or template behind it.
    if (parts.size() > 1) content->put("assets.json", parts[1]);
    if (parts.size() > 2) content->put("templates/T.json", parts[2]);
    e.setContent(std::move(content));
    // The result tests true when the load failed, hence the negation.
    if (!e.loadSceneFromText("Fuzz", parts[0])) e.runFrames(3);
}

namespace {
std::unique_ptr<engine::Engine> fuzzEngine() {
    auto e = std::make_unique<engine::Engine>();
    e->trace().setKeepEvents(false);
    engine::installModules(*e);
    game::registerTypes(*e);
    return e;
}
}  // namespace

void feedTemplate(const uint8_t* data, size_t size) {
    const auto parts = sections(data, size);
    auto e = fuzzEngine();
    auto content = std::make_unique<engine::MemoryContent>();
    content->put("templates/T.json", parts[0]);
    if (parts.size() > 1) content->put("templates/U.json", parts[1]);
    e->setContent(std::move(content));
    // The empty scene gives the copy somewhere to go; the template is looked up only once it has
    // loaded.
    if (e->loadSceneFromText("Fuzz", R"({ "objects": [] })")) return;
    if (engine::GameObject* t = e->templateObject("T")) {
        e->instantiate(*t);
        e->runFrames(2);
    }
}

void feedAssets(const uint8_t* data, size_t size) {
    auto e = fuzzEngine();
    auto content = std::make_unique<engine::MemoryContent>();
    content->put("assets.json", std::string(reinterpret_cast<const char*>(data), size));
    e->setContent(std::move(content));
    // The scene asks for clip "a" as it wakes, so an input that defines a clip of that name gets
    // it used as well as parsed.
    if (!e->loadSceneFromText("Fuzz", R"({ "objects": [ { "name": "Speaker", "components": [
            { "type": "AudioSource", "clip": "a", "playOnAwake": true } ] } ] })"))
        e->runFrames(2);
}

void feedProject(const uint8_t* data, size_t size) {
    auto e = fuzzEngine();
    auto content = std::make_unique<engine::MemoryContent>();
    content->put("project.json", std::string(reinterpret_cast<const char*>(data), size));
    // Both scenes are empty and fixed, so what varies is the project text and the build list read
    // from it.
    content->put("scenes/A.json", R"({ "objects": [] })");
    content->put("scenes/B/1.json", R"({ "objects": [] })");
    e->setContent(std::move(content));
    for (const auto& name : e->buildList())
        if (!e->loadSceneNow(name)) e->runFrames(1);
}

void feedSettings(const uint8_t* data, size_t size) {
    engine::Engine quiet;  // its trace takes the store's log lines
    quiet.trace().setKeepEvents(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, int> values;
    engine::SettingsStore::parse(text, values);
    // The store's own load, from a real file, with the copy of a bad file beside it.
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hexhouse-fuzz-" + std::to_string(::getpid()));
    // The process id in the directory name keeps fuzzers running side by side from overwriting
    // each other's file.
    std::filesystem::create_directories(dir);
    const auto file = dir / "settings.txt";
    {
        // The inner block closes the stream, so the text is on disk before load() reads it. Binary
        // mode keeps line endings as they came.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    engine::SettingsStore store;
    store.setFile(file);
    store.load();
    store.setInt("fuzz", 1);
}

void feedInputScript(const uint8_t* data, size_t size) {
    engine::InputScript script;
    engine::parseInputScript(std::string(reinterpret_cast<const char*>(data), size), script, "fuzz");
}

}  // namespace fuzzing
