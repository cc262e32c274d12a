#pragma once
// A world for tests: an engine with every module and the game's types, content held in memory.
#include <map>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/engine.h"

namespace fixture {

class World {
public:
    explicit World(bool withModules = true);
    World(const World&) = delete;
    // Tests hold their own worlds through this base.
    virtual ~World() = default;

    engine::Engine engine;

    // Content files ("assets.json", "templates/X.json", "scenes/Y.json", "project.json"),
    // taken up by the next load.
    void put(const std::string& path, std::string text);
    // Loads a scene from JSON text; a load error fails the calling test.
    void load(const std::string& sceneJson, const std::string& name = "Test");
    // Same, but hands the error back instead ("" when it loaded).
    std::string tryLoad(const std::string& sceneJson, const std::string& name = "Test");

    engine::Ref<engine::GameObject> find(const std::string& name) const { return engine.find(name); }
    void runFrames(int n, float frameTime = 1.0f / 60.0f) { engine.runFrames(n, frameTime); }
    void runSeconds(double s, float frameTime = 1.0f / 60.0f) { engine.runSeconds(s, frameTime); }
    // Log lines so far ("error: ..." for errors).
    std::vector<std::string> logs() const;
    bool logged(const std::string& part) const;  // some log line contains `part`

private:
    void refreshContent();
    engine::MemoryContent* content_ = nullptr;
    std::map<std::string, std::string> files_;
};

}  // namespace fixture
