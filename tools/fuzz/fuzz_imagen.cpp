// libFuzzer target for the picture decoders (PNG through libpng, JPEG through libjpeg-turbo, TGA and
// BMP through stb_image): any bytes must either decode into a picture of the size they declare, within
// the limits, or be refused with a ContentError; never crash, hang or allocate past the declared size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/scene/Data.h"
#include "engine/ui/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Small limits keep each run quick and let the fuzzer reach the refusals too.
  engine::TextureLimits limits;
  limits.maxWidth = 512;
  limits.maxHeight = 512;
  limits.maxScans = 40;
  const std::vector<std::uint8_t> bytes(data, data + size);
  try {
    const auto picture = engine::Texture::decode(bytes, "fuzz", limits);
    if (!picture || picture->width < 1 || picture->height < 1 || picture->width > limits.maxWidth ||
        picture->height > limits.maxHeight ||
        picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height * 4)
      std::abort();
  } catch (const engine::ContentError&) {
  }
  return 0;
}
