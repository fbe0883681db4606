#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

EngineTest::EngineTest() {
  char pattern[] = "/tmp/encierro-test-XXXXXX";
  profile_ = mkdtemp(pattern);
  engine::Application::setHeadless(true);
  engine::Application::useProfile(profile_);
  engine::Application::clearQuit();
  engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
  engine::Random::seed(1);
  engine::log::setEcho(false);
  engine::log::clear();
  engine::Journal::clear();
  world_ = std::make_unique<engine::World>();
}

EngineTest::~EngineTest() {
  world_.reset();
  std::error_code ec;
  std::filesystem::remove_all(profile_, ec);
}

void EngineTest::step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) world_->runFrame(dt);
}

engine::SceneObject& EngineTest::make(const std::string& name, engine::SceneObject* parent) {
  return world_->createObject(name, parent);
}

std::vector<engine::SceneObject*> EngineTest::loadText(const std::string& json) {
  return world_->addObjectsFromText(json, "test scene");
}
