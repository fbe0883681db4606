#pragma once
// PNG and JPEG decoding on the libraries made for them (libpng, libjpeg-turbo), under TextureLimits.
// Each returns a texture (RGBA, bottom row first) or throws ContentError "name: reason".
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Texture.h"

namespace engine::detail {

bool looksLikePng(const std::uint8_t* data, std::size_t size);
bool looksLikeJpeg(const std::uint8_t* data, std::size_t size);

std::shared_ptr<Texture> decodePng(const std::uint8_t* data, std::size_t size, const std::string& name,
                                   const TextureLimits& limits);
std::shared_ptr<Texture> decodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& name,
                                    const TextureLimits& limits);

// The refusal of a declared size over the limits, worded alike for every decoder.
std::string oversizeProblem(long long width, long long height, const TextureLimits& limits);

}  // namespace engine::detail
