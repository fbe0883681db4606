// Image decoding for Texture: PNG and JPEG through their own libraries (ImageCodecs.h), TGA and BMP
// through stb_image (compiled into Debian's libstb) once their declared size has passed the limits.
#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/FileRead.h"
#include "engine/scene/Data.h"
#include "engine/ui/Texture.h"
#include "engine/ui/impl/ImageCodecs.h"

namespace engine {
namespace {

// A BMP starts with "BM"; a TGA has no signature, but its colour-map type is 0 or 1 and its image type
// one of 1-3 (plain) or 9-11 (run-length). Anything else stb_image would also try (PNM, PSD, GIF, HDR,
// PIC) is refused before it gets there: those readers are not ours to vouch for (the system's copy reads
// past the end of a cut 16-bit PNM).
bool looksLikeTgaOrBmp(const std::vector<std::uint8_t>& e) {
  if (e.size() >= 2 && e[0] == 'B' && e[1] == 'M') return true;
  constexpr std::size_t kTgaHeader = 18;
  if (e.size() < kTgaHeader || e[1] > 1) return false;
  const std::uint8_t type = e[2];
  return (type >= 1 && type <= 3) || (type >= 9 && type <= 11);
}

// TGA and BMP keep their pixels uncompressed or run-length coded: stb_image builds them in one buffer
// of the declared size, which is checked first.
std::shared_ptr<Texture> decodeWithStb(const std::vector<std::uint8_t>& encoded, const std::string& name,
                                       const TextureLimits& limits) {
  if (!looksLikeTgaOrBmp(encoded)) throw ContentError(name + ": not a PNG, JPEG, TGA or BMP image");
  if (encoded.size() > static_cast<std::size_t>(INT_MAX)) throw ContentError(name + ": too large to decode");
  const int size = static_cast<int>(encoded.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(encoded.data(), size, &w, &h, &channels))
    throw ContentError(name + ": not a readable image (" + stbi_failure_reason() + ")");
  // A header can declare no rows or no columns: no picture.
  if (w < 1 || h < 1) throw ContentError(name + ": the image has no pixels");
  if (w > limits.maxWidth || h > limits.maxHeight)
    throw ContentError(name + ": " + detail::oversizeProblem(w, h, limits));
  stbi_uc* data = stbi_load_from_memory(encoded.data(), size, &w, &h, &channels, 4);
  if (!data) throw ContentError(name + ": not a readable image (" + stbi_failure_reason() + ")");
  if (w < 1 || h < 1) {
    stbi_image_free(data);
    throw ContentError(name + ": the image has no pixels");
  }
  std::unique_ptr<stbi_uc, void (*)(void*)> owner(data, stbi_image_free);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(h));
  // Files store the top row first; textures keep the bottom row first.
  for (int y = 0; y < h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(h - 1 - y) * row, data + static_cast<std::size_t>(y) * row,
                row);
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

std::shared_ptr<Texture> Texture::decode(const std::vector<std::uint8_t>& encoded, const std::string& nameForErrors,
                                         const TextureLimits& limits) {
  if (encoded.empty()) throw ContentError(nameForErrors + ": no image data");
  if (detail::looksLikePng(encoded.data(), encoded.size()))
    return detail::decodePng(encoded.data(), encoded.size(), nameForErrors, limits);
  if (detail::looksLikeJpeg(encoded.data(), encoded.size()))
    return detail::decodeJpeg(encoded.data(), encoded.size(), nameForErrors, limits);
  return decodeWithStb(encoded, nameForErrors, limits);
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& path, const TextureLimits& limits) {
  const FileRead file = FileRead::whole(path, FileRead::kMedia);
  if (!file.ok()) throw ContentError(path + ": cannot be read (" + file.reason + ")");
  return decode(std::vector<std::uint8_t>(file.bytes.begin(), file.bytes.end()), path, limits);
}

}  // namespace engine
