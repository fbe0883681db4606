#pragma once
// Image files made in memory for decoder tests: PNG and JPEG written through libpng and libjpeg, and
// hand-made damaged or hostile files that no encoder writes.
#include <cstdint>
#include <string>
#include <vector>

namespace encierro::test {

using Bytes = std::vector<std::uint8_t>;

// `rgba`: width × height pixels, top row first (as files store them).
struct PngShape {
  int colorType = 6;  // libpng's PNG_COLOR_TYPE_*: 0 gray, 2 RGB, 3 palette, 4 gray + alpha, 6 RGBA
  int bitDepth = 8;
  bool interlaced = false;
};
Bytes writePng(int width, int height, const Bytes& rgba, PngShape shape = {});

struct JpegShape {
  bool gray = false;
  bool progressive = false;
  // Gray only: a progressive script of one DC scan, then every AC coefficient in a scan of its own,
  // first at half precision and then refined: 127 scans in all.
  bool manyScans = false;
  int quality = 95;
};
Bytes writeJpeg(int width, int height, const Bytes& rgba, JpegShape shape = {});

// A PNG whose header declares width × height 8-bit RGBA pixels and whose one IDAT chunk inflates to
// `inflatedBytes` zero bytes (a valid zlib stream, about 13 bits for every 258 bytes).
Bytes pngBomb(int width, int height, std::uint64_t inflatedBytes);

// A JPEG that stops right after its first scan header: enough to read its size, nothing to decode.
Bytes jpegHeaderOnly(int width, int height);

std::string asString(const Bytes& bytes);

}  // namespace encierro::test
