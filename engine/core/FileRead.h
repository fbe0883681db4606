#pragma once
// Reading a whole file that may come from anywhere: a planted FIFO, a device or a file that never
// ends must not hang or exhaust the game. The file is opened without blocking, must be a regular
// file (links are followed), and is read up to a limit suited to its kind.
#include <cstddef>
#include <string>

namespace engine {

class FileRead {
 public:
  enum class Status {
    Ok,
    Missing,     // no such file (or a folder on the way is missing)
    Unreadable,  // there, but may not or cannot be read: permissions, not a regular file, a read error
    TooLarge,    // a regular file over the limit
  };

  // Limits by kind of file, in bytes.
  static constexpr std::size_t kSettings = 1u << 20;   // stored settings
  static constexpr std::size_t kContent = 16u << 20;   // scenes, templates, controllers, scripts, materials
  static constexpr std::size_t kShader = 1u << 20;     // one shader source
  static constexpr std::size_t kMedia = 64u << 20;     // sounds, images, fonts, navigation caches

  static FileRead whole(const std::string& path, std::size_t maxBytes);

  bool ok() const { return status == Status::Ok; }

  Status status = Status::Missing;
  std::string bytes;
  std::string reason;  // for anything but Ok: "not a regular file", "Permission denied", ...
};

}  // namespace engine
