#include "engine/audio/impl/OggVorbis.h"

#include <climits>
#include <cstdlib>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/scene/Data.h"

namespace engine {

PcmSound decodeOggVorbis(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors) {
  auto fail = [&](const std::string& problem) -> ContentError {
    return ContentError(nameForErrors + ": not a usable Ogg Vorbis file: " + problem);
  };
  if (size > static_cast<std::size_t>(INT_MAX)) throw fail("it is larger than 2 GiB");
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
