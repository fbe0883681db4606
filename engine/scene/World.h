#pragma once
// The World runs the game: it owns the scene objects of the active scene and the survivors, runs the
// frame loop, the routines and delayed calls, loads scenes and holds the engine's subsystems
// (physics, navigation, animation, audio, input, UI, drawing). One World exists at a time; tests make
// their own.
//
// The frame, in order (docs/engine.md, "The frame"):
//   1 clock and input (Subsystem::beginFrame)
//   2 start() of components that have not had it
//   3 zero or more physics steps, each: fixedUpdate(), Subsystem::physicsStep, Subsystem::afterPhysicsStep
//     (triggers and contacts), routines waiting for a physics step
//   4 start() of components enabled meanwhile
//   5 update()
//   6 routines due this frame (scaled and real waits, next frame, conditions)
//   7 delayed calls due
//   8 Subsystem::animate (state machines, curves, animation events)
//   9 lateUpdate(), then Subsystem::afterLateUpdate
//  10 scene-load progress
//  11 Subsystem::draw
//  12 routines waiting for the end of the frame, Subsystem::endFrame
//  13 deferred destruction, then a pending scene swap
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Data.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void beginFrame() {}
  virtual void physicsStep(float /*fixedDeltaTime*/) {}
  virtual void afterPhysicsStep() {}
  virtual void animate(float /*deltaTime*/) {}
  virtual void afterLateUpdate() {}
  virtual void draw() {}
  virtual void endFrame() {}
  // While the active scene is replaced: the old scene's objects are gone, the new one's not yet woken.
  virtual void sceneUnloading() {}
  // After the active scene has been replaced (its objects already woken).
  virtual void sceneChanged() {}
};

// A kind of component that the World keeps a list of (World::enabledComponents): a class and every
// class derived from it. One per class, made on first use.
class ComponentKind {
 public:
  template <class T>
  static const ComponentKind& of() {
    static const ComponentKind kind([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    return kind;
  }
  bool matches(const Component& c) const { return test_(c); }

 private:
  explicit ComponentKind(bool (*test)(const Component&)) : test_(test) {}
  bool (*test_)(const Component&);
};

// Registers subsystem T: every World makes one, ordered by `order` (lower runs first in each phase).
// Suggested orders: input 10, UI events 20, physics 30, navigation 40, animation 50, audio 60, drawing 90.
class SubsystemRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Subsystem>(World&)>;
  static void add(const std::type_info& type, int order, Factory factory);
  struct Entry {
    const std::type_info* type;
    int order;
    Factory factory;
  };
  static std::vector<Entry>& entries();
};
template <class T>
struct SubsystemClass {
  explicit SubsystemClass(int order) {
    SubsystemRegistry::add(typeid(T), order, [](World& w) { return std::unique_ptr<Subsystem>(new T(w)); });
  }
};

// An object tree kept as content (content/templates/*.json), instantiated at run time.
class Template : public Asset {
 public:
  Template(DataDocument doc, DataNode root) : doc_(std::move(doc)), root_(root) {}
  const DataDocument& document() const { return doc_; }
  DataNode root() const { return root_; }

 private:
  DataDocument doc_;
  DataNode root_;
};

// A background scene load. Progress rises over frames up to 0.9; on the frame after it reaches
// 0.9 the new scene takes over and done() turns true with progress 1. A scene that cannot be
// loaded ends the load with failed() and an error logged; the current scene goes on.
class SceneLoad {
 public:
  const std::string& sceneName() const { return scene_; }
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool failed() const { return failed_; }

 private:
  friend class World;
  std::string scene_;
  std::string path_;
  float progress_ = 0;
  int step_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::vector<std::unique_ptr<SceneObject>> staged_;
};

// The scenes of the build, from content/build.json. Index 0 is the launch scene.
struct BuildList {
  std::vector<std::string> names;  // file stems
  std::vector<std::string> paths;  // relative to content/
  int indexOf(const std::string& name) const;
  static BuildList load(const std::string& contentRoot);  // throws ContentError
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();

  // ---- objects ----
  // A new, active object at the origin, at the end of the parent's children (or a new root).
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // Destroys an object (with its children) or a component at the end of the frame, or after `delay`
  // scaled seconds.
  void destroy(Object& target, float delaySeconds = 0);
  // Marks a root object to survive scene loads.
  void keepAcrossScenes(SceneObject& root);

