/*
 * Decodes a whole Ogg Vorbis image from memory into one PcmSound. libvorbisfile pulls its input
 * through the callbacks here, which share a MemoryStream holding the bytes and the current
 * position. After opening, the links are checked for a common format, and only then are blocks
 * decoded and appended until the stream ends. Any failure is thrown as a ContentError, so a partly
 * decoded sound does not reach the caller.
 */
#include "engine/audio/impl/OggVorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/scene/Data.h"

namespace engine {
namespace {

// libvorbisfile reads through these callbacks from the file's bytes in memory. Seeking lets it find
// every link of a chained file and check each page's checksum and sequence on the way.
struct MemoryStream {
  // Borrowed from the caller and not freed here. The position stays between 0 and size, which
  // readBytes relies on for its subtraction.
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
};

std::size_t readBytes(void* out, std::size_t size, std::size_t count, void* source) {
  auto& s = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  // Follows fread: only whole items are delivered, and the count of items, not bytes, is returned.
  // Dividing what is left by size avoids overflow in size × count.
  const std::size_t items = std::min(count, (s.size - s.at) / size);
  std::memcpy(out, s.data + s.at, items * size);
  s.at += items * size;
  return items;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
  auto& s = *static_cast<MemoryStream*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<ogg_int64_t>(s.at);
  else if (whence == SEEK_END)
    base = static_cast<ogg_int64_t>(s.size);
  else if (whence != SEEK_SET)
    return -1;
  const ogg_int64_t target = base + offset;
  // A target equal to the size is allowed, since seeking to the end is how the library learns the
  // length.
  if (target < 0 || target > static_cast<ogg_int64_t>(s.size)) return -1;
  s.at = static_cast<std::size_t>(target);
  return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->at); }

const char* openProblem(int code) {
  switch (code) {
    case OV_ENOTVORBIS:
      return "it holds no Vorbis stream";
    case OV_EVERSION:
      return "unknown Vorbis version";
    case OV_EBADHEADER:
      return "a damaged or missing Vorbis header";
    case OV_EREAD:
      return "a read error";
    case OV_EFAULT:
      return "an internal decoder error";
    default:
      return "the stream cannot be opened";
  }
}

}  // namespace

PcmSound decodeOggVorbis(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors) {
  // Builds the exception without throwing it, so each use below needs its own throw.
  auto fail = [&](const std::string& problem) {
    return ContentError(nameForErrors + ": not a usable Ogg Vorbis file: " + problem);
  };
  MemoryStream stream{data, size};
  // The close callback is null because the bytes belong to the caller.
  const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
  OggVorbis_File file;
  if (const int code = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks); code < 0)
    throw fail(openProblem(code) + std::string(" (decoder error ") + std::to_string(code) + ")");
  // Created only after a successful open, it clears the decoder on the normal return and on every
  // throw below.
  struct Closer {
    OggVorbis_File* f;
    ~Closer() { ov_clear(f); }
  } closer{&file};

  // Every link of a chained file must play at the first link's rate and channel count: a clip has one.
  const long links = ov_streams(&file);
  const vorbis_info* first = ov_info(&file, 0);
  if (!first) throw fail("the stream has no header");
  // Starts at link 0 so that the first link passes the channel and rate limits too, not just the
  // comparison with itself.
  for (long link = 0; link < links; ++link) {
    const vorbis_info* info = ov_info(&file, static_cast<int>(link));
    if (!info) throw fail("link " + std::to_string(link + 1) + " has no header");
    if (info->channels != 1 && info->channels != 2)
      throw fail(std::to_string(info->channels) + " channels (only 1 or 2 are played)");
    if (info->rate <= 0 || info->rate > 384000) throw fail("a sample rate of " + std::to_string(info->rate));
    if (info->channels != first->channels || info->rate != first->rate)
      throw fail("link " + std::to_string(link + 1) + " of the chained file changes the rate or the channels");
  }

  PcmSound pcm;
  pcm.sampleRate = static_cast<int>(first->rate);
  pcm.channels = first->channels;
  // The declared length is only a hint for the first allocation; the decoded frames are what counts.
  const ogg_int64_t declared = ov_pcm_total(&file, -1);
  // The limit is 172,800,000 frames, an hour at 48 kHz. A larger claim or an error code skips the
  // reservation, and the vector grows as blocks arrive.
  if (declared > 0 && declared < ogg_int64_t{48000} * 3600)
    pcm.samples.reserve(static_cast<std::size_t>(declared) * static_cast<std::size_t>(pcm.channels));
  char chunk[8192];
  int link = 0;
  for (;;) {
    // Little-endian, 16-bit, signed: the frames PcmSound holds.
    const long got = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &link);
    if (got == 0) break;
    // A hole is an error the library could read past, but here it refuses the file. It is negative
    // too, so it has to be tested before the general case to get its own message.
    if (got == OV_HOLE) throw fail("pages are missing or damaged (a page's checksum or number is wrong)");
    if (got < 0) throw fail("the sound cannot be decoded (decoder error " + std::to_string(got) + ")");
    // The result counts bytes over all channels: 4096 bytes are 2048 values, or 1024 stereo
    // frames.
    const std::size_t values = static_cast<std::size_t>(got) / 2;
    const std::size_t start = pcm.samples.size();
    pcm.samples.resize(start + values);
    std::memcpy(pcm.samples.data() + start, chunk, values * 2);
  }
  // A stream can open and end without yielding a frame; that is refused rather than returned as an
  // empty clip.
  if (pcm.samples.empty()) throw fail("the stream holds no sound");
  return pcm;
}

}  // namespace engine
