/*
 * Decodes a WAV image in memory by walking its chunks once, front to back, with a Reader that
 * holds the current offset. The format chunk must come before the data chunk, because its bit
 * depth and channel count decide how the data bytes are split. Lengths are tested before the bytes
 * they cover are read, and each problem leaves through Reader::fail as an exception, so a caller
 * gets either a complete sound or a ContentError.
 */
#include "engine/audio/WavFile.h"

#include "engine/scene/Data.h"

namespace engine {
namespace {

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size, const std::string& name) : data_(data), size_(size), name_(name) {}

  [[noreturn]] void fail(const std::string& problem) const {
    throw ContentError(name_ + ": not a usable WAV file: " + problem);
  }
  std::size_t remaining() const { return size_ - at_; }
  std::size_t offset() const { return at_; }
  // The reading methods below do no bounds check of their own: the caller must have called this or
  // compared a chunk size with what is left.
  void need(std::size_t n, const char* what) const {
    if (remaining() < n)
      fail(std::string("truncated: ") + what + " needs " + std::to_string(n) + " bytes at offset " +
           std::to_string(at_) + " but only " + std::to_string(remaining()) + " remain");
  }
  std::uint32_t u32() {
    const std::uint8_t* p = data_ + at_;
    at_ += 4;
    // Lowest byte first, whatever the host's byte order: 44 AC 00 00 in hex gives 44100.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
  }
  std::uint16_t u16() {
    const std::uint8_t* p = data_ + at_;
    at_ += 2;
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
  }
  std::string tag() {
    std::string t(reinterpret_cast<const char*>(data_ + at_), 4);
    at_ += 4;
    return t;
  }
  const std::uint8_t* here() const { return data_ + at_; }
  void skip(std::size_t n) { at_ += n; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  // A reference, not a copy, so the name must outlive the Reader.
  const std::string& name_;
};

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

PcmSound decodeWav(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors) {
  Reader r(data, size, nameForErrors);
  r.need(12, "the RIFF header");
  if (r.tag() != "RIFF") r.fail("it does not start with \"RIFF\"");
  const std::uint32_t riffSize = r.u32();
  if (r.tag() != "WAVE") r.fail("the RIFF form is not \"WAVE\"");
  // The RIFF size counts everything after its own field; a file shorter than that lost its end.
  if (riffSize < 4) r.fail("the RIFF size " + std::to_string(riffSize) + " is too small");
  // Widened to 64 bits because a size near the 32-bit limit would wrap when 8 is added and pass
  // the test.
  if (static_cast<std::uint64_t>(riffSize) + 8 > size)
    r.fail("truncated: the RIFF header declares " + std::to_string(riffSize + 8ull) + " bytes but the file has " +
           std::to_string(size));
  // Bytes after the declared RIFF form are ignored, even when the buffer goes on.
  const std::size_t end = static_cast<std::size_t>(riffSize) + 8;

  PcmSound pcm;
  int bits = 0;
  bool haveFormat = false, haveData = false;
  // Each pass needs a full 8-byte chunk header; a shorter tail ends the walk.
  while (r.offset() + 8 <= end) {
    const std::string id = r.tag();
    const std::uint32_t chunkSize = r.u32();
    // The offset cannot be past end here, so the unsigned subtraction does not wrap. Comparing
    // this way also avoids adding an untested size to the offset.
    if (chunkSize > end - r.offset())
      r.fail("truncated: chunk \"" + id + "\" declares " + std::to_string(chunkSize) + " bytes but only " +
             std::to_string(end - r.offset()) + " remain");
    const std::size_t chunkStart = r.offset();
    if (id == "fmt ") {
      if (chunkSize < 16) r.fail("the format chunk has " + std::to_string(chunkSize) + " bytes, fewer than 16");
      std::uint16_t format = r.u16();
      const int channels = r.u16();
      const std::uint32_t rate = r.u32();
      r.skip(4);  // byte rate: derived, not trusted
      const int blockAlign = r.u16();
      bits = r.u16();
      if (format == kFormatExtensible) {
        if (chunkSize < 40)
          r.fail("the extensible format chunk has " + std::to_string(chunkSize) + " bytes, fewer than 40");
        r.skip(8);         // extension size, valid bits, channel mask
        format = r.u16();  // first two bytes of the sub-format GUID
      }
      if (format != kFormatPcm) r.fail("format " + std::to_string(format) + " is not PCM");
      if (channels != 1 && channels != 2) r.fail(std::to_string(channels) + " channels (only 1 or 2 are read)");
      if (bits != 8 && bits != 16) r.fail(std::to_string(bits) + "-bit samples (only 8 or 16 are read)");
      if (rate == 0 || rate > 384000) r.fail("sample rate " + std::to_string(rate) + " is out of range");
      // For 16-bit stereo this must be 2 × 16 / 8 = 4 bytes.
      if (blockAlign != channels * bits / 8)
        r.fail("block size " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
               " channels of " + std::to_string(bits) + " bits");
      pcm.channels = channels;
      pcm.sampleRate = static_cast<int>(rate);
      haveFormat = true;
    } else if (id == "data") {
      // Besides ordering the chunks, this guarantees that the frame size below is not zero, since
      // the accepted formats have at least one channel and 8 bits.
      if (!haveFormat) r.fail("the data chunk comes before the format chunk");
      const std::size_t bytesPerSample = static_cast<std::size_t>(bits / 8);
      const std::size_t frameBytes = bytesPerSample * static_cast<std::size_t>(pcm.channels);
      if (chunkSize % frameBytes != 0)
        r.fail("the data chunk has " + std::to_string(chunkSize) + " bytes, not a whole number of " +
               std::to_string(frameBytes) + "-byte frames");
      const std::size_t count = chunkSize / bytesPerSample;
      pcm.samples.resize(count);
      const std::uint8_t* p = r.here();
      if (bits == 8) {
        // Unsigned bytes are centred on 128 and widened: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (std::size_t i = 0; i < count; ++i) pcm.samples[i] = static_cast<std::int16_t>((int(p[i]) - 128) * 256);
      } else {
        // The pair is joined as an unsigned value and then reinterpreted, so bytes FF FF give
        // 65535 and end up as -1.
        for (std::size_t i = 0; i < count; ++i)
          pcm.samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2 * i] | p[2 * i + 1] << 8));
      }
      haveData = true;
    }
    // Moves to the chunk's end however much of it was read: 2 more bytes for an 18-byte PCM format
    // chunk, everything for an unknown chunk, and everything for data, which here() reads without
    // advancing.
    r.skip(chunkSize - (r.offset() - chunkStart));
    // The offset test lets a file end right after an odd-sized last chunk without its padding
    // byte.
    if (chunkSize % 2 == 1 && r.offset() < end) r.skip(1);  // chunks are padded to even sizes
    // The first data chunk settles the sound, even an empty one; whatever follows is not looked
    // at.
    if (haveData) break;
  }
  if (!haveFormat) r.fail("it has no format chunk");
  if (!haveData) r.fail("it has no data chunk");
  return pcm;
}

}  // namespace engine
