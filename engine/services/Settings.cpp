#include "engine/services/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/content/TextFile.h"
#include "engine/core/Log.h"

namespace engine {

bool SettingsStore::validKey(const std::string& key) {
    if (key.empty() || key.size() > 256) return false;
    for (unsigned char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c < 0x20) return false;
    return key.front() != ' ' && key.back() != ' ' && key.front() != '#';
}

std::vector<std::string> SettingsStore::parse(const std::string& text, std::map<std::string, int>& out) {
    std::vector<std::string> errors;
    // An editor may have saved it with a byte-order mark, which is no part of the first key.
    std::istringstream in{std::string(skipByteOrderMark(text))};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        const std::string where = "line " + std::to_string(number) + ": ";
        if (eq == std::string::npos) {
            errors.push_back(where + "expected key=value");
            continue;
        }
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (!validKey(key)) {
            errors.push_back(where + "bad key");
            continue;
        }
        errno = 0;
        char* end = nullptr;
        const long v = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX ||
            value[0] == ' ') {
            errors.push_back(where + "value of \"" + key + "\" is not a whole number");
            continue;
        }
        out[key] = static_cast<int>(v);
    }
    return errors;
}

SettingsStore::~SettingsStore() {
    flush();
}

void SettingsStore::setFile(std::optional<std::filesystem::path> file) {
    flush();
    file_ = std::move(file);
    unread_ = file_.has_value();
    saveBlocked_ = false;
}

std::vector<std::string> SettingsStore::load() {
    flush();
    unread_ = false;
    values_.clear();
    return read(values_, true);
}

void SettingsStore::readIfUnread() const {
    if (!unread_) return;
    unread_ = false;
    // What was set before the store had its file is newer than the file.
    std::map<std::string, int> merged;
    read(merged, false);
    for (const auto& [k, v] : values_) {
        auto [it, fresh] = merged.try_emplace(k, v);
        if (fresh || it->second != v) dirty_ = true;
        it->second = v;
    }
    values_ = std::move(merged);
}

std::vector<std::string> SettingsStore::read(std::map<std::string, int>& into, bool quiet) const {
    saveBlocked_ = false;
    std::vector<std::string> messages;
    if (!file_) return messages;
    // What keeps the file from being read or set aside blocks every save; a caller that asked
    // for the load decides what that means, and the store says so itself when it read on its own.
    auto blocked = [&](std::string message) {
        saveBlocked_ = true;
        if (!quiet) logError(message + "; settings are kept in memory this run");
        messages.push_back(std::move(message));
    };
    TextFileError why;
    const auto text = readTextFile(*file_, kMaxFileBytes, &why);
    if (!text) {
        if (why.kind == TextFileError::Missing) return messages;  // a first run has no file yet
        blocked(file_->string() + ": " + why.message);
        return messages;
    }
    auto errors = parse(*text, into);
    if (errors.empty()) return messages;
    for (const auto& e : errors) {
        messages.push_back(file_->string() + ": " + e + " (skipped)");
        logError(messages.back());
    }
    // Keep the damaged original beside the store before any save replaces it, written as the
    // store itself is: a link standing at that name is replaced, never written through.
    std::filesystem::path bad = *file_;
    bad += ".bad";
    if (auto failed = replaceFile(bad, *text))
        blocked("settings: could not keep a copy of " + file_->string() + " (" + *failed + ")");
    return messages;
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    readIfUnread();
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void SettingsStore::setInt(const std::string& key, int value) {
    if (!validKey(key)) {
        logError("settings: key \"" + key + "\" refused");
        return;
    }
    readIfUnread();
    values_[key] = value;
    dirty_ = true;
    if (onWrite) onWrite(key, value);
}

bool SettingsStore::hasKey(const std::string& key) const {
    readIfUnread();
    return values_.count(key) != 0;
}

void SettingsStore::deleteKey(const std::string& key) {
    readIfUnread();
    if (values_.erase(key)) dirty_ = true;
}

void SettingsStore::deleteAll() {
    readIfUnread();
    values_.clear();
    dirty_ = true;
}

const std::map<std::string, int>& SettingsStore::values() const {
    readIfUnread();
    return values_;
}

bool SettingsStore::flush() {
    if (!dirty_) return true;
    readIfUnread();
    dirty_ = false;
    return save();
}

namespace {
// Makes a finished write durable: the data before the rename, the folder's entry after it.
void syncPath(const std::filesystem::path& p, bool folder) {
    if (int fd = ::open(p.c_str(), O_RDONLY | (folder ? O_DIRECTORY : 0)); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A link is written through: its target gets the new values and the link stays a link.
std::filesystem::path throughLinks(std::filesystem::path p) {
    std::error_code ec;
    for (int i = 0; i < 40 && std::filesystem::is_symlink(p, ec); ++i) {
        const auto to = std::filesystem::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

std::string reason(int err) {
    return std::strerror(err);
}
}  // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& target, const std::string& text) {
    // A temp name of this writer's own, so that two runs saving one file never take each other's
    // temp file away; created new, so never through a link someone left there.
    static std::atomic<unsigned> serial{0};
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = target;
        tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(serial++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return "could not write " + tmp.string() + " (" + reason(errno) + ")";
    int err = 0;
    for (size_t done = 0; done < text.size() && !err;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) err = errno;
        if (n > 0) done += static_cast<size_t>(n);
    }
    // On disk before the rename, so a crash leaves the old file or the new one, never an empty one.
    if (!err && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    std::error_code ec;
    if (err) {
        std::filesystem::remove(tmp, ec);
        return "could not write " + tmp.string() + " (" + reason(err) + ")";
    }
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        const std::string why = ec.message();
        std::filesystem::remove(tmp, ec);
        return "could not replace " + target.string() + " (" + why + ")";
    }
    syncPath(target.has_parent_path() ? target.parent_path() : std::filesystem::path("."), true);
    return std::nullopt;
}

bool SettingsStore::save() {
    if (!file_ || saveBlocked_) return true;
    auto failed = [&](std::string what) {
        writeError_ = "settings: " + what;
        logError(writeError_);
        return false;
    };
    const std::filesystem::path target = throughLinks(*file_);
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && !std::filesystem::is_regular_file(target, ec))
        return failed(target.string() + " is not a regular file; it is not replaced");
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string text;
    for (const auto& [k, v] : values_) text += k + '=' + std::to_string(v) + '\n';
    if (auto why = replaceFile(target, text)) return failed(*why);
    writeError_.clear();
    return true;
}

std::filesystem::path defaultSettingsPath() {
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::filesystem::path(x) / "hexhouse" / "settings.txt";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".config" / "hexhouse" / "settings.txt";
    return "hexhouse-settings.txt";
}

}  // namespace engine
