#pragma once
// A fresh headless World per test: temporary profile (stored settings and data folder), seed 1,
// log echo muted, the log record and the run journal cleared, frames of 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  engine::World& world() { return *world_; }
  void step(int frames = 1, double dt = 1.0 / 60.0);
  engine::SceneObject& make(const std::string& name, engine::SceneObject* parent = nullptr);
  std::vector<engine::SceneObject*> loadText(const std::string& json);
  // The temporary profile folder of this test.
  const std::string& profile() const { return profile_; }

 private:
  std::string profile_;
  std::unique_ptr<engine::World> world_;
};

// The warnings and errors logged so far, one a line, each after its level's name.
std::string logWarnings();

// One headless run of a scene of the build list in a World of its own, as the executable makes one:
// the same fresh profile, seed, log and journal as EngineTest, frames of 1/60 s.
class SceneRun {
 public:
  explicit SceneRun(const std::string& scene);
  ~SceneRun();

  engine::World& world() { return *world_; }
  void frames(int n);
  // Frames until the unscaled clock reaches `t` seconds.
  void until(double t);
  // Frames until `done()` holds, for at most `seconds`; whether it holds.
  template <class F>
  bool until(F done, double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n && !done(); ++i) frames(1);
    return done();
  }

 private:
  std::string profile_;
  std::unique_ptr<engine::World> world_;
};
