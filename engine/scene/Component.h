#pragma once
// Component: a behaviour attached to a scene object. The callback order is written down once, in
// docs/engine.md ("Lifecycle"), and tested by a recorder component in tests/engine/scene.
//
//   awake       when the object is first active in the hierarchy (even if the component is disabled)
//   onEnable    after awake, and whenever component and object become enabled and active again
//   start       once, before the component's first frame and first physics step, only while enabled
//   fixedUpdate each physics step;  update each frame;  lateUpdate after all frame updates
//   onDisable   when the component is disabled or its object leaves the active hierarchy
//   onDestroy   when it is destroyed (only if it was woken)
//   triggers and contacts after each physics step; onTap when its object's collider or widget is tapped
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class ClassInfo;
class Collider;
struct Collision;
struct ControllerHit;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;  // the object's name
  const std::string& tag() const;
  bool compareTag(const std::string& tag) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // The registered class of this component, or null for classes that are not registered.
  const ClassInfo* classInfo() const;
  // The registered class name, or the C++ type name when it is not registered.
  std::string className() const;

  // Timed routines. A routine starts at once and runs up to its first wait. It stops when stopped
  // by handle, when stopAllRoutines() is called, and when the object leaves the active hierarchy
  // or is destroyed; disabling the component does not stop it. On an inactive object nothing starts.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Delayed calls of one of this component's registered operations, by name, in scaled seconds.
  // They survive stopAllRoutines() and end when the component is destroyed.
  void invoke(const std::string& operation, float delaySeconds);
  void invokeRepeating(const std::string& operation, float delaySeconds, float repeatSeconds);
  void cancelInvoke();
  void cancelInvoke(const std::string& operation);
  bool isInvoking() const;
  bool isInvoking(const std::string& operation) const;

  // Lifecycle callbacks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Physics callbacks, delivered after the world step (the physics module defines the types).
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
  virtual void onControllerColliderHit(const ControllerHit& /*hit*/) {}
  // A tap or click that lands on this object's collider or widget.
  virtual void onTap() {}
  // Frustum tests of the object's renderers (computed headless too).
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}

 // The World's lists of enabled components of a kind (World::enabledComponents) hold this many
  // kinds at most.
  static constexpr int kTrackedKinds = 8;

 private:
  friend class SceneObject;
  friend class World;
  friend class ClassInfo;
  friend class SceneBuilder;
  SceneObject* object_ = nullptr;
  const ClassInfo* info_ = nullptr;
  bool enabled_ = true;
  bool woken_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool invoked_ = false;  // it has asked for a delayed call at some time
  std::uint64_t sceneIndex_ = 0;  // place in scene order, as of the World's last count
  std::int32_t trackedAt_[kTrackedKinds] = {-1, -1, -1, -1, -1, -1, -1, -1};  // index in each kind's list
  std::vector<RoutineState*> routines_;  // its routines that have not ended
};

}  // namespace engine
