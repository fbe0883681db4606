/*
 * Draws the UI of the root canvases over whatever frame buffer is bound, as textured, coloured
 * triangles in screen pixels. The entry point lays the canvases out, sets the GL state, then turns
 * each graphic's rectangle into a frame of edge vectors and a clip rectangle. Helpers per kind of
 * graphic append vertices to one batch, which issues a draw call when the texture or clip changes
 * and once more at the end. Triangles are drawn in the order they were added, so later graphics
 * cover earlier ones. The vertex array and buffer live in the device and are reused between calls.
 */
#include "engine/render/impl/UiPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/impl/Font.h"
#include "engine/render/impl/GlDevice.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Maps pixels to clip space with the origin at the bottom left: in a viewport 1280 wide, x = 320
// gives 320 / 1280 * 2 - 1 = -0.5.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;  // screen pixels
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewportSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uViewportSize * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kFragment = R"(
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
)";

// Uploaded to the vertex buffer as it stands, so the order and count of these floats must match
// the attribute offsets set in drawUi and the locations in the vertex shader.
struct Vertex {
  float x, y, u, v, r, g, b, a;
};

// A widget's rectangle on the screen: corner 0 and the two edge vectors, so that a point (s, t)
// of the unit square maps to origin + s * across + t * up (rotation and scale included).
struct Frame {
  Vec2 origin, across, up;
  Vec2 at(float s, float t) const { return origin + across * s + up * t; }
};

struct ClipRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool on = false;
  // Two switched-off clips are equal whatever numbers they hold, so stale coordinates don't split
  // a batch.
  bool operator==(const ClipRect& o) const { return on == o.on && (!on || (x == o.x && y == o.y && w == o.w && h == o.h)); }
};

// Collects triangles and draws them in runs of one texture and one clip rectangle.
class Batch {
 public:
  Batch(gl::Device& device, GLuint vao, GLuint vbo) : device_(device), vao_(vao), vbo_(vbo) {}

  // Must come before the triangles it is meant for: whatever is already queued is drawn with the
  // old texture and clip before the new ones are stored.
  void use(GLuint texture, const ClipRect& clip) {
    if (texture == texture_ && clip == clip_) return;
    flush();
    texture_ = texture;
    clip_ = clip;
  }
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c) { vertices_.insert(vertices_.end(), {a, b, c}); }
  void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  void flush() {
    if (vertices_.empty()) return;
    if (clip_.on) {
      glEnable(GL_SCISSOR_TEST);
      // Disjoint masks leave a negative width or height, which glScissor rejects with an error;
      // clamped to 0, the rectangle lets no pixel through.
      glScissor(clip_.x, clip_.y, std::max(clip_.w, 0), std::max(clip_.h, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : device_.whiteTexture);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Gives the buffer a new data store for each run, so a run can't overwrite vertices that an
    // earlier draw call still has to read.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
  }

 private:
  gl::Device& device_;
  GLuint vao_, vbo_;
  GLuint texture_ = 0;
  ClipRect clip_;
  std::vector<Vertex> vertices_;
};

Vertex vertex(const Vec2& p, float u, float v, const Color& c) { return {p.x, p.y, u, v, c.x, c.y, c.z, c.w}; }

// Takes the x and y of the world corners directly as screen pixels and drops z. The top right
// corner isn't needed, since it equals origin + across + up.
Frame frameOf(const RectTransform& rect) {
  Vec3 corners[4];
  rect.worldCorners(corners);  // bottom left, top left, top right, bottom right
  const Vec2 bl(corners[0]), tl(corners[1]), br(corners[3]);
  return {bl, br - bl, tl - bl};
}

// The screen rectangle that the masks above `object` leave.
ClipRect clipFor(const SceneObject& object) {
  ClipRect clip;
  // The walk begins at the object itself, so a mask on the same object clips its own graphic too.
  for (const SceneObject* o = &object; o; o = o->parent()) {
    const RectMask* mask = o->getComponent<RectMask>();
    const RectTransform* rect = o->getComponent<RectTransform>();
    if (!mask || !mask->enabled() || !rect) continue;
    Vec3 c[4];
    rect->worldCorners(c);
    // A scissor rectangle can't be rotated, so a turned mask clips to the upright box around its
    // four corners.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    // Rounds outwards so that partly covered pixels stay visible: a mask from 10.4 to 20.2 becomes
    // x = 10, w = 11.
    const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    const int ix1 = static_cast<int>(std::ceil(x1)), iy1 = static_cast<int>(std::ceil(y1));
    if (!clip.on) {
      clip = {ix0, iy0, ix1 - ix0, iy1 - iy0, true};
    } else {
      // Intersects by edges. Masks 0..100 and 150..200 give x = 150, w = -50; further masks can
      // only raise the left edge and lower the right one, so an empty result stays empty.
      const int nx0 = std::max(clip.x, ix0), ny0 = std::max(clip.y, iy0);
      const int nx1 = std::min(clip.x + clip.w, ix1), ny1 = std::min(clip.y + clip.h, iy1);
      clip = {nx0, ny0, nx1 - nx0, ny1 - ny0, true};
    }
  }
  return clip;
}

// A point on the edge of the unit square seen from its centre at `angle` (radians).
Vec2 squareEdge(float angle) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  // Stretches the direction until its longer component reaches 0.5. Angle 0 gives (1, 0.5) and 45
  // degrees gives the corner (1, 1). The divisor can't be 0, as sine and cosine never vanish
  // together.
  const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return Vec2(0.5f) + d * t;
}

