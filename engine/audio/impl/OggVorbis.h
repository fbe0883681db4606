#pragma once
// Ogg Vorbis decoding (libvorbisfile), to 16-bit frames. Mono and stereo streams are accepted, and
// chained files whose links share one rate and channel count.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/PcmSound.h"

namespace engine {

// Throws ContentError naming the file when the stream cannot be decoded: a missing or damaged header,
// a page whose checksum or sequence number is wrong, more than two channels.
PcmSound decodeOggVorbis(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors);

}  // namespace engine
