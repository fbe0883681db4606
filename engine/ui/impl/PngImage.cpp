// PNG decoding through libpng, in two passes: the header alone, checked against the limits, then the
// pixels into a buffer of the declared size. libpng reports errors by longjmp, so every call that can
// fail runs in a function of its own that holds nothing but plain data; the C++ objects live in the caller.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/scene/Data.h"
#include "engine/ui/impl/ImageCodecs.h"

namespace engine::detail {
namespace {

struct PngRead {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char problem[256] = "";
  // The pixel pass: one pointer per row, into the texture's buffer, which is made before decoding starts.
  png_bytepp rows = nullptr;
  png_uint_32 width = 0, height = 0;
  bool ended = false;

  ~PngRead() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

  bool create(png_voidp self);
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
  auto* r = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(r->problem, sizeof r->problem, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are about ancillary chunks that libpng drops, or compressed data past the last row that it
// leaves alone: the picture is still whole.
void onWarning(png_structp, png_const_charp) {}

bool PngRead::create(png_voidp self) {
  png = png_create_read_struct(PNG_LIBPNG_VER_STRING, self, onError, onWarning);
  if (!png) return false;
  info = png_create_info_struct(png);
  if (!info) return false;
  // Text, colour-profile and other ancillary chunks: a few, each small, inflated to a bounded size.
  png_set_chunk_cache_max(png, 128);
  png_set_chunk_malloc_max(png, 1 << 20);
  return true;
}

void readBytes(png_structp png, png_bytep out, std::size_t count) {
  auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
  if (r->size - r->at < count) png_error(png, "the file ends early");
  std::memcpy(out, r->data + r->at, count);
  r->at += count;
}

// Reads the signature and every chunk before the pixel data; no row buffer exists yet.
bool readHeader(PngRead& r, png_uint_32& width, png_uint_32& height) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_set_read_fn(r.png, &r, readBytes);
  png_read_info(r.png, r.info);
  width = png_get_image_width(r.png, r.info);
  height = png_get_image_height(r.png, r.info);
  return true;
}

// The pixel pass runs on libpng's progressive reader, which inflates only what the declared rows take:
// compressed data past the last row is skipped with a warning (the sequential reader would inflate
// all of it, however much, before it returns the last row).
void onInfo(png_structp png, png_infop info) {
  auto* r = static_cast<PngRead*>(png_get_progressive_ptr(png));
  if (png_get_image_width(png, info) != r->width || png_get_image_height(png, info) != r->height)
    png_error(png, "the header changed between two reads");
  png_set_expand(png);  // palettes, gray below 8 bits and transparency chunks to full channels
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != std::size_t{r->width} * 4) png_error(png, "unexpected row size after conversion");
}

void onRow(png_structp png, png_bytep row, png_uint_32 number, int) {
  auto* r = static_cast<PngRead*>(png_get_progressive_ptr(png));
  if (!row || number >= r->height) return;
  png_progressive_combine_row(png, r->rows[number], row);  // merges an interlaced pass into what came before
}

void onEnd(png_structp png, png_infop) { static_cast<PngRead*>(png_get_progressive_ptr(png))->ended = true; }

bool readPixels(PngRead& r) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_set_progressive_read_fn(r.png, &r, onInfo, onRow, onEnd);
  png_process_data(r.png, r.info, const_cast<png_bytep>(r.data), r.size);
  if (!r.ended) std::snprintf(r.problem, sizeof r.problem, "the file ends early");
  return r.ended;
}

}  // namespace

bool looksLikePng(const std::uint8_t* data, std::size_t size) { return size >= 8 && png_sig_cmp(data, 0, 8) == 0; }

std::shared_ptr<Texture> decodePng(const std::uint8_t* data, std::size_t size, const std::string& name,
                                   const TextureLimits& limits) {
  auto unreadable = [&](const char* problem) {
    return ContentError(name + ": not a readable image (" + problem + ")");
  };
  png_uint_32 width = 0, height = 0;
  {
    PngRead header;
    header.data = data;
    header.size = size;
    if (!header.create(&header)) throw unreadable("out of memory");
    if (!readHeader(header, width, height)) throw unreadable(header.problem);
  }
  if (width == 0 || height == 0) throw unreadable("no pixels");
  if (width > static_cast<png_uint_32>(limits.maxWidth) || height > static_cast<png_uint_32>(limits.maxHeight))
    throw ContentError(name + ": " + oversizeProblem(width, height, limits));

  const std::size_t rowBytes = std::size_t{width} * 4;
  std::vector<std::uint8_t> pixels(rowBytes * height);
  std::vector<png_bytep> rows(height);
  // Files store the top row first; textures keep the bottom row first.
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + std::size_t{height - 1 - y} * rowBytes;
  PngRead r;
  r.data = data;
  r.size = size;
  r.rows = rows.data();
  r.width = width;
  r.height = height;
  if (!r.create(&r)) throw unreadable("out of memory");
  if (!readPixels(r)) throw unreadable(r.problem);
  return std::make_shared<Texture>(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

std::string oversizeProblem(long long width, long long height, const TextureLimits& limits) {
  return "image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is over the limit of " +
         std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
}

}  // namespace engine::detail
