#pragma once
// Where content files come from: a folder on disk, or a set of texts held in memory (tests, fuzzing).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/TextFile.h"

namespace engine {

class Content {
public:
    virtual ~Content() = default;
    // Relative paths with '/' ("scenes/Menu.json"). Nothing outside the content root is reachable.
    // `why`, when given, says why there is no text: missing, unreadable, not a file, too large.
    virtual std::optional<std::string> read(const std::string& path, TextFileError* why = nullptr) const = 0;
    // No content file is anywhere near this; a larger one is refused unread.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;
    // Files directly in a folder ("scenes/Scene"), sorted by name; empty when there is none.
    // `why`, when given, says why a folder that is there could not be listed ("" when it was).
    virtual std::vector<std::string> list(const std::string& folder, std::string* why = nullptr) const = 0;
    virtual std::string describe(const std::string& path) const { return path; }
};

class FolderContent : public Content {
public:
    explicit FolderContent(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::string> read(const std::string& path, TextFileError* why = nullptr) const override;
    std::vector<std::string> list(const std::string& folder, std::string* why = nullptr) const override;
    std::string describe(const std::string& path) const override;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

class MemoryContent : public Content {
public:
    MemoryContent() = default;
    explicit MemoryContent(std::map<std::string, std::string> files) : files_(std::move(files)) {}
    void put(const std::string& path, std::string text) { files_[path] = std::move(text); }
    std::optional<std::string> read(const std::string& path, TextFileError* why = nullptr) const override;
    std::vector<std::string> list(const std::string& folder, std::string* why = nullptr) const override;

private:
    std::map<std::string, std::string> files_;
};

// Refuses absolute paths and any ".." step.
bool isSafeContentPath(const std::string& path);

}  // namespace engine
