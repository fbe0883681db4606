#include "engine/audio/impl/OggVorbis.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/scene/Data.h"

namespace engine {
namespace {

// The Ogg page checksum: CRC-32 with polynomial 0x04C11DB7, no reflection, initial value 0, computed
// over the whole page with its checksum field read as zero.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
    table[i] = r;
  }
  return table;
}();

std::uint32_t readU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Walks the Ogg pages before the decoder sees them. stb_vorbis neither checks page checksums nor is
// safe with damaged headers (a corrupt setup header can make it read or free memory it does not own), so
// a file is only handed over when it is one whole logical stream: every page complete and intact, in
// sequence, from the first-page mark to the last-page mark at the very end of the file.
template <class Fail>
void checkOggPages(const std::uint8_t* data, std::size_t size, Fail fail) {
  constexpr std::size_t kHeader = 27;
  constexpr std::uint8_t kContinued = 0x01, kFirst = 0x02, kLast = 0x04;
  std::size_t at = 0;
  std::uint32_t serial = 0, sequence = 0;
  for (std::size_t page = 0;; ++page) {
    const std::string where = "page " + std::to_string(page + 1) + " (offset " + std::to_string(at) + ")";
    if (size - at < kHeader)
      throw fail("truncated: " + where + " needs " + std::to_string(kHeader) + " header bytes but only " +
                 std::to_string(size - at) + " remain");
    const std::uint8_t* p = data + at;
    if (p[0] != 'O' || p[1] != 'g' || p[2] != 'g' || p[3] != 'S') throw fail(where + " does not start with \"OggS\"");
    if (p[4] != 0) throw fail(where + ": unknown Ogg version " + std::to_string(p[4]));
    const std::uint8_t flags = p[5];
    if (flags & ~(kContinued | kFirst | kLast)) throw fail(where + ": unknown page flags " + std::to_string(flags));
    const std::uint32_t pageSerial = readU32(p + 14), pageSequence = readU32(p + 18);
    if (page == 0) {
      if (!(flags & kFirst)) throw fail(where + " is not marked as the first page of a stream");
      serial = pageSerial;
    } else {
      if ((flags & kFirst) || pageSerial != serial) throw fail(where + " belongs to a second stream");
      if (pageSequence != sequence + 1)
        throw fail(where + ": page number " + std::to_string(pageSequence) + " follows " + std::to_string(sequence) +
                   " (a page is missing)");
    }
    sequence = pageSequence;
    const std::size_t segments = p[26];
    if (size - at - kHeader < segments)
      throw fail("truncated: " + where + " declares " + std::to_string(segments) + " segments but only " +
                 std::to_string(size - at - kHeader) + " bytes remain");
    std::size_t body = 0;
    for (std::size_t s = 0; s < segments; ++s) body += p[kHeader + s];
    const std::size_t length = kHeader + segments + body;
    if (size - at < length)
      throw fail("truncated: " + where + " declares " + std::to_string(length) + " bytes but only " +
                 std::to_string(size - at) + " remain");
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < length; ++i) {
      const std::uint8_t byte = (i >= 22 && i < 26) ? 0 : p[i];
      crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
    }
    if (crc != readU32(p + 22)) throw fail(where + ": checksum mismatch (the file is damaged)");
    at += length;
    if (flags & kLast) {
      if (at != size)
        throw fail(std::to_string(size - at) + " bytes after the last page of the stream (offset " +
                   std::to_string(at) + ")");
      return;
    }
    if (at == size) throw fail("truncated: the stream ends after " + where + " without its last page");
  }
}

}  // namespace

PcmSound decodeOggVorbis(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors) {
  auto fail = [&](const std::string& problem) -> ContentError {
    return ContentError(nameForErrors + ": not a usable Ogg Vorbis file: " + problem);
  };
  if (size > static_cast<std::size_t>(INT_MAX)) throw fail("it is larger than 2 GiB");
  checkOggPages(data, size, fail);
  int error = 0;
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis(
      stb_vorbis_open_memory(data, static_cast<int>(size), &error, nullptr), stb_vorbis_close);
  if (!vorbis) throw fail("the stream cannot be opened (decoder error " + std::to_string(error) + ")");
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels != 1 && info.channels != 2)
    throw fail(std::to_string(info.channels) + " channels (only 1 or 2 are played)");
  if (info.sample_rate == 0) throw fail("the sample rate is 0");

  PcmSound pcm;
  pcm.sampleRate = static_cast<int>(info.sample_rate);
  pcm.channels = info.channels;
  // The declared length is only a hint for the first allocation; the decoded frames are what counts.
  const unsigned declared = stb_vorbis_stream_length_in_samples(vorbis.get());
  if (declared > 0 && declared < 48000u * 3600u)
    pcm.samples.reserve(std::size_t(declared) * std::size_t(info.channels));
  short chunk[4096];
  for (;;) {
    const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk, 4096);
    if (frames <= 0) break;
    pcm.samples.insert(pcm.samples.end(), chunk, chunk + std::size_t(frames) * std::size_t(info.channels));
  }
  if (pcm.samples.empty()) throw fail("the stream holds no sound");
  return pcm;
}

}  // namespace engine
