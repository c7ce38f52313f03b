/*
 * Writes the bytes to a temporary, flushes and closes it, and only then renames it over the
 * target. The order matters: renamed before the flush, the new name could point at content that
 * never reached the disk. Each step runs only if those before it succeeded, and the first failure
 * is the one reported.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::string AtomicFileErrno(const std::string& what, const std::filesystem::path& file) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

// Writes all of `bytes` to `fd` and flushes them; empty or why not.
std::string AtomicFileWriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
  std::size_t written = 0;
  // write may take only part of the bytes: if 4096 of 10000 went out, the next round starts at
  // 4096. A call interrupted by a signal is repeated.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return AtomicFileErrno("cannot write", file);
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return AtomicFileErrno("cannot flush", file);
  return {};
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
  // True for a path that ends in a slash, for example.
  if (path.filename().empty()) return "no file name in " + path.string();
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return AtomicFileErrno("cannot create", temporary);
  std::string error = AtomicFileWriteAll(fd, bytes, temporary);
  // Closes in either case, but keeps an earlier error, which is nearer the cause.
  if (::close(fd) != 0 && error.empty()) error = AtomicFileErrno("cannot close", temporary);
  if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) error = AtomicFileErrno("cannot replace", path);
  if (!error.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return error;
  }
  // The rename is in the folder's entry: flushed too, or a power cut may bring the old name back.
  std::filesystem::path folder = path.parent_path();
  // A bare name such as "save" has no parent and lies in the working directory.
  if (folder.empty()) folder = ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The file is already replaced here, so a folder that cannot be opened is not reported as a
  // failure.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace engine
