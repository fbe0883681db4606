#pragma once
// An image in memory: RGBA with 8 bits a channel, bottom row first (the screen's and OpenGL's order).
// Loaded by key, a path under content/ with or without its ending (".png", ".jpg", ".tga", ".bmp"
// are tried in that order): "textures/boton" or "textures/boton.png". The drawing module uploads it
// and keeps its own handle in `backend`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"

namespace engine {

// What decoding an image may build. An image's declared size is checked against these before any
// pixel is decoded, the pixel buffer is made at that size once and never grows, and whatever else the
// file declares (compressed data past the last row, extra chunks) is not inflated.
struct TextureLimits {
  int maxWidth = 4096;  // pixels
  int maxHeight = 4096;
  // A progressive JPEG refines the whole picture once per scan, so its decoding time grows with the
  // scan count; ordinary encoders write at most a dozen.
  int maxScans = 100;
};

class Texture : public Asset {
 public:
  Texture() = default;
  Texture(int w, int h, std::vector<std::uint8_t> rgba);

  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
  std::shared_ptr<void> backend;     // owned by engine/render; reset it when the pixels change

  // Decodes a PNG (libpng), JPEG (libjpeg-turbo), TGA or BMP image held in memory. Throws ContentError
  // naming `nameForErrors` when the bytes are not a whole image or break the limits.
  static std::shared_ptr<Texture> decode(const std::vector<std::uint8_t>& encoded, const std::string& nameForErrors,
                                         const TextureLimits& limits = {});
  // Reads an image file. Throws ContentError naming the path.
  static std::shared_ptr<Texture> loadFile(const std::string& path, const TextureLimits& limits = {});
};

}  // namespace engine