// Texture coordinates equal the position in the unit square, so a partial fill crops the picture
// rather than squeezing it. The caller must already have selected the texture with Batch::use.
void addImage(Batch& batch, const Image& image, const Frame& f, const Color& color) {
  const auto put = [&](float s, float t) { return vertex(f.at(s, t), s, t, color); };
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  // A simple image ignores the fill amount; the other types go through the fill methods below.
  if (image.type == ImageType::Simple) {
    batch.quad(put(0, 0), put(1, 0), put(1, 1), put(0, 1));
    return;
  }
  if (fill <= 0) return;
  switch (image.fillMethod) {
    case FillMethod::Horizontal: {
      // Origin 1 anchors the fill at the far end: a fill of 0.25 covers 0.75..1 there, and 0..0.25
      // otherwise.
      const float a = image.fillOrigin == 1 ? 1 - fill : 0, b = image.fillOrigin == 1 ? 1 : fill;
      batch.quad(put(a, 0), put(b, 0), put(b, 1), put(a, 1));
      break;
    }
    case FillMethod::Vertical: {
      const float a = image.fillOrigin == 1 ? 1 - fill : 0, b = image.fillOrigin == 1 ? 1 : fill;
      batch.quad(put(0, a), put(1, a), put(1, b), put(0, b));
      break;
    }
    case FillMethod::Radial360: {
      // Start at the origin's side (0 bottom, 1 right, 2 top, 3 left) and sweep; the square's
      // corners inside the sweep keep the outline square.
      static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
      const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
      const float dir = image.fillClockwise ? -1.0f : 1.0f;
      const float sweep = fill * 2 * kPi;
      // Angles here are distances along the sweep, not absolute directions. With origin 0,
      // clockwise and fill 0.25, the start is -90 degrees and the list becomes 0, 45, 90, giving
      // two triangles through (0.5, 0), (0, 0) and (0, 0.5) around the centre.
      std::vector<float> angles{0};
      for (int k = 0; k < 4; ++k) {
        // Corners sit at odd multiples of 45 degrees; measure each from the start along the sweep.
        const float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
        // fmod keeps the sign of its first argument, and the difference can be as low as -405
        // degrees, so two whole turns are added to make it positive: -405 + 720 = 315.
        float along = std::fmod((corner - start) * dir + 4 * kPi, 2 * kPi);
        // A corner that coincides with either end of the sweep would only add a triangle of no
        // area.
        if (along > 1e-5f && along < sweep - 1e-5f) angles.push_back(along);
      }
      angles.push_back(sweep);
      std::sort(angles.begin(), angles.end());
      const Vec2 centre(0.5f);
      for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 a = squareEdge(start + dir * angles[i]);
        const Vec2 b = squareEdge(start + dir * angles[i + 1]);
        batch.triangle(put(centre.x, centre.y), put(a.x, a.y), put(b.x, b.y));
      }
      break;
    }
  }
}

