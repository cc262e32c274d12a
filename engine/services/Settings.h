#pragma once
// The persistent integer settings store: integers by string key, 0 when absent. Saved as a
// "key=value" text file, atomically (temp file, flush, rename, folder sync). Writes are batched:
// the engine flushes once a frame and at once on pause, scene load and quit, and the store flushes
// when it goes.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SettingsStore {
public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    // With no file the store lives in memory only. Changes not yet written go to the old file
    // first. Unless load() is called, the new file is read when the store is next used, so that
    // a save never replaces what it holds.
    void setFile(std::optional<std::filesystem::path> file);
    const std::optional<std::filesystem::path>& file() const { return file_; }
    // Reads the file. Bad lines are reported (file and line) and logged, skipped, and the original
    // file is copied to "<file>.bad" before the next save can overwrite it. A missing file is an
    // empty store. A file that cannot be read or set aside blocks saving (blocked()); that is only
    // reported here, for the caller to say what it does about it.
    std::vector<std::string> load();

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    const std::map<std::string, int>& values() const;

    // Writes what changed since the last write, if anything; false when the write failed.
    bool flush();
    // Why the last write failed ("" after a good one), for the runner to end the run on.
    const std::string& writeError() const { return writeError_; }
    // The file could not be read (missing is fine): writes stay in memory.
    bool blocked() const { return saveBlocked_; }

    // A settings file is a few dozen short lines; anything near this is not one.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // Parses file text into `out`, returning one message per bad line ("line N: ...").
    static std::vector<std::string> parse(const std::string& text, std::map<std::string, int>& out);
    static bool validKey(const std::string& key);

    std::function<void(const std::string& key, int value)> onWrite;  // trace hook, called at the set

private:
    // `quiet`: what blocks saving is only handed back, for the caller of load() to report.
    std::vector<std::string> read(std::map<std::string, int>& into, bool quiet) const;
    void readIfUnread() const;
    bool save();
    std::optional<std::filesystem::path> file_;
    // The file has not been read since setFile: it is, before anything reads or replaces it.
    mutable bool unread_ = false;
    // Set when the file on disk could not be read, or a damaged one could not be copied aside:
    // writes then stay in memory rather than replace what the player had.
    mutable bool saveBlocked_ = false;
    mutable bool dirty_ = false;
    std::string writeError_;
    mutable std::map<std::string, int> values_;
};

// Replaces `target` (never through a link at its name) with `text`: a temp file of the writer's
// own beside it, flushed, then renamed over it. The reason when it could not.
std::optional<std::string> replaceFile(const std::filesystem::path& target, const std::string& text);

// The user's config folder for the runner's default settings file.
std::filesystem::path defaultSettingsPath();

}  // namespace engine
