/*
 * Encodes a sine wave to Ogg Vorbis in memory and finds the page boundaries of such a file.
 * Samples pass through libvorbis as blocks and packets, and libogg gathers the packets into pages
 * that are appended to the output. oggPageOffsets works on the bytes alone, without either
 * library.
 */
#include "tests/support/OggFiles.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <stdexcept>

namespace encierro::test {
namespace {

void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> writeOgg(const OggShape& shape) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, shape.channels, shape.rate, 0.1f) != 0)
    throw std::runtime_error("writeOgg: libvorbisenc refused the shape");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, shape.serial);

  std::vector<std::uint8_t> out;
  ogg_packet id, comments, setup;
  vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &setup);
  ogg_stream_packetin(&stream, &id);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &setup);
  // Vorbis audio must begin on a fresh page, so the headers are flushed out before any sound goes
  // in.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) append(out, page);

  const long frames = static_cast<long>(shape.seconds * shape.rate);
  long written = 0;
  int packets = 0;
  bool ended = false;
  while (!ended) {
    // At the default shape, 22050 frames make 21 blocks of 1024 and one of 546; the next round
    // gets 0 and announces the end. The loop runs on until the packet marked as last comes out.
    const long n = std::min<long>(1024, frames - written);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < shape.channels; ++c)
          buffer[c][i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * shape.frequency * (written + i) / shape.rate));
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      written += n;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // the end of the sound
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        // Header packets are not counted. With 4 per page, audio packets 4, 8, 12 and so on force
        // a page out, as does the last one; in between, libogg emits a page only when it deems it
        // full.
        const bool flush = ++packets % shape.packetsPerPage == 0 || packet.e_o_s;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) append(out, page);
        if (packet.e_o_s) ended = true;
      }
    }
  }
  // Teardown runs in reverse order of setup; the info goes last because the encoder state refers
  // to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// A page is a 27-byte header, whose last byte counts the segments, a table of their sizes, and the
// body. Segments of 255 and 10 give 27 + 2 + 265 = 294 bytes. The signature is not checked, so the
// file must start at a page; a final page with a cut body is still listed.
std::vector<std::size_t> oggPageOffsets(const std::vector<std::uint8_t>& file) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = 0; at + 27 <= file.size();) {
    offsets.push_back(at);
    const std::size_t segments = file[at + 26];
    std::size_t length = 27 + segments;
    for (std::size_t s = 0; s < segments && at + 27 + s < file.size(); ++s) length += file[at + 27 + s];
    at += length;
  }
  return offsets;
}

}  // namespace encierro::test
