#pragma once
// Ogg Vorbis files made in memory through libvorbisenc, for decoder tests.
#include <cstdint>
#include <vector>

namespace encierro::test {

struct OggShape {
  int channels = 1;
  int rate = 22050;
  double seconds = 1.0;
  double frequency = 440.0;  // a sine at half the full scale
  int serial = 1;
  int packetsPerPage = 4;  // the pages are flushed this often, so that a clip spans several
};

// One logical stream; concatenate two of different serials for a chained file.
std::vector<std::uint8_t> writeOgg(const OggShape& shape);

// The offset of every page of an Ogg file, in order.
std::vector<std::size_t> oggPageOffsets(const std::vector<std::uint8_t>& file);

}  // namespace encierro::test
