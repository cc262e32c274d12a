#include "engine/services/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
    std::istringstream in(text);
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
    return read(values_);
}

void SettingsStore::readIfUnread() const {
    if (!unread_) return;
    unread_ = false;
    // What was set before the store had its file is newer than the file.
    std::map<std::string, int> merged;
    read(merged);
    for (const auto& [k, v] : values_) {
        auto [it, fresh] = merged.try_emplace(k, v);
        if (fresh || it->second != v) dirty_ = true;
        it->second = v;
    }
    values_ = std::move(merged);
}

std::vector<std::string> SettingsStore::read(std::map<std::string, int>& into) const {
    saveBlocked_ = false;
    std::vector<std::string> messages;
    if (!file_) return messages;
    std::error_code ec;
    if (!std::filesystem::exists(*file_, ec)) return messages;  // a first run has no file yet
    std::ifstream in(*file_, std::ios::binary);
    std::ostringstream ss;
    if (in) ss << in.rdbuf();
    if (!in || std::filesystem::is_directory(*file_, ec)) {
        saveBlocked_ = true;
        messages.push_back(file_->string() + ": cannot be read; settings are kept in memory this run");
        logError(messages.back());
        return messages;
    }
    auto errors = parse(ss.str(), into);
    if (errors.empty()) return messages;
    // Keep the damaged original beside the store before any save replaces it.
    std::filesystem::path bad = *file_;
    bad += ".bad";
    std::filesystem::copy_file(*file_, bad, std::filesystem::copy_options::overwrite_existing, ec);
    for (const auto& e : errors) {
        messages.push_back(file_->string() + ": " + e + " (skipped)");
        logError(messages.back());
    }
    if (ec) {
        saveBlocked_ = true;
        messages.push_back("settings: could not keep a copy of " + file_->string() + " (" + ec.message() +
                           "); settings are kept in memory this run");
        logError(messages.back());
    }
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
}  // namespace

bool SettingsStore::save() {
    if (!file_ || saveBlocked_) return true;
    std::error_code ec;
    if (file_->has_parent_path()) std::filesystem::create_directories(file_->parent_path(), ec);
    std::filesystem::path tmp = *file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        for (const auto& [k, v] : values_) out << k << '=' << v << '\n';
        out.flush();
        if (!out) {
            logError("settings: could not write " + tmp.string());
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    // On disk before the rename, so a crash leaves the old file or the new one, never an empty one.
    syncPath(tmp, false);
    std::filesystem::rename(tmp, *file_, ec);
    if (ec) {
        logError("settings: could not replace " + file_->string() + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    syncPath(file_->has_parent_path() ? file_->parent_path() : std::filesystem::path("."), true);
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
