// Reading a whole file that comes from outside the program (an imported save, a content file)
// without trusting what the path points at.
//
// Only a regular file is read: a folder, a named pipe, a device (/dev/zero, a terminal) or a socket
// is refused before a byte is read, and opening never waits for a pipe's writer. A file larger
// than the limit is refused up front, and one that grows past it while it is read is refused too,
// so memory stays bounded. A stop request (the quit flag a signal sets) is checked between chunks
// and when a read is interrupted, so a slow disk cannot hold the program past a Ctrl+C.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace hunt {

struct FileReadLimits {
    std::size_t maxBytes = 16u << 20;
    /// Asked between chunks; true ends the read with FileReadProblem::Stopped. May be empty.
    std::function<bool()> stopRequested;
};

enum class FileReadProblem {
    None,
    Missing,     ///< nothing at that path
    CannotOpen,  ///< there, but not readable by us (permissions, ...)
    NotAFile,    ///< a folder, pipe, device or socket
    TooBig,
    Stopped,
    CannotRead,  ///< an I/O error part way through
};

struct FileReadResult {
    FileReadProblem problem = FileReadProblem::None;
    std::string text;  ///< the bytes, when problem is None
    /// What is wrong, for the user, e.g. "it is a directory (a folder), not a file" or "it is
    /// 20971520 bytes, more than the 16777216 allowed"; empty when problem is None.
    std::string why;

    bool ok() const { return problem == FileReadProblem::None; }
};

FileReadResult ReadWholeFile(const std::filesystem::path& path, const FileReadLimits& limits);

}  // namespace hunt
