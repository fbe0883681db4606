// Image decoding for Texture through stb_image (compiled into Debian's libstb).
#include <stb/stb_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/FileRead.h"
#include "engine/scene/Data.h"
#include "engine/ui/Texture.h"

namespace engine {
namespace {

std::shared_ptr<Texture> fromStb(stbi_uc* data, int w, int h, const std::string& name) {
  if (!data) throw ContentError(name + ": not a readable image (" + stbi_failure_reason() + ")");
  std::unique_ptr<stbi_uc, void (*)(void*)> owner(data, stbi_image_free);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(h));
  // Files store the top row first; textures keep the bottom row first.
  for (int y = 0; y < h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(h - 1 - y) * row, data + static_cast<std::size_t>(y) * row, row);
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::string resolve(const std::string& key) {
  namespace fs = std::filesystem;
  const std::string base = Assets::path(key);
  if (fs::path(key).has_extension() && fs::is_regular_file(base)) return base;
  for (const char* ending : {".png", ".jpg", ".tga", ".bmp"})
    if (fs::is_regular_file(base + ending)) return base + ending;
  throw ContentError("texture \"" + key + "\": no image file at " + base + " (.png, .jpg, .tga or .bmp)");
}

const bool registered = [] {
  Assets::registerLoader<Texture>([](const std::string& key) { return Texture::loadFile(resolve(key)); });
  return true;
}();

}  // namespace

Texture::Texture(int w, int h, std::vector<std::uint8_t> rgba) : width(w), height(h), pixels(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::decode(const std::vector<std::uint8_t>& encoded, const std::string& nameForErrors) {
  if (encoded.empty()) throw ContentError(nameForErrors + ": no image data");
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
  return fromStb(data, w, h, nameForErrors);
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& path) {
  const FileRead file = FileRead::whole(path, FileRead::kMedia);
  if (!file.ok()) throw ContentError(path + ": cannot be read (" + file.reason + ")");
  return decode(std::vector<std::uint8_t>(file.bytes.begin(), file.bytes.end()), path);
}

}  // namespace engine
