/*
 * Reads a regular file into memory in chunks and turns each failure into a problem code plus a
 * sentence for the user. The path goes through stat, open and then fstat on the descriptor; the
 * kind is tested after both looks because the path may lead to something else by the time it is
 * opened. The size is tested once before reading and again after each chunk. A refusal in the loop
 * drops the text gathered so far, so callers never get part of a file.
 */
#include "engine/store/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace hunt {

namespace {

constexpr std::size_t kChunkBytes = 64u << 10;

FileReadResult Refuse(FileReadProblem problem, std::string why) {
    FileReadResult result;
    result.problem = problem;
    result.why = std::move(why);
    return result;
}

/// Why a path of this kind is not read; empty for a regular file.
std::string KindProblem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "it is a directory (a folder), not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

std::string TooBig(std::size_t size, std::size_t limit) {
    return "it is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " allowed";
}

// Closes the descriptor on every return path of ReadWholeFile. Copying is deleted because two
// owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path, const FileReadLimits& limits) {
    // An empty stopRequested means the read is never stopped; calling an empty std::function would
    // throw.
    const auto stopped = [&] { return limits.stopRequested && limits.stopRequested(); };

    // Look before opening: opening a device can already do something (a tape rewinds).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // errno is copied first because building the message strings may change it.
        const int error = errno;
        return Refuse(error == ENOENT || error == ENOTDIR ? FileReadProblem::Missing : FileReadProblem::CannotOpen,
                      "it cannot be opened: " + std::string(std::strerror(error)));
    }
    if (std::string problem = KindProblem(info.st_mode); !problem.empty()) {
        return Refuse(FileReadProblem::NotAFile, std::move(problem));
    }
    // Non-blocking, so a pipe swapped in since the look cannot make open wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        const int error = errno;
        // ENOENT is still possible here: the file can vanish between stat and open.
        return Refuse(error == ENOENT ? FileReadProblem::Missing : FileReadProblem::CannotOpen,
                      "it cannot be opened: " + std::string(std::strerror(error)));
    }
    if (::fstat(file.get(), &info) != 0) {
        return Refuse(FileReadProblem::CannotRead, "it cannot be read: " + std::string(std::strerror(errno)));
    }
    if (std::string problem = KindProblem(info.st_mode); !problem.empty()) {
        return Refuse(FileReadProblem::NotAFile, std::move(problem));
    }
    // st_size is signed, so a negative value is clamped before the cast could turn it into a huge
    // size.
    const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    if (size > limits.maxBytes) {
        return Refuse(FileReadProblem::TooBig, TooBig(size, limits.maxBytes));
    }

    FileReadResult result;
    // Only saves reallocations: the loop reads until end of file, whatever size fstat gave.
    result.text.reserve(size);
    char chunk[kChunkBytes];
    for (;;) {
        if (stopped()) return Refuse(FileReadProblem::Stopped, "reading it was stopped");
        // One byte past the limit is enough to know the file grew beyond it.
        const std::size_t room = limits.maxBytes - result.text.size() + 1;
        // With a limit of 10 and 8 bytes held, room is 3; a full read brings the text to 11 and
        // trips the check below.
        const ssize_t got = ::read(file.get(), chunk, std::min(sizeof chunk, room));
        if (got < 0) {
            if (errno == EINTR) continue;  // a signal: the loop's check decides
            return Refuse(FileReadProblem::CannotRead, "it cannot be read: " + std::string(std::strerror(errno)));
        }
        if (got == 0) break;
        result.text.append(chunk, static_cast<std::size_t>(got));
        if (result.text.size() > limits.maxBytes) {
            return Refuse(FileReadProblem::TooBig,
                          "it grew past the " + std::to_string(limits.maxBytes) + " bytes allowed while it was read");
        }
    }
    return result;
}

}  // namespace hunt
