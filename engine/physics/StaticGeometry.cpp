/*
 * Turns the colliders of static objects into one world-space triangle list. gatherStaticTriangles
 * filters the world's objects, then picks a case by each collider's concrete type: boxes go to
 * addBox, spheres and capsules share addRounded, and a mesh is copied through the transform. All
 * cases append to the caller's two vectors without clearing them, so each takes the vertex count
 * on entry as the base for its own indices.
 */
#include "engine/physics/StaticGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr int kRings = 8;      // latitude bands of a tessellated sphere or capsule cap pair
constexpr int kSegments = 12;  // longitude segments

void addBox(const Transform& t, const BoxCollider& box, std::vector<Vec3>& v, std::vector<int>& idx) {
  const int base = static_cast<int>(v.size());
  const Vec3 h = box.size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the signs of x, y and z: i = 5 gives (+h.x, -h.y, +h.z). The
    // face table depends on this numbering.
    const Vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    v.push_back(t.transformPoint(box.center + corner));
  }
  // Faces counter-clockwise seen from outside (corner bits: x=1, y=2, z=4).
  static const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : faces) {
    // Both triangles share the diagonal from f[0] to f[2], so a box adds 8 vertices and 12
    // triangles.
    idx.insert(idx.end(), {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
  }
}

// A sphere split at its equator into two caps `halfLength` above and below the centre along `axis`.
void addRounded(const Vec3& center, const Quat& rotation, float radius, float halfLength, int axis,
                std::vector<Vec3>& v, std::vector<int>& idx) {
  const int base = static_cast<int>(v.size());
  // Rings from the bottom pole to the top pole; the equator ring is doubled for the cylinder.
  std::vector<std::pair<float, float>> rings;  // (height along axis, ring radius)
  // The angle climbs from -90 to 90 degrees in steps of 22.5. With the equator at r = 4 stored
  // twice, that makes 10 rings of 12 points, or 120 vertices. A zero halfLength puts both equator
  // rings in one place, leaving a band without area.
  for (int r = 0; r <= kRings; ++r) {
    const float a = -0.5f * 3.14159265f + 3.14159265f * r / kRings;
    const float y = std::sin(a) * radius, rr = std::cos(a) * radius;
    if (r == kRings / 2) {
      rings.push_back({y - halfLength, rr});
      rings.push_back({y + halfLength, rr});
    } else {
      rings.push_back({y + (r < kRings / 2 ? -halfLength : halfLength), rr});
    }
  }
  auto place = [&](float along, float x, float z) {
    Vec3 p = axis == 0 ? Vec3(along, x, z) : axis == 1 ? Vec3(x, along, z) : Vec3(x, z, along);
    return center + rotation * p;
  };
  for (const auto& [y, rr] : rings)
    for (int s = 0; s < kSegments; ++s) {
      const float a = 2 * 3.14159265f * s / kSegments;
      v.push_back(place(y, std::cos(a) * rr, -std::sin(a) * rr));
    }
  const int n = static_cast<int>(rings.size());
  for (int r = 0; r + 1 < n; ++r)
    for (int s = 0; s < kSegments; ++s) {
      // The modulo joins the last segment back to the first: s = 11 pairs with s = 0 of the same
      // ring.
      const int a = base + r * kSegments + s, b = base + r * kSegments + (s + 1) % kSegments;
      const int c = a + kSegments, d = b + kSegments;
      if (axis == 1) {
        idx.insert(idx.end(), {a, b, c, b, d, c});
      } else {
        // The X and Z layouts swap the handedness of the ring parametrisation.
        idx.insert(idx.end(), {a, c, b, b, c, d});
      }
    }
}

}  // namespace

void gatherStaticTriangles(const World& world, int layerMask, std::vector<Vec3>& vertices, std::vector<int>& indices) {
  world.forEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy() || !o.isStatic() || !((layerMask >> (o.layer() & 31)) & 1)) return;
    const Transform& t = o.transform();
    const Vec3 s = glm::abs(t.lossyScale());
    for (Collider* c : o.getComponents<Collider>()) {
      // A character controller is itself a Collider, so it has to be skipped by type even on a
      // static object.
      if (!c->enabled() || c->isTrigger || dynamic_cast<CharacterController*>(c)) continue;
      if (auto* box = dynamic_cast<BoxCollider*>(c)) {
        addBox(t, *box, vertices, indices);
      } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
        addRounded(t.transformPoint(sphere->center), t.rotation(), sphere->radius * std::max(s.x, std::max(s.y, s.z)),
                   0, 1, vertices, indices);
      } else if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) {
        const int axis = static_cast<int>(cap->direction);
        const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        const float r = cap->radius * across;
        // The height includes both caps. At scale 1, height 2 and radius 0.5 leave 0.5 on each
        // side of the centre; a height below twice the radius clamps to 0 and yields a sphere.
        const float half = std::max(0.0f, cap->height * s[axis] * 0.5f - r);
        addRounded(t.transformPoint(cap->center), t.rotation(), r, half, axis, vertices, indices);
      } else if (auto* mc = dynamic_cast<MeshCollider*>(c); mc && mc->mesh) {
        // Mesh indices count from the mesh's own first vertex, so they are shifted past the
        // vertices already gathered.
        const int base = static_cast<int>(vertices.size());
        for (const Vec3& p : mc->mesh->positions) vertices.push_back(t.transformPoint(p));
        for (std::uint32_t i : mc->mesh->indices) indices.push_back(base + static_cast<int>(i));
      }
    }
  });
}

}  // namespace engine
