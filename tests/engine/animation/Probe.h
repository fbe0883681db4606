#pragma once
// A receiver for animation events and timeline markers: records what reached it, in order.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneObject.h"

class AnimProbe : public engine::Component {
 public:
  std::vector<std::string> calls;
  engine::SceneEvent onFire;  // lets a scene file bind other components' operations

  void Hit() { calls.push_back("Hit"); }
  void HitInt(int v) { calls.push_back("HitInt " + std::to_string(v)); }
  void HitText(const std::string& s) { calls.push_back("HitText " + s); }
  void HitObject(engine::Ref<engine::SceneObject> o) { calls.push_back("HitObject " + (o ? o->name() : "none")); }
  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

inline const engine::ComponentClass<AnimProbe> animProbeClass("AnimProbe", [](auto& c) {
  c.field("onFire", &AnimProbe::onFire);
  c.operation("Hit", &AnimProbe::Hit);
  c.operation("HitInt", &AnimProbe::HitInt);
  c.operation("HitText", &AnimProbe::HitText);
  c.operation("HitObject", &AnimProbe::HitObject);
});
