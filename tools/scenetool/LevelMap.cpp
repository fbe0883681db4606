// The top-down map of a level: a PNG with north up, 24 pixels a metre, labelled with DejaVu Sans.
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "tools/scenetool/Level.h"

namespace scenetool {

namespace {

// Each metre-to-pixel conversion goes through this scale, but the legend in writeLevelMap spells
// out 24 px in its text, so the two must change together.
constexpr double kScale = 24;   // pixels a metre
// Leaves space for labels that run past the outer walls. A single room 10 m wide gives a picture
// (10 + 4 + 4) * 24 = 432 pixels wide.
constexpr double kMargin = 4;   // metres around the rooms
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Rgb {
  std::uint8_t r, g, b;
};

// An RGB picture addressed in world metres. Shapes turn metres into pixels through px and py and
// end in blend, which drops pixels outside the picture, so callers need no clipping of their own.
// Only text takes its position in pixels.
class Canvas {
 public:
  Canvas(const LevelPlan& plan) {
    // Starts inside out, so that the first room replaces all four bounds. Only rooms widen them: a
    // prop or point further out than the margin is cut off.
    x0_ = z0_ = 1e9;
    x1_ = z1_ = -1e9;
    for (const auto& r : plan.rooms) {
      x0_ = std::min(x0_, r.x0);
      z0_ = std::min(z0_, r.z0);
      x1_ = std::max(x1_, r.x1);
      z1_ = std::max(z1_, r.z1);
    }
    x0_ -= kMargin;
    z0_ -= kMargin;
    x1_ += kMargin;
    // z1_ is the top edge of the picture, since py counts rows down from it. The 4 + 2 metres
    // leave 144 pixels above the northernmost room.
    z1_ += kMargin + 2;  // room for the legend line
    w_ = static_cast<int>(std::ceil((x1_ - x0_) * kScale));
    h_ = static_cast<int>(std::ceil((z1_ - z0_) * kScale));
    px_.assign(static_cast<std::size_t>(w_ * h_ * 3), 18);
    std::ifstream in(kFont, std::ios::binary);
    // The font info points into this buffer, so font_ must stay unchanged for as long as info_ is
    // used. A file that cannot be opened leaves it empty.
    font_.assign(std::istreambuf_iterator<char>(in), {});
    // Without a usable font the map is still drawn and saved, only with no text.
    hasFont_ = !font_.empty() && stbtt_InitFont(&info_, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0));
  }

  int px(double x) const { return static_cast<int>(std::lround((x - x0_) * kScale)); }
  // Rows grow downwards while z grows northwards, hence the subtraction: with z1_ at 16, z = 10
  // lands on row 144 and z = 16 on row 0.
  int py(double z) const { return static_cast<int>(std::lround((z1_ - z) * kScale)); }  // north up

  // Mixes the colour over what is there by `a`, from 0 to 1: a channel at 18 blended with 218 at
  // 0.5 becomes 118.
  void blend(int x, int y, Rgb c, double a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    std::uint8_t* p = &px_[static_cast<std::size_t>((y * w_ + x) * 3)];
    p[0] = static_cast<std::uint8_t>(std::lround(p[0] + (c.r - p[0]) * a));
    p[1] = static_cast<std::uint8_t>(std::lround(p[1] + (c.g - p[1]) * a));
    p[2] = static_cast<std::uint8_t>(std::lround(p[2] + (c.b - p[2]) * a));
  }
  void rect(double xa, double za, double xb, double zb, Rgb c, double a = 1) {
    // The corners may come in any order. The top row comes from the larger z because py flips the
    // axis.
    const int l = px(std::min(xa, xb)), r = px(std::max(xa, xb)), t = py(std::max(za, zb)), b = py(std::min(za, zb));
    // The right and bottom edges are left out, so rectangles that share an edge do not blend the
    // same pixels twice.
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) blend(x, y, c, a);
  }
  void outline(double xa, double za, double xb, double zb, Rgb c, bool dashed = false) {
    const int l = px(std::min(xa, xb)), r = px(std::max(xa, xb)), t = py(std::max(za, zb)), b = py(std::min(za, zb));
    // Dashes are six pixels on and six off, counted from the edge of the picture and not from the
    // corner: columns 0 to 5 are drawn, 6 to 11 skipped.
    for (int x = l; x <= r; ++x)
      if (!dashed || (x / 6) % 2 == 0) {
        blend(x, t, c, 1);
        blend(x, b, c, 1);
      }
    for (int y = t; y <= b; ++y)
      if (!dashed || (y / 6) % 2 == 0) {
        blend(l, y, c, 1);
        blend(r, y, c, 1);
      }
  }
  void disc(double x, double z, double radiusPx, Rgb c) {
    const int cx = px(x), cy = py(z), r = static_cast<int>(std::ceil(radiusPx));
    for (int y = -r; y <= r; ++y)
      for (int xx = -r; xx <= r; ++xx) {
        const double d = std::sqrt(xx * xx + y * y);
        // Softens the rim over one pixel: with a radius of 4, a pixel 3.5 away is fully covered,
        // one 4 away half covered, and one 4.5 away untouched.
        blend(cx + xx, cy + y, c, std::clamp(radiusPx + 0.5 - d, 0.0, 1.0));
      }
  }
  // The size is in pixels, so the mark ignores the map scale: a half of 3 gives 7 by 7 pixels.
  void square(double x, double z, int half, Rgb c) {
    for (int y = -half; y <= half; ++y)
      for (int xx = -half; xx <= half; ++xx) blend(px(x) + xx, py(z) + y, c, 1);
  }
  void line(double xa, double za, double xb, double zb, Rgb c) {
    // Two samples for each pixel of length leave no gaps, so one metre takes 48 steps. The minimum
    // of 1 keeps a line of no length from dividing by zero below.
    const int n = std::max(1, static_cast<int>(std::hypot(xb - xa, zb - za) * kScale * 2));
    for (int i = 0; i <= n; ++i) {
      const double t = static_cast<double>(i) / n;
      blend(px(xa + (xb - xa) * t), py(za + (zb - za) * t), c, 1);
    }
  }
  // Text with its top left at a pixel; UTF-8.
  void text(int x, int y, const std::string& s, double sizePx, Rgb c) {
    if (!hasFont_) return;
    const float scale = stbtt_ScaleForPixelHeight(&info_, static_cast<float>(sizePx));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    // Glyph bitmaps are placed relative to the baseline, so the scaled ascent moves it down from
    // the top that the caller gave.
    const int base = y + static_cast<int>(std::lround(ascent * scale));
    double pen = x;
    for (char32_t cp : decode(s)) {
      int adv = 0, lsb = 0;
      // The advance comes in unscaled font units and is scaled when the pen moves. The pen stays
      // fractional so that rounding does not add up along a line.
      stbtt_GetCodepointHMetrics(&info_, static_cast<int>(cp), &adv, &lsb);
      int gw = 0, gh = 0, ox = 0, oy = 0;
      unsigned char* bmp = stbtt_GetCodepointBitmap(&info_, 0, scale, static_cast<int>(cp), &gw, &gh, &ox, &oy);
      for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i)
          blend(static_cast<int>(pen) + ox + i, base + oy + j, c, bmp[j * gw + i] / 255.0);
      stbtt_FreeBitmap(bmp, nullptr);
      pen += adv * scale;
    }
  }
  // Text with a dark halo, so that labels read over any floor.
  void label(double x, double z, const std::string& s, double sizePx, Rgb c, int dx = 6, int dy = -8) {
    // Eight dark copies, each a pixel off in one direction, go down first; the coloured text then
    // covers their middle. dx and dy are pixels from the point.
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox)
        if (ox || oy) text(px(x) + dx + ox, py(z) + dy + oy, s, sizePx, Rgb{10, 10, 12});
    text(px(x) + dx, py(z) + dy, s, sizePx, c);
  }

  bool save(const std::string& path) const { return stbi_write_png(path.c_str(), w_, h_, 3, px_.data(), w_ * 3) != 0; }
  double top() const { return z1_; }
  double left() const { return x0_; }

 private:
  static std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      // The lead byte's high bits give the sequence length, and each following byte adds six bits:
      // C3 A9 starts as 3 and becomes E9, an accented e. The loop below stops at the end of the
      // string if a sequence is cut short.
      int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
      char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1f) : n == 3 ? (c & 0x0f) : (c & 0x07);
      for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k) cp = (cp << 6) | (s[i + static_cast<std::size_t>(k)] & 0x3f);
      out.push_back(cp);
      i += static_cast<std::size_t>(n);
    }
    return out;
  }

  double x0_, z0_, x1_, z1_;
  int w_ = 0, h_ = 0;
  std::vector<std::uint8_t> px_;
  std::vector<unsigned char> font_;
  stbtt_fontinfo info_{};
  bool hasFont_ = false;
};

// Colours are handed out in the order areas are first met and remembered in `known`; the eighth
// area gets the first colour again.
Rgb areaColour(const std::string& area, std::map<std::string, Rgb>& known) {
  static const Rgb palette[] = {{92, 64, 51}, {70, 82, 96}, {58, 86, 62}, {96, 60, 84}, {98, 88, 52}, {60, 90, 94}, {88, 70, 70}};
  auto it = known.find(area);
  if (it != known.end()) return it->second;
  const Rgb c = palette[known.size() % std::size(palette)];
  known[area] = c;
  return c;
}

// The colour comes from a hash of the name, so a group looks the same on every map. Red and green
// stay within 140 to 249 and blue within 90 to 209, bright enough for the dark floors.
Rgb groupColour(const std::string& group) {
  if (group.empty()) return {230, 230, 230};
  unsigned h = 2166136261u;
  for (unsigned char ch : group) h = (h ^ ch) * 16777619u;
  return {static_cast<std::uint8_t>(140 + h % 110), static_cast<std::uint8_t>(140 + (h >> 8) % 110),
          static_cast<std::uint8_t>(90 + (h >> 16) % 120)};
}

}  // namespace

// Later drawing covers earlier drawing, so the order of the blocks matters: floors, platforms,
// props, stairs, walls, openings, lights, points and finally text.
void writeLevelMap(const LevelPlan& plan, const std::string& pngPath) {
  Canvas c(plan);
  std::map<std::string, Rgb> areas;
  // Rooms, the highest floors last so that a floor above another is seen (as a dashed outline).
  std::vector<const LevelRoom*> rooms;
  for (const auto& r : plan.rooms) rooms.push_back(&r);
  // Rooms on the same floor height keep the order of the plan, which also keeps their area colours
  // the same from run to run.
  std::stable_sort(rooms.begin(), rooms.end(), [](auto* a, auto* b) { return a->floor < b->floor; });
  for (const LevelRoom* r : rooms) {
    const Rgb col = areaColour(r->area, areas);
    const bool above = std::any_of(plan.rooms.begin(), plan.rooms.end(), [&](const LevelRoom& o) {
      // Counts as above only when the other floor is more than 1 m lower and the rectangles truly
      // overlap; a shared edge is not enough. A floor at 3 over one at 0 qualifies, a step of 0.5
      // does not.
      return o.floor < r->floor - 1 && o.x0 < r->x1 && r->x0 < o.x1 && o.z0 < r->z1 && r->z0 < o.z1;
    });
    if (above) {
      c.outline(r->x0, r->z0, r->x1, r->z1, Rgb{200, 200, 120}, true);
    } else {
      const double dim = r->floor < -0.5 ? 0.55 : 1.0;  // basements darker
      c.rect(r->x0, r->z0, r->x1, r->z1,
             Rgb{static_cast<std::uint8_t>(col.r * dim), static_cast<std::uint8_t>(col.g * dim), static_cast<std::uint8_t>(col.b * dim)});
    }
  }
  for (const auto& p : plan.platforms) c.rect(p.x0, p.z0, p.x1, p.z1, Rgb{150, 140, 120}, 0.5);
  for (const auto& p : plan.props) {
    // Square to the walls: a quarter turn swaps the sides; other turns are drawn as that nearest one.
    const bool swap = std::lround(std::abs(p.yaw) / 90) % 2 == 1;
    // Half sizes along x and z: a prop 2 wide and 1 deep at yaw 90 gets 0.5 and 1.
    const double hw = (swap ? p.d : p.w) / 2, hd = (swap ? p.w : p.d) / 2;
    c.rect(p.x - hw, p.z - hd, p.x + hw, p.z + hd, Rgb{105, 92, 78}, 0.85);
    c.outline(p.x - hw, p.z - hd, p.x + hw, p.z + hd, Rgb{185, 172, 150});
  }
  for (const auto& s : plan.stairs) {
    const double dx = s.to[0] - s.from[0], dz = s.to[2] - s.from[2], len = std::hypot(dx, dz);
    // Half the width, turned square to the run: from (0, 0) to (0, 4) with width 2 this is (-1,
    // 0), so each tread line reaches 1 m to either side.
    const double nx = -dz / len * s.width / 2, nz = dx / len * s.width / 2;
    for (int k = 0; k <= 10; ++k) {
      const double t = k / 10.0;
      const double x = s.from[0] + dx * t, z = s.from[2] + dz * t;
      c.line(x - nx, z - nz, x + nx, z + nz, Rgb{200, 170, 120});
    }
    c.line(s.from[0], s.from[2], s.to[0], s.to[2], Rgb{255, 220, 150});
    // The dot marks the `to` end, which tells the direction of the stair.
    c.disc(s.to[0], s.to[2], 3, Rgb{255, 220, 150});
  }
  // Walls of the lowest floor at each place drawn over their rooms.
  for (const auto& w : plan.walls) {
    // Half the drawn thickness, so walls are 0.2 m wide. The ends are lengthened by the same
    // amount so that corners close.
    const double t = 0.1;
    if (w.axis == 'x')
      c.rect(w.a0 - t, w.line - t, w.a1 + t, w.line + t, Rgb{215, 210, 200});
    else
      c.rect(w.line - t, w.a0 - t, w.line + t, w.a1 + t, Rgb{215, 210, 200});
  }
  for (const auto& o : plan.openings) {
    // Wider than the walls' 0.1, so an opening covers the wall band it lies in.
    const double t = 0.18;
    const double a = o.along - o.width / 2, b = o.along + o.width / 2;
    const Rgb col = o.door ? Rgb{240, 140, 40} : Rgb{120, 200, 120};
    if (o.axis == 'x')
      c.rect(a, o.line - t, b, o.line + t, col);
    else
      c.rect(o.line - t, a, o.line + t, b, col);
    // On an x wall `along` is the x coordinate and `line` the z; on a z wall they trade places.
    if (o.door) c.label(o.axis == 'x' ? o.along : o.line, o.axis == 'x' ? o.line : o.along, o.name, 13, Rgb{255, 180, 90}, 4, 2);
  }
  for (const auto& l : plan.lights) c.disc(l.x, l.z, 4, Rgb{255, 230, 120});
  for (const auto& p : plan.points) {
    if (p.kind == "spot") {
      c.square(p.x, p.z, 3, groupColour(p.group));
      c.label(p.x, p.z, p.name + (p.group.empty() ? "" : " (" + p.group + ")"), 11, groupColour(p.group), 5, -6);
    } else if (p.kind == "patrol") {
      c.disc(p.x, p.z, 4, Rgb{90, 160, 255});
      c.label(p.x, p.z, p.name, 11, Rgb{140, 190, 255}, 5, -6);
    } else if (p.kind == "respawn") {
      c.disc(p.x, p.z, 4, Rgb{200, 90, 220});
      c.label(p.x, p.z, p.name, 11, Rgb{220, 150, 240}, 5, -6);
    } else {
      // Any kind not handled above lands here, and all but `start` are drawn and labelled as the
      // revival point.
      const Rgb g = p.kind == "start" ? Rgb{80, 240, 110} : Rgb{40, 200, 200};
      c.disc(p.x, p.z, 6, g);
      // Yaw 0 points up the map, towards +z, and yaw 90 to the right, towards +x.
      const double yaw = p.yaw * 3.14159265358979 / 180;
      c.line(p.x, p.z, p.x + std::sin(yaw) * 0.8, p.z + std::cos(yaw) * 0.8, g);
      c.label(p.x, p.z, p.kind == "start" ? "inicio" : "revivir", 12, g, 8, -4);
    }
  }
  // Room names in their top-left corners; the objects placed at each spot or slot are listed in
  // the level files, the map shows the places.
  for (const LevelRoom* r : rooms) {
    const bool basement = r->floor < -0.5;
    char heightNote[32] = "";
    // Floors within a centimetre of zero get no note; one at -3 reads " (-3.0 m)".
    if (std::abs(r->floor) > 0.01) std::snprintf(heightNote, sizeof heightNote, " (%.1f m)", r->floor);
    // z1 is the north edge, which makes this the top-left corner on the map. The area goes 17
    // pixels below the name.
    c.text(c.px(r->x0) + 5, c.py(r->z1) + 4, r->name + heightNote, 14, basement ? Rgb{190, 190, 210} : Rgb{245, 240, 225});
    c.text(c.px(r->x0) + 5, c.py(r->z1) + 21, r->area, 11, Rgb{200, 200, 190});
  }
  // Placed in pixels from the picture's corner, in the strip that the constructor added above the
  // rooms.
  c.text(8, 6, plan.scene + ": salas por zona, paredes, huecos (verde), puertas (naranja), escaleras, luces (amarillo),", 13,
         Rgb{235, 235, 235});
  c.text(8, 24, "lugares (cuadros, con su grupo), muebles, patrulla (azul), reaparicion (lila), inicio y revivir; norte arriba, 1 m = 24 px", 13,
         Rgb{235, 235, 235});
  if (!c.save(pngPath)) throw JsonError(pngPath + ": the map cannot be written");
}

}  // namespace scenetool
