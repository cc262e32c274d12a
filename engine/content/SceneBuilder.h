#pragma once
// Builds objects from scene and template files without waking them: nothing is live until the
// whole file has loaded without an error, so a broken file never half-loads.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Json.h"
#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class SceneBuilder {
public:
    explicit SceneBuilder(Engine& e) : engine_(e) {}

    struct Built {
        std::vector<std::unique_ptr<GameObject>> objects;  // creation order
        Json settings = Json::object();
    };
    // "scenes/<name>.json", or every .json file in "scenes/<name>/" merged in name order.
    std::optional<Built> buildScene(const std::string& name);
    std::optional<Built> buildSceneFromText(const std::string& name, const std::string& file,
                                            const std::string& text);
    // "templates/<name>.json": one object tree; the first object is its root.
    std::optional<std::vector<std::unique_ptr<GameObject>>> buildTemplate(const std::string& name);

    const std::string& error() const { return error_; }

    // Where each value of a JSON text starts (a byte offset), by its JSON pointer ("/objects/0/name").
    using Positions = std::unordered_map<std::string, size_t>;
    // Parses JSON text (comments allowed); on failure returns false with "file:line:col: what".
    // Refuses nesting deeper than kMaxJsonDepth, a key twice in one object and a number too large.
    static bool parse(const std::string& file, const std::string& text, Json& out, std::string& error,
                      Positions* positions = nullptr);
    // project.json: parsed, and its build list a list of names; with `scenesThere`, of scenes in
    // `content` (the runner's check; a test's project may name scenes it loads from text).
    static std::optional<std::string> loadProject(const Content& content, const std::string& text, Json& out,
                                                  bool scenesThere = false);

    // "file:line:col" of a byte offset in `text`.
    static std::string position(const std::string& file, const std::string& text, size_t offset);

    static constexpr size_t kMaxJsonDepth = 512;
    static constexpr size_t kMaxObjectDepth = 200;   // objects inside objects
    static constexpr size_t kMaxObjects = 200000;    // in one scene or template
    static constexpr size_t kMaxTemplateDepth = 16;  // templates naming templates, while one loads

private:
    struct Source {
        std::string file;
        std::string text;
        Json doc;
        Positions positions;
    };
    bool parseSource(Source& s);
    struct ComponentDef;
    std::optional<Built> build(const std::string& name, std::vector<Source> sources);
    Engine& engine_;
    std::string error_;
    std::string templateName_;
};

}  // namespace engine
