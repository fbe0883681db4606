#include "engine/scene/Mesh.h"

#include <cmath>
#include <functional>

#include "engine/scene/Data.h"

namespace engine {

// Set by the drawing module's glTF reader when it is linked in; this file stays free of the
// reader's library so that the scene module builds on its own.
namespace detail {
std::function<std::shared_ptr<Mesh>(const std::string& key, const std::string& path)>& meshFileReader() {
  static std::function<std::shared_ptr<Mesh>(const std::string&, const std::string&)> reader;
  return reader;
}
}  // namespace detail

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Builds meshes whose triangles are listed counter-clockwise as seen from outside. In this
// left-handed world (x right, y up, z forward) that means cross(b - a, c - a) points into the
// surface, opposite the outward normal; addTriangle() checks nothing, the shapes below keep it.
class Builder {
 public:
  explicit Builder(Mesh& mesh) : mesh_(mesh) {}

  std::uint32_t vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
  }
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // A quad a-b-c-d listed counter-clockwise seen from outside.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }

  // A flat rectangle centred on `centre`, spanned by `right` and `up` (half sizes) as seen from
  // outside, facing `normal`. Split into `columns` x `rows` cells.
  void panel(const Vec3& centre, const Vec3& right, const Vec3& up, const Vec3& normal, int columns = 1, int rows = 1) {
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int j = 0; j <= rows; ++j)
      for (int i = 0; i <= columns; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(columns);
        const float v = static_cast<float>(j) / static_cast<float>(rows);
        vertex(centre + right * (2 * u - 1) + up * (2 * v - 1), normal, {u, v});
      }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
        quad(a, a + 1, a + 1 + stride, a + stride);
      }
  }

  // A surface of revolution around +Y: `profile(t)` gives (radius, height) and the outward normal's
  // (radial, vertical) parts for t from 0 (bottom) to 1 (top), sampled at `rings` + 1 heights.
  void lathe(int segments, int rings, const std::function<void(float t, Vec2& rh, Vec2& normal)>& profile, float v0 = 0,
             float v1 = 1) {
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int j = 0; j <= rings; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(rings);
      Vec2 rh, n;
      profile(t, rh, n);
      for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        // Seen from above, the seam is at +Z and u grows toward +X (a positive heading).
        const float a = u * 2 * kPi;
        const Vec3 radial{std::sin(a), 0, std::cos(a)};
        vertex(radial * rh.x + Vec3{0, rh.y, 0}, glm::normalize(radial * n.x + Vec3{0, n.y, 0}),
               {u, v0 + (v1 - v0) * t});
      }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int j = 0; j < rings; ++j)
      for (int i = 0; i < segments; ++i) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
        // Seen from outside, +u runs to the left (the heading grows clockwise from above).
        quad(a, a + stride, a + stride + 1, a + 1);
      }
  }

  // A flat disc at height y facing up (+1) or down (-1).
  void disc(float y, float radius, float facing, int segments) {
    const Vec3 n{0, facing, 0};
    const std::uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int i = 0; i <= segments; ++i) {
      const float a = static_cast<float>(i) / static_cast<float>(segments) * 2 * kPi;
      vertex({std::sin(a) * radius, y, std::cos(a) * radius}, n,
             {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int i = 0; i < segments; ++i) {
      const std::uint32_t a = first + static_cast<std::uint32_t>(i);
      if (facing > 0)
        triangle(centre, a + 1, a);
      else
        triangle(centre, a, a + 1);
    }
  }

 private:
  Mesh& mesh_;
};

constexpr int kSegments = 24;  // around the axis of round primitives
constexpr int kRings = 16;     // pole to pole on a sphere

void makeBox(Builder& b) {
  const float h = 0.5f;
  // Each face: centre, right and up as seen from outside it.
  b.panel({0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});   // front (facing -Z)
  b.panel({0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});    // back
  b.panel({h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});     // right
  b.panel({-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});  // left
  b.panel({0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});     // top
  b.panel({0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});  // bottom
}

void makeSphere(Builder& b) {
  b.lathe(kSegments, kRings, [](float t, Vec2& rh, Vec2& n) {
    const float polar = (t - 0.5f) * kPi;  // -90 degrees at the bottom
    n = {std::cos(polar), std::sin(polar)};
    rh = n * 0.5f;
  });
}

void makeCapsule(Builder& b) {
  const float r = 0.5f;
  const int cap = kRings / 2;
  // Bottom hemisphere, side, top hemisphere; v runs over the whole height of 2.
  b.lathe(
      kSegments, cap,
      [r](float t, Vec2& rh, Vec2& n) {
        const float polar = (t - 1) * kPi / 2;
        n = {std::cos(polar), std::sin(polar)};
        rh = {r * n.x, -0.5f + r * n.y};
      },
      0.0f, 0.25f);
  b.lathe(
      kSegments, 1,
      [r](float t, Vec2& rh, Vec2& n) {
        n = {1, 0};
        rh = {r, -0.5f + t};
      },
      0.25f, 0.75f);
  b.lathe(
      kSegments, cap,
      [r](float t, Vec2& rh, Vec2& n) {
        const float polar = t * kPi / 2;
        n = {std::cos(polar), std::sin(polar)};
        rh = {r * n.x, 0.5f + r * n.y};
      },
      0.75f, 1.0f);
}

void makeCylinder(Builder& b) {
  b.lathe(kSegments, 1, [](float t, Vec2& rh, Vec2& n) {
    n = {1, 0};
    rh = {0.5f, -1 + 2 * t};
  });
  b.disc(1, 0.5f, 1, kSegments);
  b.disc(-1, 0.5f, -1, kSegments);
}

void makePlane(Builder& b) {
  // Seen from above (+Y): right is +X and up is +Z.
  b.panel({0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0}, 10, 10);
}

void makeQuad(Builder& b) { b.panel({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1}); }

}  // namespace

void Mesh::recalculateBounds() {
  if (positions.empty()) {
    boundsMin = boundsMax = Vec3{0};
    return;
  }
  boundsMin = boundsMax = positions.front();
  for (const Vec3& p : positions) {
    boundsMin = glm::min(boundsMin, p);
    boundsMax = glm::max(boundsMax, p);
  }
}

std::shared_ptr<Mesh> Mesh::load(const std::string& key) {
  static const std::string kPrefix = "primitive:";
  if (key.rfind(kPrefix, 0) == 0) {
    const std::string kind = key.substr(kPrefix.size());
    static const std::pair<const char*, void (*)(Builder&)> kShapes[] = {
        {"box", makeBox},           {"sphere", makeSphere}, {"capsule", makeCapsule},
        {"cylinder", makeCylinder}, {"plane", makePlane},   {"quad", makeQuad},
    };
    for (const auto& [name, make] : kShapes) {
      if (kind != name) continue;
      auto mesh = std::make_shared<Mesh>();
      Builder builder(*mesh);
      make(builder);
      mesh->recalculateBounds();
      return mesh;
    }
    throw ContentError("\"" + key + "\": unknown primitive (box, sphere, capsule, cylinder, plane or quad)");
  }
  auto& reader = detail::meshFileReader();
  if (!reader) throw ContentError("\"" + key + "\": mesh files need the drawing module, which is not linked");
  return reader(key, Assets::path(key));
}

namespace {
const bool kRegistered = [] {
  Assets::registerLoader<Mesh>([](const std::string& key) { return Mesh::load(key); });
  return true;
}();
}  // namespace

}  // namespace engine
