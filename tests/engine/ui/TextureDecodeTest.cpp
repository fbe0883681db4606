// Texture::decode on every format it reads, on damaged files, and on files built to exhaust the machine.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Data.h"
#include "engine/ui/Texture.h"
#include "tests/support/ImageFiles.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENCIERRO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENCIERRO_ASAN 1
#endif
#ifdef ENCIERRO_ASAN
// From the sanitizer runtime (GCC ships no header for it): called on every allocation of the process.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

using namespace engine;
using encierro::test::Bytes;

namespace {

// 3 x 2, top row first: red, green, blue / white, half-transparent gray, clear black.
const Bytes kRgba = {255, 0,   0,   255, 0,   255, 0,   255, 0, 0, 255, 255,
                     255, 255, 255, 255, 128, 128, 128, 128, 0, 0, 0,   0};

Bytes bottomRowFirst(const Bytes& topFirst, int w, int h) {
  Bytes out;
  for (int y = h - 1; y >= 0; --y)
    out.insert(out.end(), topFirst.begin() + y * w * 4, topFirst.begin() + (y + 1) * w * 4);
  return out;
}

std::string decodeError(const Bytes& bytes, const TextureLimits& limits = {}) {
  try {
    Texture::decode(bytes, "pic", limits);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "(decoded)";
}

TEST(TextureDecode, EveryKindOfPngBecomesRgbaBottomRowFirst) {
  // What each colour type keeps of kRgba: gray takes the red channel, types without alpha are opaque.
  auto keep = [](bool gray, bool alpha) {
    Bytes out = kRgba;
    for (std::size_t p = 0; p < out.size(); p += 4) {
      if (gray) out[p + 1] = out[p + 2] = out[p];
      if (!alpha) out[p + 3] = 255;
    }
    return out;
  };
  struct Case {
    const char* what;
    encierro::test::PngShape shape;
    Bytes expected;
  } cases[] = {
      {"RGBA", {6, 8, false}, keep(false, true)},
      {"RGBA, 16 bits, interlaced", {6, 16, true}, keep(false, true)},
      {"RGB", {2, 8, false}, keep(false, false)},
      {"RGB interlaced", {2, 8, true}, keep(false, false)},
      {"gray", {0, 8, false}, keep(true, false)},
      {"gray and alpha, 16 bits", {4, 16, false}, keep(true, true)},
      {"palette with transparency", {3, 8, false}, keep(false, true)},
  };
  for (const Case& c : cases) {
    const auto t = Texture::decode(encierro::test::writePng(3, 2, kRgba, c.shape), "pic");
    ASSERT_EQ(t->width, 3) << c.what;
    ASSERT_EQ(t->height, 2) << c.what;
    EXPECT_EQ(t->pixels, bottomRowFirst(c.expected, 3, 2)) << c.what;
  }
}

TEST(TextureDecode, JpegsDecodeCloseToTheirColoursBottomRowFirst) {
  // 16 x 16: the top half orange, the bottom half dark blue (flat areas survive the compression).
  Bytes rgba;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const Bytes colour = y < 8 ? Bytes{240, 140, 20, 255} : Bytes{20, 30, 120, 255};
      rgba.insert(rgba.end(), colour.begin(), colour.end());
    }
  struct Case {
    const char* what;
    encierro::test::JpegShape shape;
  } cases[] = {{"baseline", {}}, {"progressive", {.progressive = true}}, {"gray", {.gray = true}}};
  for (const Case& c : cases) {
    const auto t = Texture::decode(encierro::test::writeJpeg(16, 16, rgba, c.shape), "pic");
    ASSERT_EQ(t->width, 16) << c.what;
    ASSERT_EQ(t->height, 16) << c.what;
    // The first pixel kept is the bottom row's: dark blue (or its gray).
    const int near[2][3] = {{20, 30, 120}, {240, 140, 20}};
    for (int half = 0; half < 2; ++half) {
      const std::uint8_t* p = t->pixels.data() + (half * 8 + 3) * 16 * 4 + 5 * 4;
      for (int ch = 0; ch < 3; ++ch) {
        const int expected = c.shape.gray ? near[half][0] : near[half][ch];
        EXPECT_NEAR(p[ch], expected, 6) << c.what << ", half " << half << ", channel " << ch;
      }
      EXPECT_EQ(p[3], 255) << c.what;
    }
  }
}

// A TGA has no signature: an uncompressed 2 x 1 one (blue, red; stored top row first) still reads.
TEST(TextureDecode, AnUncompressedTgaBecomesRgba) {
  const Bytes tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0x20, 255, 0, 0, 0, 0, 255};
  const auto t = Texture::decode(tga, "pic");
  ASSERT_EQ(t->width, 2);
  ASSERT_EQ(t->height, 1);
  EXPECT_EQ(t->pixels, (Bytes{0, 0, 255, 255, 255, 0, 0, 255}));
}

