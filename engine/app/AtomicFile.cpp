#include "engine/app/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace engine {
namespace {
// A name no other writer uses: this process, a count of its writes, and a random part for the
// processes that reuse a number. Two instances saving one key each write their own file, and the
// last rename wins whole.
std::string temporaryName(const std::string& path) {
  static std::atomic<unsigned> count{0};
  static const unsigned salt = std::random_device{}();
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, ".%ld.%u.%08x.tmp", static_cast<long>(::getpid()), count.fetch_add(1), salt);
  return path + suffix;
}

// Leftovers of saves stopped between their temporary file and the rename (a crash, a kill): the
// fixed name older builds used, and the names of writers that no longer run. A running writer's
// file is never touched.
void removeLeftovers(const std::filesystem::path& target) {
  const std::string base = target.filename().string();
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    bool stale = name == base + ".tmp";
    if (!stale && name.size() > base.size() + 5 && name.starts_with(base + ".") && name.ends_with(".tmp")) {
      const char* pid = name.c_str() + base.size() + 1;
      char* after = nullptr;
      const long number = std::strtol(pid, &after, 10);
      stale = after != pid && *after == '.' && number > 0 && ::kill(static_cast<pid_t>(number), 0) != 0 && errno == ESRCH;
    }
    if (stale) ::unlink(it->path().c_str());
  }
}
}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  std::error_code ec;
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // Made afresh, never opened through a link someone planted, never shared with another writer.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp = temporaryName(path);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = temp + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = temp + ": " + std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  // Closed whether or not the flush worked, so that a failing disk does not leak descriptors.
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    error = temp + ": " + std::strerror(synced ? errno : syncError);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = path + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  removeLeftovers(target);
  // The rename itself is made durable by flushing the folder; the old file was safe either way.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine
