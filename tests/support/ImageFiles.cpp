/*
 * Builds image files in memory, by two routes. writePng and writeJpeg turn RGBA pixels into the
 * requested layout and let libpng or libjpeg encode them; pngBomb and jpegHeaderOnly lay down the
 * bytes themselves. For the hand-made PNG, BitWriter packs the Deflate stream, and chunk frames
 * each part with its length and checksum.
 */
#include "tests/support/ImageFiles.h"

#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace encierro::test {
namespace {

// libpng calls this for each piece of output; the io pointer is the Bytes that writePng registered
// with png_set_write_fn.
void append(png_structp png, png_bytep data, std::size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is xored in only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The length field counts the data alone, while the checksum covers the type and the data, hence
// the joined copy. `type` must have at least four characters.
void chunk(Bytes& png, const char* type, const Bytes& data) {
  put32(png, static_cast<std::uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  put32(png, crc32(typed.data(), typed.size()));
}

// Deflate writes its bits from the low end of each byte; Huffman codes go in from their top bit.
struct BitWriter {
  Bytes out;
  std::uint32_t pending = 0;
  int count = 0;
  void bits(std::uint32_t value, int n) {  // value's low bit first
    for (int i = 0; i < n; ++i) {
      // Example from pngBomb: bits(1, 1) and bits(1, 2) leave pending at 3 with three bits used;
      // the first five bits of code(0x30, 8), 0 0 1 1 0, then fill the byte to 0x63.
      pending |= ((value >> i) & 1u) << count;
      if (++count == 8) {
        out.push_back(static_cast<std::uint8_t>(pending));
        pending = 0;
        count = 0;
      }
    }
  }
  void code(std::uint32_t value, int n) {  // value's top bit first
    for (int i = n - 1; i >= 0; --i) bits((value >> i) & 1u, 1);
  }
  // Pads the last, partly filled byte with zero bits; on a byte boundary it adds nothing.
  void flush() {
    if (count) out.push_back(static_cast<std::uint8_t>(pending));
    pending = 0;
    count = 0;
  }
};

}  // namespace

Bytes writePng(int width, int height, const Bytes& rgba, PngShape shape) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here with a non-zero result, which this branch turns
  // into an exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("writePng: libpng refused the image");
  }
  png_set_write_fn(png, &out, append, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), shape.bitDepth,
               shape.colorType, shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  std::vector<std::uint8_t> indices(pixelCount);
  if (shape.colorType == PNG_COLOR_TYPE_PALETTE) {
    for (std::size_t p = 0; p < pixelCount; ++p) {
      const std::uint8_t* c = rgba.data() + p * 4;
      std::size_t i = 0;
      // Alpha is part of the match, so one colour at two opacities takes two entries. Indices are
      // stored as bytes: the image may hold at most 256 different RGBA values.
      while (i < palette.size() &&
             !(palette[i].red == c[0] && palette[i].green == c[1] && palette[i].blue == c[2] && alphas[i] == c[3]))
        ++i;
      if (i == palette.size()) {
        palette.push_back({c[0], c[1], c[2]});
        alphas.push_back(c[3]);
      }
      indices[p] = static_cast<std::uint8_t>(i);
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  }

  // One sample list per the colour type: gray takes the red channel.
  const int bytesPerSample = shape.bitDepth / 8;
  Bytes samples;
  for (std::size_t p = 0; p < pixelCount; ++p) {
    const std::uint8_t* c = rgba.data() + p * 4;
    std::vector<std::uint8_t> channels;
    switch (shape.colorType) {
      case PNG_COLOR_TYPE_GRAY:
        channels = {c[0]};
        break;
      case PNG_COLOR_TYPE_RGB:
        channels = {c[0], c[1], c[2]};
        break;
      case PNG_COLOR_TYPE_PALETTE:
        channels = {indices[p]};
        break;
      case PNG_COLOR_TYPE_GRAY_ALPHA:
        channels = {c[0], c[3]};
        break;
      default:
        channels = {c[0], c[1], c[2], c[3]};
        break;
    }
    for (std::uint8_t v : channels) {
      samples.push_back(v);
      if (bytesPerSample == 2) samples.push_back(v);  // v * 257: stripping to 8 bits gives v back
    }
  }
  // Dividing the total avoids a channel count per colour type. For 4 × 2 RGBA pixels at 16 bits,
  // 64 bytes over 2 rows give 32 a row. The height must not be zero.
  const std::size_t rowBytes = samples.size() / static_cast<std::size_t>(height);
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<std::size_t>(y)] = samples.data() + static_cast<std::size_t>(y) * rowBytes;
  // libpng gets pointers into `samples`, so neither vector may change or go away before
  // png_write_png returns.
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

Bytes writeJpeg(int width, int height, const Bytes& rgba, JpegShape shape) {
  jpeg_compress_struct c{};
  jpeg_error_mgr errors{};
  // The error handler must be in place before jpeg_create_compress, which may already report
  // through it.
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  // Starting from null and zero makes libjpeg allocate the output itself; the caller owns that
  // memory and releases it with free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = static_cast<JDIMENSION>(width);
  c.image_height = static_cast<JDIMENSION>(height);
  c.input_components = shape.gray ? 1 : 3;
  c.in_color_space = shape.gray ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so that has to be set beforehand.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, shape.quality, TRUE);
  // libjpeg keeps a pointer to the script rather than a copy, so it must stay unchanged until
  // compression finishes.
  static std::vector<jpeg_scan_info> script;
  if (shape.manyScans) {
    script.clear();
    script.push_back({1, {0, 0, 0, 0}, 0, 0, 0, 0});
    // The last four numbers are the first and last coefficient, then the previous and the new bit
    // position. k, k, 0, 1 sends coefficient k without its lowest bit; k, k, 1, 0 in the next loop
    // supplies that bit.
    for (int k = 1; k < 64; ++k) script.push_back({1, {0, 0, 0, 0}, k, k, 0, 1});
    for (int k = 1; k < 64; ++k) script.push_back({1, {0, 0, 0, 0}, k, k, 1, 0});
    c.scan_info = script.data();
    c.num_scans = static_cast<int>(script.size());
  } else if (shape.progressive) {
    jpeg_simple_progression(&c);
  }
  jpeg_start_compress(&c, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * (shape.gray ? 1 : 3));
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (c.next_scanline < c.image_height) {
    const std::uint8_t* source = rgba.data() + static_cast<std::size_t>(c.next_scanline) * width * 4;
    for (int x = 0; x < width; ++x) {
      if (shape.gray) {
        row[static_cast<std::size_t>(x)] = source[x * 4];
      } else {
        // Drops alpha: pixel 2 copies source bytes 8 to 10 into row bytes 6 to 8.
        std::memcpy(row.data() + x * 3, source + x * 4, 3);
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  // The buffer and its size are final only after jpeg_finish_compress, so the copy waits for it.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&c);
  std::free(buffer);
  return out;
}

// The first zero is written unconditionally, so `inflatedBytes` must be at least 1. The declared
// size is independent of it: the caller may make the two disagree.
Bytes pngBomb(int width, int height, std::uint64_t inflatedBytes) {
  BitWriter z;
  z.out = {0x78, 0x01};
  z.bits(1, 1);     // the final block
  z.bits(1, 2);     // fixed Huffman codes
  z.code(0x30, 8);  // the literal 0
  std::uint64_t written = 1;
  // Each match repeats the previous zero 258 times. For 1000 bytes: one literal, three matches up
  // to 775, then 225 single literals in the next loop.
  for (; written + 258 <= inflatedBytes; written += 258) {
    z.code(0xc5, 8);  // length 258 (symbol 285, no extra bits)
    z.code(0, 5);     // distance 1
  }
  for (; written < inflatedBytes; ++written) z.code(0x30, 8);
  z.code(0, 7);  // end of block
  // The checksum that follows starts on a whole byte, so the open one has to be closed first.
  z.flush();
  // Adler-32 of zeros: the low sum stays 1 and the high one counts the bytes.
  put32(z.out, static_cast<std::uint32_t>(((inflatedBytes % 65521) << 16) | 1));

  Bytes header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", z.out);
  chunk(png, "IEND", {});
  return png;
}

// Each dimension is stored in two bytes, high byte first: 300 becomes 0x01, 0x2c. Only the low 16
// bits are kept, so sizes up to 65535 survive.
Bytes jpegHeaderOnly(int width, int height) {
  Bytes jpeg = {0xff,
                0xd8,  // start of image
                0xff,
                0xc0,
                0x00,
                0x0b,
                0x08,  // baseline frame, 8 bits
                static_cast<std::uint8_t>(height >> 8),
                static_cast<std::uint8_t>(height & 0xff),
                static_cast<std::uint8_t>(width >> 8),
                static_cast<std::uint8_t>(width & 0xff),
                0x01,
                0x01,
                0x11,
                0x00,  // one component
                0xff,
                0xda,
                0x00,
                0x08,
                0x01,
                0x01,
                0x00,
                0x00,
                0x3f,
                0x00,  // its scan header
                0xff,
                0xd9};
  return jpeg;
}

std::string asString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace encierro::test
