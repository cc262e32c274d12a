// `--bake-nav` writes each scene's navigation mesh beside the content; a run reads it only while it
// matches the geometry, refuses a damaged one by name, and plays the same either way.
#include "Runner.h"
#include "engine/navigation/NavMeshBuild.h"

namespace {

using runner::Scratch;
namespace fs = std::filesystem;

struct BakeNav : Scratch {
    fs::path settings() const { return dir / "settings.txt"; }
    // The bake's path follows from the scene name: "Scene" gives navigation/Scene.nav under the
    // content folder.
    fs::path bake(const std::string& scene) const { return content / "navigation" / (scene + ".nav"); }
    runner::Outcome playScene() const {
        // Every run uses the same arguments, so differences in output can come only from the state
        // of the bake.
        return play({"--scene", "Scene", "--no-script", "--stop", "3"}, settings());
    }
};

TEST_F(BakeNav, WritesEachSceneWithAMeshAndARunPlaysTheSameWithItWithoutItAndWithADamagedOne) {
    // Any existing bakes go first, so this run is the baseline without one.
    fs::remove_all(content / "navigation");
    const auto none = playScene();
    ASSERT_EQ(none.exit, 0) << none.err;

    // A stale bake is planted for Menu; baking must delete it, as checked below.
    runner::writeFile(bake("Menu"), "left from a scene that has no mesh now");
    const auto baked = run({"--content", content.string(), "--settings", settings().string(), "--bake-nav"});
    ASSERT_EQ(baked.exit, 0) << baked.err;
    EXPECT_EQ(baked.out, "");
    EXPECT_NE(baked.err.find("baked " + bake("Scene").string()), std::string::npos) << baked.err;
    EXPECT_FALSE(fs::exists(bake("Menu")));
    EXPECT_FALSE(fs::exists(bake("Splash")));
    // No partial file may remain beside the finished bake.
    EXPECT_FALSE(fs::exists(bake("Scene").string() + ".part"));
    const std::string bytes = runner::readFile(bake("Scene"));
    std::string why;
    ASSERT_TRUE(engine::readNavBake(bytes, &why)) << why;
    // A bake can be readable and still hold no tiles, so that is checked separately.
    EXPECT_FALSE(engine::readNavBake(bytes, nullptr)->tiles.empty());

    const auto again = run({"--content", content.string(), "--settings", settings().string(), "--bake-nav"});
    ASSERT_EQ(again.exit, 0) << again.err;
    // Baking unchanged content again must give the same bytes.
    EXPECT_EQ(runner::readFile(bake("Scene")), bytes);

    const auto withBake = playScene();
    ASSERT_EQ(withBake.exit, 0) << withBake.err;
    EXPECT_EQ(withBake.out, none.out);

    // Keeps the first third, so 900 bytes would become 300: a truncated file rather than a missing
    // one.
    runner::writeFile(bake("Scene"), bytes.substr(0, bytes.size() / 3));
    const auto damaged = playScene();
    // A damaged bake must not fail the run; it is reported in the log and play goes on.
    ASSERT_EQ(damaged.exit, 0) << damaged.err;
    EXPECT_NE(damaged.out.find("log error: navigation: " + bake("Scene").string() + " is refused ("),
              std::string::npos)
        << damaged.out;
    // The refusal is the one line more.
    std::string rest = damaged.out;
    const size_t at = rest.find(" log error: navigation: ");
    // Finds the bounds of the whole refusal line, its newline included. If it is the first line,
    // rfind returns npos and adding 1 wraps to 0, the start of the text.
    const size_t start = rest.rfind('\n', at) + 1, end = rest.find('\n', at) + 1;
    rest.erase(start, end - start);
    // With that line cut out, the output must equal the baseline exactly.
    EXPECT_EQ(rest, none.out);
}

}  // namespace