// Splits text into lines that fit `width` pixels, breaking at spaces (a word longer than the width
// gets a line of its own) and at line feeds.
std::vector<std::u32string> wrap(const Font& font, const std::u32string& text, float width) {
  std::vector<std::u32string> lines;
  std::u32string line, word;
  // Half a pixel of slack keeps a line that just fits from wrapping through rounding.
  const auto fits = [&](const std::u32string& s) { return font.width(s) <= width + 0.5f; };
  const auto endWord = [&] {
    // Runs of spaces produce empty words, so they collapse to one space, and spaces at the start
    // or end of a line disappear.
    if (word.empty()) return;
    std::u32string candidate = line.empty() ? word : line + U' ' + word;
    if (line.empty() || fits(candidate)) {
      line = std::move(candidate);
    } else {
      lines.push_back(line);
      line = word;
    }
    word.clear();
  };
  for (char32_t c : text) {
    if (c == U'\r') continue;
    if (c == U'\n') {
      endWord();
      lines.push_back(line);
      line.clear();
    } else if (c == U' ') {
      endWord();
    } else {
      word.push_back(c);
    }
  }
  endWord();
  // Added even when empty, so the result has at least one line and a trailing line feed counts as
  // a blank line.
  lines.push_back(line);
  return lines;
}

void addText(gl::Device& device, Batch& batch, const Text& text, const Frame& f, const Rect& local, const Color& color,
             const ClipRect& clip) {
  if (text.text.empty() || local.width <= 0 || local.height <= 0) return;
  const float widthPx = glm::length(f.across), heightPx = glm::length(f.up);
  // The font is fetched at its size on screen, not drawn small and stretched: size 20 in a
  // rectangle 100 units wide that covers 200 pixels asks for 40.
  const float pixelsPerUnit = widthPx / local.width;
  const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelsPerUnit)));
  const Font* font = Font::get(text.font, size);
  if (!font) return;
  batch.use(device.textureOf(*font->atlas(), device.whiteTexture), clip);

  const std::vector<std::u32string> lines = wrap(*font, decodeUtf8(text.text), widthPx);
  const float lineHeight = font->lineHeight();
  const float total = lineHeight * static_cast<float>(lines.size());
  // The alignment value counts row by row, three columns each: 5 gives column 2 and row 1, which
  // is right-aligned and vertically centred.
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  float top = heightPx;  // upper
  // Heights run upwards from the bottom edge. With a height of 100 and 40 of text, the middle row
  // gives top = 70, so the lines fill 30..70.
  if (row == 1) top = (heightPx + total) / 2;
  if (row == 2) top = total;
  float baseline = top - font->ascent;
  for (const std::u32string& line : lines) {
    const float w = font->width(line);
    float x = column == 0 ? 0 : column == 1 ? (widthPx - w) / 2 : widthPx - w;
    x = std::round(x);
    const float y = std::round(baseline);
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Font::Glyph& g = font->glyph(line[i]);
      // Glyphs without width, such as blanks, add no quad but still move the pen.
      if (g.x1 > g.x0) {
        // Converts pixels back to fractions of the frame, so the text follows the rotation of its
        // widget.
        const auto at = [&](float px, float py) { return f.at(px / widthPx, py / heightPx); };
        batch.quad(vertex(at(x + g.x0, y + g.y0), g.u0, g.v0, color), vertex(at(x + g.x1, y + g.y0), g.u1, g.v0, color),
                   vertex(at(x + g.x1, y + g.y1), g.u1, g.v1, color), vertex(at(x + g.x0, y + g.y1), g.u0, g.v1, color));
      }
      x += g.advance;
      if (i + 1 < line.size()) x += font->kerning(line[i], line[i + 1]);
    }
    baseline -= lineHeight;
  }
}

