// libFuzzer target for the scene loader: any bytes, read as a scene file of the game (every engine
// and game class registered), must either build or be refused with a ContentError; never crash,
// hang, overflow the stack or allocate without bound. A scene that builds wakes and runs one frame,
// then goes again, so that values the loader let through are also met by the components.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Data.h"
#include "engine/scene/SceneObject.h"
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

bool finite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void finitePoses(const engine::SceneObject& o) {
  const engine::Transform& t = o.transform();
  const engine::Quat q = t.localRotation();
  if (!finite(t.localPosition()) || !finite(t.localScale()) || !std::isfinite(q.x) || !std::isfinite(q.y) ||
      !std::isfinite(q.z) || !std::isfinite(q.w))
    std::abort();
  for (const auto& child : o.children()) finitePoses(*child);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::World& w = world();
  engine::Random::seed(1);
  engine::log::clear();
  try {
    const auto roots = w.addObjectsFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz scene");
    // What the loader lets through is a pose that can be used.
    for (const engine::SceneObject* root : roots) finitePoses(*root);
    w.runFrame(1.0 / 60.0);
    for (engine::SceneObject* root : roots) w.destroy(*root);
  } catch (const engine::ContentError&) {
  }
  w.runFrame(1.0 / 60.0);
  return 0;
}
