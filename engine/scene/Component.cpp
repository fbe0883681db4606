/*
 * Answers a component's questions about its scene by asking the object it is attached to, and
 * passes changes of the enabled flag on to the World. The plain forwarders dereference the object
 * pointer unchecked, so they need an attached component; isActiveAndEnabled() and setEnabled()
 * also work without one.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const std::string& Component::name() const { return object_->name(); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::compareTag(const std::string& t) const { return object_->compareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so a change made before waking or on an inactive object is kept
  // without notifying the World.
  if (!object_ || !object_->activeInHierarchy() || !woken_) return;
  if (enabled) {
    world().enableComponent(*this);
  } else {
    world().disableComponent(*this);
  }
}

const ClassInfo* Component::classInfo() const { return info_ ? info_ : Registry::find(typeid(*this)); }

std::string Component::className() const {
  if (const ClassInfo* info = classInfo()) return info->name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? demangled.get() : typeid(*this).name();
}

}  // namespace engine