// Picks the texture by the concrete type and appends the geometry; a graphic of another type draws
// nothing.
void addGraphic(gl::Device& device, Batch& batch, const Graphic& graphic, const Frame& frame, const Rect& local,
                const Color& color, const ClipRect& clip) {
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    GLuint texture = device.whiteTexture;
    if (image->sprite) texture = device.textureOf(*image->sprite, device.whiteTexture);
    batch.use(texture, clip);
    addImage(batch, *image, frame, color);
  } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
    GLuint texture = device.whiteTexture;
    if (raw->texture) {
      const gl::Target& target = device.targetOf(*raw->texture);
      // A target that nothing has been drawn into yet is replaced by the plain texture.
      if (target.drawn) texture = target.color;
    }
    batch.use(texture, clip);
    const Rect& uv = raw->uvRect;
    const auto put = [&](float s, float t) { return vertex(frame.at(s, t), uv.x + s * uv.width, uv.y + t * uv.height, color); };
    batch.quad(put(0, 0), put(1, 0), put(1, 1), put(0, 1));
  } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    addText(device, batch, *text, frame, local, color, clip);
  }
}

}  // namespace

void drawUi(gl::Device& device, World& /*world*/, int width, int height) {
  const std::vector<Canvas*> canvases = Canvas::rootCanvases();
  if (canvases.empty()) return;
  // Has to run before the rectangles are read in the loop below.
  Canvas::layoutAll();
  gl::Program* program = device.shaders.builtIn("ui", kVertex, kFragment);
  if (!program) return;

  // Created on the first call that gets this far; the vertex array remembers the layout, so flush
  // only needs to bind it.
  if (!device.uiVao) {
    glGenVertexArrays(1, &device.uiVao);
    glGenBuffers(1, &device.uiVbo);
    glBindVertexArray(device.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, device.uiVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
  }

  glViewport(0, 0, width, height);
  // Order alone decides what is on top, and a mirrored widget has reversed winding, so neither
  // depth nor face culling may reject triangles.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Straight alpha for colour; the picture's own alpha is kept opaque for screenshots.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glUseProgram(program->id);
  glUniform2f(program->viewportSize, static_cast<float>(width), static_cast<float>(height));
  // Unit 0 is the one flush binds its texture to.
  glUniform1i(program->mainTex, 0);

  Batch batch(device, device.uiVao, device.uiVbo);
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : canvases) {
    graphics.clear();
    canvas->collectGraphics(graphics);
    for (Graphic* g : graphics) {
      const RectTransform* rect = g->rectTransform();
      if (!rect) continue;
      const Color color = g->drawnColor();
      const Frame frame = frameOf(*rect);
      const Rect local = rect->rect();
      const ClipRect clip = clipFor(g->object());
      if (const Shadow* s = g->object().getComponent<Shadow>(); s && s->enabled()) {
        // Shadow distance is in the rectangle's units: 100 units across 200 pixels gives 2, so a
        // distance of 3 moves the shadow 6 pixels along the screen axes, even for a rotated
        // widget.
        const float perUnit = local.width > 0 ? glm::length(frame.across) / local.width : 1.0f;
        Frame shifted = frame;
        shifted.origin += s->effectDistance * perUnit;
        Color shade = s->effectColor;
        if (s->useGraphicAlpha) shade.w *= color.w;
        // Added before the graphic so that it lies beneath. It can show while the graphic itself
        // is fully transparent, unless it takes on the graphic's alpha.
        if (shade.w > 0) addGraphic(device, batch, *g, shifted, local, shade, clip);
      }
      if (color.w > 0) addGraphic(device, batch, *g, frame, local, color, clip);
    }
  }
  // The last run is still queued, because use() draws only on a change. It must go out before
  // blending and the scissor test are switched off.
  batch.flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine::render
