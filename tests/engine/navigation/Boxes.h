#pragma once
// Static geometry for navigation tests, built from axis-aligned boxes.
#include <vector>

#include "engine/core/Math.h"

struct Boxes {
  std::vector<engine::Vec3> vertices;
  std::vector<int> indices;

  Boxes& add(const engine::Vec3& lo, const engine::Vec3& hi) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) vertices.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
      for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(base + k);
    }
    return *this;
  }
  // A floor slab whose top is at `y`.
  Boxes& floor(float x0, float z0, float x1, float z1, float y = 0) { return add({x0, y - 0.2f, z0}, {x1, y, z1}); }
};

// A 20 m square floor with a wall from the west edge to x = 6 across its middle.
inline Boxes wallRoom() {
  Boxes b;
  b.floor(-10, -10, 10, 10);
  b.add({-10, 0, -0.25f}, {6, 3, 0.25f});
  return b;
}

// Two 10 m rooms joined by a 4 m wide, 10 m long corridor along z.
inline Boxes corridorRooms() {
  Boxes b;
  b.floor(-5, -15, 5, -5);
  b.floor(-2, -5, 2, 5);
  b.floor(-5, 5, 5, 15);
  return b;
}
