// Tells a download's picture formats apart before any decoder sees the bytes.
#include <algorithm>
#include <iterator>

#include "engine/net/impl/HttpFetch.h"

namespace engine::detail {

std::string checkImageHeader(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static constexpr std::uint8_t jpeg[] = {0xff, 0xd8, 0xff};
  auto startsWith = [&](const auto& magic) {
    return bytes.size() >= std::size(magic) && std::equal(std::begin(magic), std::end(magic), bytes.begin());
  };
  if (!startsWith(png) && !startsWith(jpeg)) return "not a PNG or JPEG image";
  return {};
}

}  // namespace engine::detail
