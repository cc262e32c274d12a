#pragma once
// Builds objects from scene and template files without waking them: nothing is live until the
// whole file has loaded without an error, so a broken file never half-loads.
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // Parses JSON text (comments allowed); on failure returns false with "file:line:col: what".
    static bool parse(const std::string& file, const std::string& text, Json& out, std::string& error);

private:
    struct Source {
        std::string file;
        Json doc;
    };
    std::optional<Built> build(const std::string& name, std::vector<Source> sources);
    Engine& engine_;
    std::string error_;
    std::string templateName_;
};

}  // namespace engine
