#pragma once
// Reading a text file from outside (content, the settings file, an input script): only a regular
// file is read, so a FIFO never blocks and a device never streams without end, and only up to a
// size limit.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TextFileError {
    enum Kind { Missing, Unreadable, NotRegular, TooLarge };
    Kind kind = Missing;
    std::string message;  // "does not exist", "cannot be read (Permission denied)", ...
};

// The file's bytes, or why there are none.
std::optional<std::string> readTextFile(const std::filesystem::path& path, size_t maxBytes,
                                        TextFileError* error = nullptr);

// The text after a UTF-8 byte-order mark, if it starts with one.
std::string_view skipByteOrderMark(std::string_view text);

}  // namespace engine
