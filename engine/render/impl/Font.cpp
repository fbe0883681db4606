/*
 * Turns TrueType files into glyph atlases with the metrics that text layout needs, and decodes
 * UTF-8 into the code points used for glyph look-up. Font::get() serves fonts from a cache; on a
 * miss it reads and checks the file, then build() packs the glyphs and fills the glyph table.
 * Sizes of one key share the file's bytes, while each size has its own atlas. A font that fails
 * gives way to the default one, and the same failure is logged once.
 */
#include "engine/render/impl/Font.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

namespace engine::render {

struct Font::File {
  // `info` keeps a raw pointer into this vector, so it must not be resized or reassigned once the
  // font is initialised.
  std::vector<unsigned char> bytes;  // stb_truetype reads from here for the font's whole life
  stbtt_fontinfo info{};
};

namespace {

// Code point ranges in the atlas: printable ASCII, Latin-1, and general punctuation (dashes,
// quotes, the ellipsis).
struct Range {
  char32_t first;
  int count;
};
// The ranges end at 0x7E, 0xFF and 0x2027. The first must keep '?', which glyph() relies on for
// characters that are not in the atlas.
constexpr Range kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x2010, 24}};

// stb_truetype reads a font where its own offsets point, unchecked: the header, the table
// directory and every table it lists must lie inside the file (a cut file is the usual damage).
bool tablesInside(const std::vector<unsigned char>& b, int offset) {
  // Font files are big-endian: bytes 01 02 read as 258. Neither reader checks bounds, so the size
  // tests below must come before each use.
  const auto u16 = [&](std::size_t at) { return static_cast<std::size_t>(b[at] << 8 | b[at + 1]); };
  const auto u32 = [&](std::size_t at) {
    // 64 bits wide so that adding an offset and a length cannot wrap: 0xFFFFFFFF + 1 would be 0 in
    // 32 bits and pass the test.
    return static_cast<std::uint64_t>(b[at]) << 24 | static_cast<std::uint64_t>(b[at + 1]) << 16 |
           static_cast<std::uint64_t>(b[at + 2]) << 8 | b[at + 3];
  };
  // stb_truetype gives -1 when the data is not a font it knows.
  if (offset < 0) return false;
  const auto start = static_cast<std::size_t>(offset);
  if (b.size() < start + 12) return false;
  const std::size_t tables = u16(start + 4);
  // A 12-byte header is followed by 16 bytes per table; with 10 tables the directory ends 172
  // bytes after the start.
  if (b.size() < start + 12 + 16 * tables) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = start + 12 + 16 * i;
    // A record holds its table's offset at byte 8 and length at byte 12. The offset counts from
    // the start of the file, not from this font's start, so `start` is not added.
    if (u32(record + 8) + u32(record + 12) > b.size()) return false;
  }
  return true;
}

std::shared_ptr<Font::File> readFile(const std::string& path) {
  const FileRead file = FileRead::whole(path, FileRead::kMedia);
  if (!file.ok()) return nullptr;
  auto f = std::make_shared<Font::File>();
  f->bytes.assign(file.bytes.begin(), file.bytes.end());
  // The offset look-up reads up to 16 bytes (of a font collection's header).
  if (f->bytes.size() < 16) return nullptr;
  const int offset = stbtt_GetFontOffsetForIndex(f->bytes.data(), 0);
  if (!tablesInside(f->bytes, offset) || !stbtt_InitFont(&f->info, f->bytes.data(), offset)) return nullptr;
  return f;
}

}  // namespace

const char* Font::defaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

Font* Font::get(const std::string& key, int pixelSize) {
  // Clamped before the cache key is made, so sizes 300 and 256 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 256);
  static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
  static std::map<std::string, std::shared_ptr<File>> files;
  static std::set<std::string> reported;
  const auto id = std::make_pair(key, pixelSize);
  if (auto it = fonts.find(id); it != fonts.end()) return it->second.get();

  // A reference into the map, which stays valid while the recursive call below adds the default
  // font's entry, because std::map does not move its elements.
  std::shared_ptr<File>& file = files[key];
  if (!file) {
    const std::string path = key.empty() ? std::string(defaultPath()) : Assets::path(key);
    if (key.find("..") == std::string::npos) file = readFile(path);  // keys stay inside content/
    if (!file) {
      if (reported.insert(key).second)
        log::error("font \"" + (key.empty() ? path : key) + "\": cannot be read" + (key.empty() ? "" : "; using the default font"));
      if (key.empty()) return nullptr;
      Font* fallback = get("", pixelSize);
      // Dropping the empty entry lets a later call try the file again; `reported` keeps that retry
      // from logging twice. `file` dangles from here on.
      files.erase(key);
      return fallback;
    }
  }
  auto font = std::make_unique<Font>();
  if (!font->build(file, pixelSize)) {
    if (reported.insert(key + "#" + std::to_string(pixelSize)).second)
      log::error("font \"" + key + "\": cannot be laid out at " + std::to_string(pixelSize) + " pixels");
    return key.empty() ? nullptr : get("", pixelSize);
  }
  Font* raw = font.get();
  fonts[id] = std::move(font);
  return raw;
}