TEST(TextureDecode, DeclaredSizesAndScanCountsOverTheLimitsAreRefusedBeforeDecoding) {
  TextureLimits small;
  small.maxWidth = 2;
  small.maxHeight = 2;
  const Bytes bmp = {'B', 'M', 70, 0, 0, 0, 0,  0, 0, 0, 54, 0, 0,   0, 40,  0, 0,    0,    3, 0, 0,    0,
                     1,   0,   0,  0, 1, 0, 24, 0, 0, 0, 0,  0, 16,  0, 0,   0, 0x13, 0x0b, 0, 0, 0x13, 0x0b,
                     0,   0,   0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 255, 0, 255, 0, 255,  0,    0, 0, 0,    0};
  Bytes gray(64 * 64 * 4, 90);
  const Bytes manyScans = encierro::test::writeJpeg(64, 64, gray, {.gray = true, .manyScans = true});
  struct Case {
    const char* what;
    Bytes file;
    TextureLimits limits;
    const char* expected;
  } cases[] = {
      {"PNG too wide",
       encierro::test::writePng(5000, 1, Bytes(5000 * 4, 7)),
       {},
       "pic: image of 5000x1 pixels is over the limit of 4096x4096"},
      {"PNG over smaller limits", encierro::test::writePng(3, 2, kRgba), small,
       "image of 3x2 pixels is over the limit of 2x2"},
      // Only the header exists: the size is refused before the decoder needs anything more.
      {"JPEG too tall", encierro::test::jpegHeaderOnly(10, 9000), {}, "pic: image of 10x9000 pixels is over the limit"},
      {"BMP over smaller limits", bmp, small, "pic: image of 3x1 pixels is over the limit of 2x2"},
      {"a progressive JPEG of 127 scans",
       manyScans,
       {},
       "pic: progressive JPEG of more than 100 scans is over the limit"},
  };
  for (const Case& c : cases) {
    const std::string error = decodeError(c.file, c.limits);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
  TextureLimits moreScans;
  moreScans.maxScans = 127;
  EXPECT_EQ(Texture::decode(manyScans, "pic", moreScans)->width, 64) << "the file itself is a whole picture";
}

TEST(TextureDecode, DamagedFilesAreNotPassedOffAsPictures) {
  const Bytes png = encierro::test::writePng(3, 2, kRgba);
  Bytes rgba(32 * 32 * 4, 200);
  const Bytes jpeg = encierro::test::writeJpeg(32, 32, rgba);
  Bytes badCrc = png;
  badCrc[badCrc.size() - 20] ^= 0x01;  // inside the IDAT chunk, whose checksum then fails
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"PNG cut before its end", Bytes(png.begin(), png.end() - 20)},
      {"PNG cut after its header", Bytes(png.begin(), png.begin() + 40)},
      {"PNG with a damaged chunk", badCrc},
      {"JPEG cut in its picture data", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2))},
      {"JPEG header without a picture", encierro::test::jpegHeaderOnly(8, 8)},
      {"bytes of no format", Bytes{1, 2, 3, 4}},
      {"a cut PNM header that declares no rows", Bytes{'P', '6', '6'}},
      // A format the engine does not take: a cut 16-bit PNM sent the system's stb_image past its end.
      {"a cut 16-bit PNM", Bytes{'P', '5', '5', '5', '5', '\r', '2', '7', '7', '\r', '5', '5', '0', 0xaf}},
      {"nothing", Bytes{}},
  };
  for (const Case& c : cases) {
    const std::string error = decodeError(c.file);
    EXPECT_NE(error.find("pic: "), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.find("(decoded)"), std::string::npos) << c.what;
  }
}

#ifdef ENCIERRO_ASAN
std::atomic<std::size_t> largestAllocation{0};
void recordAllocation(const volatile void*, std::size_t size) {
  std::size_t seen = largestAllocation.load();
  while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
  }
}
void ignoreFree(const volatile void*) {}
#endif

TEST(TextureDecode, APngThatInflatesFarPastItsDeclaredSizeCostsOnlyItsDeclaredSize) {
#ifndef ENCIERRO_ASAN
  GTEST_SKIP() << "the allocation hook needs the sanitizer build";
#else
  // 1 x 1 declared, 512 MiB of zeros in its compressed data (about 3.3 MB of file).
  const Bytes bomb = encierro::test::pngBomb(1, 1, std::uint64_t{512} << 20);
  largestAllocation = 0;
  __sanitizer_install_malloc_and_free_hooks(recordAllocation, ignoreFree);
  std::shared_ptr<Texture> t;
  std::string error;
  try {
    t = Texture::decode(bomb, "bomb");
  } catch (const ContentError& e) {
    error = e.what();
  }
  __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->width, 1);
  EXPECT_EQ(t->pixels, (Bytes{0, 0, 0, 0}));
  EXPECT_LT(largestAllocation.load(), std::size_t{1} << 20) << "no buffer may grow with the compressed data";
#endif
}

}  // namespace
