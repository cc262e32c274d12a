// The bundled scenes place stored templates where the same thing stands more than once; each scene
// builds the very world its written-out form builds, with every copy's fields and references.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/SceneBuilder.h"
#include "scenarios/BundledGame.h"
#include "support/WorldDump.h"

namespace {

namespace fs = std::filesystem;

// A parse error is recorded but not fatal, because ASSERT cannot return from a function with a
// result; the caller then gets whatever the document holds.
engine::Json parsedBundledFile(const std::string& relative) {
    engine::Json doc;
    std::string error;
    if (!engine::SceneBuilder::parse(relative, scenario::bundledFile(relative), doc, error))
        ADD_FAILURE() << error;
    return doc;
}

TEST(BundledPlacements, EveryScenePlacedAsWrittenOutBuildsTheSameWorld) {
    const fs::path root = HEXHOUSE_CONTENT_DIR;
    // The whole content in memory, each scene file with its placements written out.
    std::map<std::string, std::string> files;
    std::set<std::string> scenes;
    int placed = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string relative = fs::relative(e.path(), root).generic_string();
        // Every file is copied, not just the scenes, because the second world reads from this map
        // alone. The generic form of the path uses forward slashes on each platform, which the
        // prefix test below relies on.
        files[relative] = scenario::bundledFile(relative);
        if (relative.rfind("scenes/", 0) != 0 || e.path().extension() != ".json") continue;
        const std::string inScenes = relative.substr(7);
        // Cuts at the first slash or dot, so "scenes/Scene.json" and a file inside "scenes/Scene/"
        // both give "Scene", and the set loads it once.
        scenes.insert(inScenes.substr(0, inScenes.find_first_of("/.")));
        int here = 0;
        const engine::Json longForm = fixture::expandPlacements(
            parsedBundledFile(relative),
            [](const std::string& name) { return parsedBundledFile("templates/" + name + ".json"); }, &here);
        files[relative] = longForm.dump();
        placed += here;
    }
    // Without a minimum, the comparison would also pass if nothing had been expanded and both
    // worlds came from equal files.
    EXPECT_GE(placed, 20) << "the house's drawers, doors and hatches are placed templates";
    ASSERT_TRUE(scenes.count("Scene"));

    for (const auto& scene : scenes) {
        fixture::World placedWorld, writtenWorld;
        ASSERT_TRUE(fixture::loadBundled(placedWorld, scene));
        writtenWorld.engine.setContent(std::make_unique<engine::MemoryContent>(files));
        const auto err = writtenWorld.engine.loadSceneNow(scene);
        ASSERT_FALSE(err) << scene << ": " << err->message;
        const auto got = fixture::dumpWorld(placedWorld.engine);
        const auto want = fixture::dumpWorld(writtenWorld.engine);
        // Not fatal, so that the loop below still reports the first differing line, within the
        // shorter dump.
        EXPECT_EQ(got.size(), want.size()) << scene;
        for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
            if (got[i] != want[i]) {
                ADD_FAILURE() << scene << ", line " << i << ":\n  placed:  " << got[i]
                              << "\n  written: " << want[i];
                // Stops at the first difference, since one extra line would shift all that follow.
                break;
            }
    }
}

}  // namespace
