// JPEG decoding through libjpeg-turbo. libjpeg reports errors by longjmp, so every call that can fail
// runs in a function of its own that holds nothing but plain data; the C++ objects live in the caller.
#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <csetjmp>
#include <vector>

#include "engine/scene/Data.h"
#include "engine/ui/impl/ImageCodecs.h"

namespace engine::detail {
namespace {

struct JpegRead {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf jump{};
  bool created = false;
  bool overScans = false;
  int maxScans = 0;
  char problem[JMSG_LENGTH_MAX] = "";

  ~JpegRead() {
    if (created) jpeg_destroy_decompress(&info);
  }
};

JpegRead& state(j_common_ptr c) { return *static_cast<JpegRead*>(c->client_data); }

[[noreturn]] void onError(j_common_ptr c) {
  (*c->err->format_message)(c, state(c).problem);
  std::longjmp(state(c).jump, 1);
}

// Level -1 is damaged data (a truncated file, a bad entropy code): libjpeg would go on and fill the
// rest with gray, which would pass a broken download off as a picture. Other levels are trace output.
void onMessage(j_common_ptr c, int level) {
  if (level < 0) onError(c);
}

// Called between rows of input while a multi-scan file is absorbed: the scan count bounds the time.
void onProgress(j_common_ptr c) {
  auto* d = reinterpret_cast<j_decompress_ptr>(c);
  JpegRead& r = state(c);
  if (d->input_scan_number > r.maxScans) {
    r.overScans = true;
    std::longjmp(r.jump, 1);
  }
}

bool readHeader(JpegRead& r, const std::uint8_t* data, std::size_t size) {
  if (setjmp(r.jump)) return false;
  jpeg_create_decompress(&r.info);
  r.created = true;
  r.info.client_data = &r;
  r.info.progress = &r.progress;
  jpeg_mem_src(&r.info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&r.info, TRUE) != JPEG_HEADER_OK) {
    std::snprintf(r.problem, sizeof r.problem, "no picture, only tables");
    return false;
  }
  return true;
}

bool readPixels(JpegRead& r, std::uint8_t* pixels, std::size_t rowBytes) {
  if (setjmp(r.jump)) return false;
  r.info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&r.info);
  if (r.info.output_components != 4) {
    std::snprintf(r.problem, sizeof r.problem, "unexpected channel count after conversion");
    return false;
  }
  const JDIMENSION height = r.info.output_height;
  while (r.info.output_scanline < height) {
    // Files store the top row first; textures keep the bottom row first.
    JSAMPROW row = pixels + std::size_t{height - 1 - r.info.output_scanline} * rowBytes;
    jpeg_read_scanlines(&r.info, &row, 1);
  }
  // Whatever follows the last row is not read: jpeg_destroy_decompress releases the decoder as it stands.
  return true;
}

}  // namespace

bool looksLikeJpeg(const std::uint8_t* data, std::size_t size) {
  return size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
}

std::shared_ptr<Texture> decodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& name,
                                    const TextureLimits& limits) {
  auto unreadable = [&](const char* problem) {
    return ContentError(name + ": not a readable image (" + problem + ")");
  };
  JpegRead r;
  r.info.err = jpeg_std_error(&r.errors);
  r.errors.error_exit = onError;
  r.errors.emit_message = onMessage;
  r.progress.progress_monitor = onProgress;
  r.maxScans = limits.maxScans;
  if (!readHeader(r, data, size)) throw unreadable(r.problem);

  const JDIMENSION width = r.info.image_width, height = r.info.image_height;
  if (width == 0 || height == 0) throw unreadable("no pixels");
  if (width > static_cast<JDIMENSION>(limits.maxWidth) || height > static_cast<JDIMENSION>(limits.maxHeight))
    throw ContentError(name + ": " + oversizeProblem(width, height, limits));
  switch (r.info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
      break;
    default:
      throw unreadable("CMYK and other print colour spaces are not drawn");
  }
  // The decoder's own working memory (a progressive file keeps every coefficient: two bytes a sample),
  // bounded by the declared size; past it libjpeg fails rather than allocating more.
  r.info.mem->max_memory_to_use =
      static_cast<long>(std::size_t{width} * height * 2 * static_cast<std::size_t>(r.info.num_components) + (16 << 20));

  const std::size_t rowBytes = std::size_t{width} * 4;
  std::vector<std::uint8_t> pixels(rowBytes * height);
  if (!readPixels(r, pixels.data(), rowBytes)) {
    if (r.overScans)
      throw ContentError(name + ": progressive JPEG of more than " + std::to_string(limits.maxScans) +
                         " scans is over the limit");
    throw unreadable(r.problem);
  }
  return std::make_shared<Texture>(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace engine::detail
