/*
 * Sets up an engine with the game's types and feeds it content from a path-to-text map; each put
 * changes the map and hands the engine fresh content built from it.
 */
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include "engine/Modules.h"
#include "game/registerTypes.h"

namespace fixture {

World::World(bool withModules) {
    if (withModules) engine::installModules(engine);
    game::registerTypes(engine);
    refreshContent();
}

void World::refreshContent() {
    // The raw pointer is taken before the move, which leaves c empty.
    auto c = std::make_unique<engine::MemoryContent>(files_);
    content_ = c.get();
    engine.setContent(std::move(c));
}

void World::put(const std::string& path, std::string text) {
    files_[path] = std::move(text);
    refreshContent();
}

std::string World::tryLoad(const std::string& sceneJson, const std::string& name) {
    // The engine takes the name first; both are strings, so a swap would still compile.
    auto err = engine.loadSceneFromText(name, sceneJson);
    return err ? err->message : std::string();
}

void World::load(const std::string& sceneJson, const std::string& name) {
    const std::string err = tryLoad(sceneJson, name);
    // ASSERT_EQ returns from load only, so the calling test's next lines still run.
    ASSERT_EQ(err, "") << "scene failed to load";
}

std::vector<std::string> World::logs() const {
    std::vector<std::string> out;
    for (const auto& e : engine.trace().events())
        if (e.kind == "log") out.push_back(e.detail);
    return out;
}

bool World::logged(const std::string& part) const {
    for (const auto& l : logs())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace fixture
