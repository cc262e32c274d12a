#pragma once
// What every headless run does before its first frame, shared by the runner and the player bot: a
// settings file of its own when none is given, and the content, the settings and every scene and
// template read and checked, so that nothing broken is met minutes into the run.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace app {

// A fresh settings file in the temp folder, as a new install would start with; removed afterwards.
class FreshSettings {
public:
    FreshSettings();
    ~FreshSettings();
    FreshSettings(const FreshSettings&) = delete;
    FreshSettings& operator=(const FreshSettings&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The content folder and the settings file loaded into `e`; the exit code (2) on a refusal, with
// its messages on `err`.
std::optional<int> loadContentAndSettings(engine::Engine& e, const std::string& contentDir,
                                          const std::string& settingsFile, std::ostream& err);

// Every template, and every scene of the build list but `first` (which loads next and is refused
// there alike), built once; the exit code (2) on the first that does not build.
std::optional<int> checkScenesAndTemplates(engine::Engine& e, const std::string& first, std::ostream& err);

}  // namespace app