  SceneObject& instantiate(const Template& tmpl, SceneObject* parent = nullptr);
  SceneObject& instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation,
                           SceneObject* parent = nullptr);
  // Clones a live object with its components and registered field values; references inside the
  // clone to objects inside the original point at the clone's own copies.
  SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                           SceneObject* parent = nullptr);

  // ---- look-ups (active objects and enabled-or-not components on them, unless includeInactive) ----
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) {
      if (found || (!includeInactive && !o.activeInHierarchy())) return;
      found = o.getComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject([&](SceneObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return;
      for (T* t : o.getComponents<T>()) out.push_back(t);
    });
    return out;
  }
  // Enabled components of class T (and of classes derived from it) on active objects, in scene
  // order, leaving out those being destroyed. No walk of the scene: the World keeps a list per kind,
  // up to date as components are enabled, disabled and destroyed (the first request for a kind
  // gathers it once). For the engine's subsystems: cameras, lights, renderers, canvases.
  template <class T>
  std::vector<T*> enabledComponents() {
    const std::vector<Component*>& list = enabledOfKind(ComponentKind::of<T>());
    std::vector<T*> out;
    out.reserve(list.size());
    for (Component* c : list)
      if (!c->destroyPending()) out.push_back(static_cast<T*>(c));
    return out;
  }
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
  // An active object by name, or by a path of names from a root ("Canvas/Panel/Boton").
  SceneObject* find(const std::string& nameOrPath) const;
  // Every object in scene order (depth first; the active scene's roots, then the survivors).
  void forEachObject(const std::function<void(SceneObject&)>& fn) const;
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

  // ---- the frame ----
  // Runs one frame of `realDeltaSeconds` real time (capped by Time::maximumDeltaTime()).
  void runFrame(double realDeltaSeconds);

  // ---- scenes ----
  const BuildList& buildList() const { return build_; }
  void setBuildList(BuildList list) { build_ = std::move(list); }
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const { return build_.indexOf(activeScene_); }
  // Replaces the active scene with the named one (or a path to a scene file) at once. Throws
  // ContentError when the file cannot be loaded; the current scene is then left as it was.
  // Only between frames (start-up, tools): the old scene's components go at once, so from inside a
  // frame (a callback, routine or event) use loadScene().
  void loadSceneNow(const std::string& nameOrPath);
  // Replaces the active scene at the end of this frame. A scene that cannot be loaded logs an error
  // and the current scene goes on.
  void loadScene(const std::string& name);
  void loadScene(int buildIndex);
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  // Builds the objects of a scene or template file into the active scene (used by tests and tools).
  std::vector<SceneObject*> addObjectsFromFile(const std::string& path);
  std::vector<SceneObject*> addObjectsFromText(const std::string& json, const std::string& nameForErrors);

  // ---- subsystems ----
  template <class T>
  T* subsystem() const {
    for (const auto& s : subsystems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // A hash of the scene state (object names, activity and transforms, in scene order).
  std::uint64_t stateHash() const;

  // ---- used by components and routines ----
  struct Scheduler;
  Scheduler& scheduler() { return *scheduler_; }
  // Counts structural changes (objects or components added, removed or moved); systems that mirror
  // the hierarchy compare it.
  void touchStructure() { ++structureVersion_; }
  std::uint64_t structureVersion() const { return structureVersion_; }
  // Counts changes of objects' activity in the hierarchy.
  std::uint64_t activityVersion() const { return activityVersion_; }
  // Creation and enable calls for a component whose object is active; disable calls and routine
  // stops for one that leaves the active hierarchy.
  void wakeComponent(Component& c);
  void enableComponent(Component& c);
  void disableComponent(Component& c);

 private:
  friend class SceneObject;
  friend class Transform;
  friend class SceneBuilder;
  struct TrackedKind;
  const std::vector<Component*>& enabledOfKind(const ComponentKind& kind);
  void track(Component& c);
  void untrack(Component& c);
  void countSceneOrder();
  void wakeComponents(SceneObject& o);
  void sleepComponents(SceneObject& o);
  void applyActivityChanges(const std::vector<SceneObject*>& woke, const std::vector<SceneObject*>& slept);
  void reparent(SceneObject& o, SceneObject* newParent, bool worldPositionStays);
  std::vector<std::unique_ptr<SceneObject>>& siblingsOf(const SceneObject& o);
  std::unique_ptr<SceneObject> makeDetached(std::string name);
  SceneObject& adopt(std::unique_ptr<SceneObject> o, SceneObject* parent);
  std::vector<SceneObject*> adoptAll(std::vector<std::unique_ptr<SceneObject>> trees, SceneObject* parent);
  void rebuildOrder();
  static bool runsFrameCalls(const Component& c);
  void runStarts();
  void runFixedStep();
  void runDestruction();
  void markDestroyPending(Object& target);
  void refreshDestroyPending(SceneObject& o, bool parentPending);
  void destroyNow(SceneObject& o, bool detach = true);
  void destroyNow(Component& c);
  void detachDestroyed(std::vector<SceneObject*>& parents, bool roots);
  void swapScene(std::vector<std::unique_ptr<SceneObject>> newRoots, const std::string& name);
  std::vector<std::unique_ptr<SceneObject>> buildSceneFile(const std::string& path);
  void stepAsyncLoad();
  std::string resolveScenePath(const std::string& nameOrPath, std::string& nameOut) const;
  SceneObject& cloneInto(const SceneObject& original, SceneObject* parent, const Vec3* position,
                         const Quat* rotation);

  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Component*> order_;  // every component in scene order, rebuilt when the structure changes
  std::uint64_t structureVersion_ = 1, orderVersion_ = 0, sceneIndexVersion_ = 0;
  std::vector<std::unique_ptr<TrackedKind>> tracked_;
  std::uint64_t activityVersion_ = 0;
  std::vector<Ref<Component>> startQueue_;
  struct PendingDestroy {
    Ref<Object> target;
    double at;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::unique_ptr<Scheduler> scheduler_;
  BuildList build_;
  std::string activeScene_;
  std::string pendingDirectLoad_;
  std::shared_ptr<SceneLoad> asyncLoad_;
  World* previous_ = nullptr;
};

}  // namespace engine
