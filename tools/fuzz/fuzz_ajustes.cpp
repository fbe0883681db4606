// libFuzzer target for the stored-settings reader: any bytes in the settings file must load (each
// damaged key left out) or be kept aside, never crash; and whatever loaded must be written back
// as a file that loads again to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"

namespace {
const std::string& folder() {
  static const std::string f = [] {
    char pattern[] = "/tmp/encierro-fuzz-ajustes-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    // Removed at exit by its own copy of the name: the string here is gone by then.
    static char kept[sizeof pattern];
    std::memcpy(kept, made, sizeof pattern);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(kept, ec);
    });
    return std::string(made);
  }();
  return f;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::log::setEcho(false);
  engine::log::clear();
  const std::string file = folder() + "/settings.json";
  std::remove((file + ".bad").c_str());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::StoredSettings::open(file);
  // A change makes the next save write everything that loaded.
  engine::StoredSettings::setInt("fuzz", 1);
  engine::StoredSettings::save();
  const std::size_t errors = engine::log::count(engine::LogLevel::Error);
  engine::StoredSettings::open(file);
  if (engine::log::count(engine::LogLevel::Error) != errors) std::abort();  // what was written must read back
  if (engine::StoredSettings::getInt("fuzz") != 1) std::abort();
  return 0;
}
