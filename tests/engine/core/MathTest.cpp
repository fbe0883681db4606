#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {

// Reading a rotation's angles and writing them back (the usual "turn the heading a little") must not
// move it, also when it looks almost or exactly straight up or down.
TEST(EulerAngles, ReadBackGivesTheSameRotation) {
  struct Case {
    Vec3 degrees;
    float tolerance;
  };
  for (const Case& c : {Case{{30, 315, 10}, 1e-2f}, Case{{89.5f, 10, 80}, 1e-2f}, Case{{-89.5f, 200, 45}, 1e-2f},
                        Case{{89.9f, 120, 300}, 2e-2f}, Case{{-89.9f, 40, 170}, 2e-2f}, Case{{90, 30, 0}, 1e-2f},
                        Case{{-90, 250, 0}, 1e-2f}, Case{{90, 30, 40}, 1e-2f}}) {
    const Quat q = math::euler(c.degrees);
    const Vec3 read = math::eulerAngles(q);
    EXPECT_LT(math::angleBetween(q, math::euler(read)), c.tolerance)
        << c.degrees.x << " " << c.degrees.y << " " << c.degrees.z << " read as " << read.x << " " << read.y << " "
        << read.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(read[i], 0.0f);
      EXPECT_LT(read[i], 360.0f);
    }
  }
}

}  // namespace
