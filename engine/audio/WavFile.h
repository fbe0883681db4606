#pragma once
// A reader for RIFF WAVE files holding PCM sound: 8-bit unsigned or 16-bit signed, mono or stereo.
// Every length in the file is checked against the bytes that are really there; a short, malformed or
// unsupported file is refused with a ContentError naming it and saying what is wrong.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/PcmSound.h"

namespace engine {

PcmSound decodeWav(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors);

}  // namespace engine
