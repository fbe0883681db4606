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
