/*
 * Reads a file in blocks of 64 KiB and returns the status, the bytes and a reason together, with
 * the bytes empty on failure.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileRead FileRead::whole(const std::string& path, std::size_t maxBytes) {
  FileRead r;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    r.status = (errno == ENOENT || errno == ENOTDIR) ? Status::Missing : Status::Unreadable;
    r.reason = std::strerror(errno);
    return r;
  }
  struct stat st {};
  // Asking the open descriptor rather than the path means the answer concerns the very file that
  // will be read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    r.status = Status::Unreadable;
    r.reason = "not a regular file";
    return r;
  }
  auto tooLarge = [&] {
    ::close(fd);
    r.status = Status::TooLarge;
    r.reason = "larger than " + std::to_string(maxBytes) + " bytes";
    r.bytes.clear();
    return r;
  };
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char block[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.status = Status::Unreadable;
      // The reason is taken before close, which may change errno.
      r.reason = std::strerror(errno);
      r.bytes.clear();
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (static_cast<std::size_t>(n) > maxBytes - r.bytes.size()) return tooLarge();
    r.bytes.append(block, static_cast<std::size_t>(n));
  }
  ::close(fd);
  r.status = Status::Ok;
  return r;
}

}  // namespace engine
