#include "app/Setup.h"

#include <chrono>
#include <ostream>

#include "engine/content/Content.h"
#include "engine/content/SceneBuilder.h"

namespace app {

FreshSettings::FreshSettings()
    : path_(std::filesystem::temp_directory_path() /
            ("hexhouse-settings-" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".txt")) {}

FreshSettings::~FreshSettings() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

std::optional<int> loadContentAndSettings(engine::Engine& e, const std::string& contentDir,
                                          const std::string& settingsFile, std::ostream& err) {
    if (!std::filesystem::is_directory(contentDir)) {
        err << "hexhouse: no content folder " << contentDir << "\n";
        return 2;
    }
    e.settings().setFile(settingsFile);
    const auto settingsMessages = e.settings().load();
    // Bad lines are skipped and reported in the trace; a file that cannot be read at all is refused,
    // so that a run never plays on settings it will not keep.
    if (e.settings().blocked()) {
        for (const auto& m : settingsMessages) err << "hexhouse: " << m << "\n";
        return 2;
    }
    // The runner plays the bundled game, which cannot do without its catalogue of clips and sounds.
    if (std::error_code ec; !std::filesystem::exists(std::filesystem::path(contentDir) / "assets.json", ec)) {
        err << "hexhouse: " << (std::filesystem::path(contentDir) / "assets.json").string()
            << ": does not exist\n";
        return 2;
    }
    // Every scene of the build list is there before the run, so no hand-over meets a missing one.
    e.setContent(std::make_unique<engine::FolderContent>(contentDir), true);
    if (!e.contentErrors().empty()) {
        for (const auto& m : e.contentErrors()) err << "hexhouse: " << m << "\n";
        return 2;
    }
    if (e.buildList().empty()) {
        err << "hexhouse: " << contentDir << "/project.json lists no scenes\n";
        return 2;
    }
    return std::nullopt;
}

std::optional<int> checkScenesAndTemplates(engine::Engine& e, const std::string& first, std::ostream& err) {
    std::string unlisted;
    const auto templates = e.content().list("templates", &unlisted);
    if (!unlisted.empty()) {
        err << "hexhouse: " << e.content().describe("templates") << ": " << unlisted << "\n";
        return 2;
    }
    for (const auto& name : templates) {
        if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0) continue;
        std::string why;
        if (!e.templateObject(name.substr(0, name.size() - 5), &why)) {
            err << "hexhouse: " << why << "\n";
            return 2;
        }
    }
    for (const auto& name : e.buildList()) {
        if (name == first) continue;  // it loads next, and is refused there alike
        if (auto why = engine::SceneBuilder(e).check(name)) {
            err << "hexhouse: " << *why << "\n";
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace app
