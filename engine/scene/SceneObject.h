#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a static mark, a transform in a hierarchy,
// and components. Objects are created and destroyed through the World; destruction is deferred to
// the end of the frame. Every object belongs to the active scene or to the survivors (objects
// marked to survive scene loads), and lives in its parent's ordered list of children.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class SceneObject;
class World;

namespace detail {
// `c` as a T, or null: dynamic_cast with the answer kept per class of component, since a cast
// across the engine's shared libraries compares type names.
template <class T>
T* componentAs(Component* c);
}  // namespace detail

// Local pose relative to the parent plus world-space queries. Part of its scene object.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& object() const { return owner_; }

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(const Vec3& degrees);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setEulerAngles(const Vec3& degrees);
  void setPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  void setForward(const Vec3& f);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const;  // rotation only
  Vec3 inverseTransformDirection(const Vec3& d) const;
  Vec3 transformVector(const Vec3& v) const;  // rotation and scale

  void translate(const Vec3& delta, bool worldSpace = false);
  void rotate(const Vec3& eulerDegrees, bool worldSpace = false);
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void lookAt(const Vec3& target, const Vec3& worldUp = {0, 1, 0});

  // Hierarchy, through the owner.
  Transform* parent() const;
  void setParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform& child(std::size_t index) const;
  // A descendant by a path of names separated by '/', relative to this transform; null if none.
  Transform* find(const std::string& path) const;
  Transform& root();
  bool isChildOf(const Transform& other) const;  // true for itself too
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();

  // Counts every pose write below and at this transform; systems that mirror poses compare it.
  std::uint64_t version() const { return version_; }

 private:
  friend class SceneObject;
  friend class SceneBuilder;
  friend class World;
  void touch();
  SceneObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t version_ = 0;
};

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);
  bool isStatic() const { return static_; }
  void setStatic(bool s) { static_ = s; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  // Path of names from the root, separated by '/'.
  std::string path() const;
  World& world() const { return world_; }
  bool survivesSceneLoads() const;

  // Adds a component; on an active object it is woken and enabled at once.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& attach(std::unique_ptr<Component> component);

  // First component that is a T or derives from it; null if none.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = detail::componentAs<T>(c.get()); t && !isGone(*c)) return t;
    return nullptr;
  }
  // First component whose class is exactly T.
  template <class T>
  T* getComponentExact() const;
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = detail::componentAs<T>(c.get()); t && !isGone(*c)) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (includeInactive || o->activeInHierarchy_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Whether a transform below this object was written since the flag was last cleared, for systems
  // that lay out a subtree only when something in it moved.
  bool descendantMoved() const { return descendantMoved_; }
  void clearDescendantMoved() { descendantMoved_ = false; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class SceneBuilder;
  SceneObject(World& world, std::string name);
  static bool isGone(const Component& c);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = detail::componentAs<T>(c.get()); t && !isGone(*c)) out.push_back(t);
    for (const auto& child : children_) child->collectInChildren<T>(out, includeInactive);
  }
  void refreshActiveInHierarchy(bool parentActive);
  void collectActivityChanges(bool parentActive, std::vector<SceneObject*>& woke, std::vector<SceneObject*>& slept);
  void markPoseChanged();

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool static_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object joins the world
  bool woken_ = false;              // its components have had their creation call
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool survivor_ = false;  // for roots: marked to survive scene loads
  bool attached_ = false;  // part of the world's hierarchy (not a scene still being built)
  // Cached world matrix; a pose write marks it and every descendant dirty.
  mutable Mat4 worldMatrix_{1.0f};
  mutable bool worldDirty_ = true;
  bool descendantMoved_ = false;
};

}  // namespace engine

#include "engine/scene/Component.h"

namespace engine {

namespace detail {
template <class T>
T* componentAs(Component* c) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return c;
  } else {
    // Per class met: where its T part sits, or kNotA. Components live on the main thread.
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Seen {
      const std::type_info* type;
      std::ptrdiff_t offset;
    };
    static std::vector<Seen> seen;
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    char* base = reinterpret_cast<char*>(c);
    for (const Seen& s : seen)
      if (s.type == type) return s.offset == kNotA ? nullptr : reinterpret_cast<T*>(base + s.offset);
    T* t = dynamic_cast<T*>(c);
    seen.push_back({type, t ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(t)) - base : kNotA});
    return t;
  }
}
}  // namespace detail

template <class T>
T* SceneObject::getComponentExact() const {
  for (const auto& c : components_) {
    const Component& component = *c;
    if (typeid(component) == typeid(T) && !isGone(component)) return static_cast<T*>(c.get());
  }
  return nullptr;
}
}  // namespace engine
