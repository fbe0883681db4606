// libFuzzer target for the scene loader: any bytes, read as a scene file of the game (every engine
// and game class registered), must either build or be refused with a ContentError; never crash,
// hang, overflow the stack or allocate without bound. A scene that builds wakes and runs one frame,
// then goes again, so that values the loader let through are also met by the components.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Data.h"
#include "engine/scene/World.h"

namespace {
engine::World& world() {
  static engine::World* w = [] {
    engine::Application::setHeadless(true);
    engine::log::setEcho(false);
    return new engine::World();  // kept to the end of the process: its statics outlive every input
  }();
  return *w;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::World& w = world();
  engine::Random::seed(1);
  engine::log::clear();
  try {
    const auto roots = w.addObjectsFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz scene");
    w.runFrame(1.0 / 60.0);
    for (engine::SceneObject* root : roots) w.destroy(*root);
  } catch (const engine::ContentError&) {
  }
  w.runFrame(1.0 / 60.0);
  return 0;
}
