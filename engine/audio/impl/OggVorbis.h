#pragma once
// Ogg Vorbis decoding (stb_vorbis), to 16-bit frames. Mono and stereo streams are accepted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/PcmSound.h"

namespace engine {

// Throws ContentError naming the file when the stream cannot be decoded, and before decoding when the
// file is not one whole, undamaged logical stream (every page's length, order and checksum are checked).
PcmSound decodeOggVorbis(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors);

}  // namespace engine
