#include "engine/content/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
std::optional<std::string> fail(TextFileError* error, TextFileError::Kind kind, std::string message) {
    if (error) *error = {kind, std::move(message)};
    return std::nullopt;
}
}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& path, size_t maxBytes,
                                        TextFileError* error) {
    // Non-blocking, so that opening a FIFO with no writer returns at once; fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return fail(error, TextFileError::Missing, "does not exist");
        return fail(error, TextFileError::Unreadable,
                    std::string("cannot be read (") + std::strerror(err) + ")");
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(error, TextFileError::Unreadable,
                    std::string("cannot be read (") + std::strerror(errno) + ")");
    if (S_ISDIR(st.st_mode)) return fail(error, TextFileError::NotRegular, "is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return fail(error, TextFileError::NotRegular, "is not a regular file");
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(error, TextFileError::TooLarge, tooLarge);
    std::string out;
    // Grown once, not by doubling: a large file then costs its size, not twice or three times it.
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(error, TextFileError::Unreadable,
                        std::string("cannot be read (") + std::strerror(errno) + ")");
        }
        if (n == 0) break;
        // A file that grows while it is read still stops at the limit.
        if (out.size() + static_cast<size_t>(n) > maxBytes)
            return fail(error, TextFileError::TooLarge, tooLarge);
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

std::string_view skipByteOrderMark(std::string_view text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
    return text;
}

}  // namespace engine
