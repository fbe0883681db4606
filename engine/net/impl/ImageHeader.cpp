// Reads an image's size from its header through stb_image, without decoding the pixels.
#include <stb/stb_image.h>

#include <algorithm>
#include <climits>

#include "engine/net/impl/HttpFetch.h"

namespace engine::detail {

std::string checkImageHeader(const std::vector<std::uint8_t>& bytes, const ImageLimits& limits) {
  static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static constexpr std::uint8_t jpeg[] = {0xff, 0xd8, 0xff};
  auto startsWith = [&](const auto& magic) {
    return bytes.size() >= std::size(magic) && std::equal(std::begin(magic), std::end(magic), bytes.begin());
  };
  if (!startsWith(png) && !startsWith(jpeg)) return "not a PNG or JPEG image";
  if (bytes.size() > INT_MAX) return "too large to decode";
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
    return std::string("broken image header (") + stbi_failure_reason() + ")";
  if (w > limits.maxWidth || h > limits.maxHeight)
    return "image of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is over the limit of " +
           std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
  return {};
}

}  // namespace engine::detail
