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

class Texture : public Asset {
 public:
  Texture() = default;
  Texture(int w, int h, std::vector<std::uint8_t> rgba);

  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
  std::shared_ptr<void> backend;     // owned by engine/render; reset it when the pixels change

  // Decodes a PNG, JPEG, TGA or BMP image held in memory (a download). Throws ContentError naming
  // `nameForErrors` when the bytes are not an image.
  static std::shared_ptr<Texture> decode(const std::vector<std::uint8_t>& encoded, const std::string& nameForErrors);
  // Reads an image file. Throws ContentError naming the path.
  static std::shared_ptr<Texture> loadFile(const std::string& path);
};

}  // namespace engine