bool Font::build(std::shared_ptr<File> file, int pixelSize) {
  file_ = std::move(file);
  // Chosen so that ascent minus descent equals the pixel size. With 1500 and -500 font units at 20
  // pixels the scale is 0.01, giving an ascent of 15 and a descent of -5.
  scale_ = stbtt_ScaleForPixelHeight(&file_->info, static_cast<float>(pixelSize));
  int a = 0, d = 0, g = 0;
  stbtt_GetFontVMetrics(&file_->info, &a, &d, &g);
  ascent = static_cast<float>(a) * scale_;
  descent = static_cast<float>(d) * scale_;
  lineGap = static_cast<float>(g) * scale_;

  int total = 0;
  for (const Range& r : kRanges) total += r.count;
  // One flat array for all ranges, 215 entries, starting at 0, 95 and 191. The packer writes
  // through pointers into it, so it must not grow afterwards.
  std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(total));
  // Grow the atlas until every glyph fits.
  for (int side = 128; side <= 4096; side *= 2) {
    std::vector<unsigned char> coverage(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    stbtt_pack_context pc;
    // A stride of 0 means tightly packed rows, and the 1 leaves a pixel of padding between glyphs.
    if (!stbtt_PackBegin(&pc, coverage.data(), side, side, 0, 1, nullptr)) return false;
    std::vector<stbtt_pack_range> ranges;
    int at = 0;
    for (const Range& r : kRanges) {
      stbtt_pack_range pr{};
      pr.font_size = static_cast<float>(pixelSize);
      pr.first_unicode_codepoint_in_range = static_cast<int>(r.first);
      pr.num_chars = r.count;
      pr.chardata_for_range = packed.data() + at;
      at += r.count;
      ranges.push_back(pr);
    }
    const int ok = stbtt_PackFontRanges(&pc, file_->bytes.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pc);
    // Zero means that some glyph did not fit. The next side starts with a blank bitmap, and the
    // packer overwrites the glyph records.
    if (!ok) continue;

    // Coverage rows come top first; textures keep the bottom row first.
    std::vector<std::uint8_t> rgba(coverage.size() * 4);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        // With a side of 128, bitmap row 0 lands in texture row 127.
        const std::size_t dst = (static_cast<std::size_t>(side - 1 - y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4;
        rgba[dst] = rgba[dst + 1] = rgba[dst + 2] = 255;
        rgba[dst + 3] = coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)];
      }
    atlas_ = std::make_shared<Texture>(side, side, std::move(rgba));
    const float inv = 1.0f / static_cast<float>(side);
    at = 0;
    for (const Range& r : kRanges) {
      for (int i = 0; i < r.count; ++i) {
        const stbtt_packedchar& pc2 = packed[static_cast<std::size_t>(at + i)];
        Glyph gl;
        gl.x0 = pc2.xoff;
        gl.x1 = pc2.xoff2;
        // Negating also swaps the two edges: offsets of -10 and 2 become a top of 10 and a bottom
        // of -2.
        gl.y0 = -pc2.yoff2;  // stb's y grows downward from the baseline
        gl.y1 = -pc2.yoff;
        gl.u0 = static_cast<float>(pc2.x0) * inv;
        gl.u1 = static_cast<float>(pc2.x1) * inv;
        // The flipped rows turn v around as well: a lower edge at row 32 of 128 gives v0 = 0.75.
        gl.v0 = 1.0f - static_cast<float>(pc2.y1) * inv;
        gl.v1 = 1.0f - static_cast<float>(pc2.y0) * inv;
        gl.advance = pc2.xadvance;
        glyphs_[r.first + static_cast<char32_t>(i)] = gl;
      }
      at += r.count;
    }
    return true;
  }
  return false;
}

const Font::Glyph& Font::glyph(char32_t c) const {
  if (c == U'\t') c = U' ';
  auto it = glyphs_.find(c);
  if (it == glyphs_.end()) it = glyphs_.find(U'?');
  // Safe to dereference only after a successful build(), which puts '?' in the table; get() hands
  // out no other fonts.
  return it->second;
}

float Font::kerning(char32_t a, char32_t b) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&file_->info, static_cast<int>(a), static_cast<int>(b))) * scale_;
}

float Font::width(const std::u32string& line) const {
  float w = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    w += glyph(line[i]).advance;
    // Kerning belongs to a pair, so the last character adds none, and an empty line measures 0.
    if (i + 1 < line.size()) w += kerning(line[i], line[i + 1]);
  }
  return w;
}

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    // The lead byte's top bits give the number of continuation bytes: 0xC3 has one, 0xE2 two, 0xF0
    // three. A stray continuation byte such as 0x80 cannot start a character and gives -1.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      // A sequence that is cut short or broken costs only its lead byte, and decoding resumes at
      // the next one. A text ending in E2 80 therefore gives two U+FFFD.
      if (i + static_cast<std::size_t>(k) >= n || (s[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 B1 starts as 3, then (3 << 6) | 0x31 makes 0xF1,
      // the letter ñ.
      cp = (cp << 6) | (s[i + static_cast<std::size_t>(k)] & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine::render
