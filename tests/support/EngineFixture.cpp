/*
 * Gives tests a World on a clean global state. freshRun points the engine at a new temporary
 * folder and resets its shared settings, log, journal and random seed; both fixtures call it in
 * their initialiser lists before they build the World. The stepping and loading calls then forward
 * to that World.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/StoredSettings.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Assets.h"

namespace {

// A fresh temporary profile (stored settings and data folder) with everything a run reads reset.
std::string freshRun() {
  // mkdtemp overwrites the six X characters in place, so the pattern must be a writable array.
  char pattern[] = "/tmp/encierro-test-XXXXXX";
  std::string profile = mkdtemp(pattern);
  engine::Application::setHeadless(true);
  engine::Application::useProfile(profile);
  engine::Application::clearQuit();
  engine::StoredSettings::open(engine::Application::configPath() + "/settings.json");
  engine::Random::seed(1);
  engine::log::setEcho(false);
  engine::log::clear();
  engine::Journal::clear();
  return profile;
}

void removeProfile(const std::string& profile) {
  // With an error code, remove_all reports a failed deletion without a filesystem exception, which
  // must not leave the destructors that call this.
  std::error_code ec;
  std::filesystem::remove_all(profile, ec);
}

}  // namespace

EngineTest::EngineTest() : profile_(freshRun()), world_(std::make_unique<engine::World>()) {}

EngineTest::~EngineTest() {
  // The World goes first, so its teardown still finds the profile folder.
  world_.reset();
  removeProfile(profile_);
}

SceneRun::SceneRun(const std::string& scene) : profile_(freshRun()), world_(std::make_unique<engine::World>()) {
  world_->setBuildList(engine::BuildList::load(engine::Assets::contentRoot()));
  world_->loadSceneNow(scene);
}

SceneRun::~SceneRun() {
  world_.reset();
  removeProfile(profile_);
}

void SceneRun::frames(int n) {
  for (int i = 0; i < n; ++i) world_->runFrame(1.0 / 60.0);
}

// The small tolerance absorbs rounding in the summed frame times: without it, a clock a hair below
// `t` would cost one extra frame.
void SceneRun::until(double t) {
  while (engine::Time::unscaledTime() < t - 1e-9) world_->runFrame(1.0 / 60.0);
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

std::string logWarnings() {
  std::string text;
  for (const auto& l : engine::log::lines())
    if (l.level != engine::LogLevel::Info) text += std::string(engine::log::levelName(l.level)) + ": " + l.text + "\n";
  return text;
}
