/*
 * Serves content texts and folder listings from disk or from a map, with the same results for
 * callers: an absent file gives no text and a reason, an absent folder an empty list. Disk paths
 * are tested against the content root's rules before they are joined to it.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <sstream>

namespace engine {

bool isSafeContentPath(const std::string& path) {
    // A backslash separates folders on Windows, and a NUL would cut the path short when handed to
    // the system.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::stringstream ss(path);
    std::string part;
    // Only a whole step counts: "scenes/../x" is refused, while "a..b.json" passes.
    while (std::getline(ss, part, '/'))
        if (part == "..") return false;
    return true;
}

std::optional<std::string> FolderContent::read(const std::string& path, TextFileError* why) const {
    if (!isSafeContentPath(path)) {
        if (why) *why = {TextFileError::Missing, "is outside the content folder"};
        return std::nullopt;
    }
    return readTextFile(root_ / path, kMaxFileBytes, why);
}

std::vector<std::string> FolderContent::list(const std::string& folder, std::string* why) const {
    std::vector<std::string> out;
    if (why) why->clear();
    if (!isSafeContentPath(folder)) return out;
    std::error_code ec;
    // Given ec, opening a missing folder yields an empty range instead of throwing.
    for (const auto& e : std::filesystem::directory_iterator(root_ / folder, ec))
        if (e.is_regular_file(ec)) out.push_back(e.path().filename().string());
    // Not there, or no folder, is an absence; anything else keeps a folder that is there unread.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory && why)
        *why = "cannot be read (" + ec.message() + ")";
    // Directory order is unspecified; sorting gives the same order on each machine.
    std::sort(out.begin(), out.end());
    return out;
}

std::string FolderContent::describe(const std::string& path) const {
    return (root_ / path).string();
}

std::optional<std::string> MemoryContent::read(const std::string& path, TextFileError* why) const {
    auto it = files_.find(path);
    if (it == files_.end()) {
        if (why) *why = {TextFileError::Missing, "does not exist"};
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> MemoryContent::list(const std::string& folder, std::string* why) const {
    std::vector<std::string> out;
    if (why) why->clear();
    const std::string prefix = folder + "/";
    // For folder "scenes", "scenes/Menu.json" gives "Menu.json", while "scenes/a/b.json" has a
    // further slash and is left out. The map is ordered and the prefix is shared, so the names
    // come out sorted.
    for (const auto& [k, v] : files_)
        if (k.rfind(prefix, 0) == 0 && k.find('/', prefix.size()) == std::string::npos)
            out.push_back(k.substr(prefix.size()));
    return out;
}

}  // namespace engine
