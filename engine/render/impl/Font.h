#pragma once
// Fonts for UI text: a TrueType file rasterised by stb_truetype into an atlas per pixel size.
// Covers printable ASCII, Latin-1 (Spanish accents, ñ, ¿, ¡) and the common typographic
// punctuation; other characters draw as '?'.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Texture.h"

namespace engine::render {

class Font {
 public:
  // The default font file: DejaVu Sans from fonts-dejavu-core.
  static const char* defaultPath();

  // A font by content key ("fonts/x.ttf"; empty: the default) at a pixel size (clamped to 1..256),
  // cached. A font that cannot be read logs one error and falls back to the default; null only
  // when even that is missing.
  static Font* get(const std::string& key, int pixelSize);

  struct Glyph {
    float x0, y0, x1, y1;  // quad from the pen position, pixels, y up
    float u0, v0, u1, v1;  // atlas coordinates (v from the bottom)
    float advance;         // pixels
  };
  // Never null: unknown characters give '?'.
  const Glyph& glyph(char32_t c) const;
  float kerning(char32_t a, char32_t b) const;

  float ascent = 0, descent = 0, lineGap = 0;  // pixels; descent is negative
  float lineHeight() const { return ascent - descent + lineGap; }
  // Width of one line of text, pixels.
  float width(const std::u32string& line) const;
  // The atlas: white with the glyph coverage as alpha.
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }

  struct File;

 private:
  bool build(std::shared_ptr<File> file, int pixelSize);

  std::shared_ptr<File> file_;
  float scale_ = 1;
  std::map<char32_t, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
};

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine::render
