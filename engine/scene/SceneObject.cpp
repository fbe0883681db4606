/*
 * Keeps the pose, hierarchy queries and active state of scene objects. Pose setters change local
 * values and then mark the object and its subtree dirty; world matrices are rebuilt only when a
 * query needs them, pulling in the parent's matrix first. Changes to hierarchy and activity end in
 * calls to the World, which reparents objects, is told of structural changes and applies activity
 * changes. An activity change first updates flags across the subtree, then hands over the lists of
 * objects that switched on or off.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

// ---------------------------------------------------------------- Transform

void Transform::touch() {
  owner_.markPoseChanged();
  // Parents learn that something below them moved; the walk stops at one that knows already.
  for (SceneObject* p = owner_.parent_; p && !p->descendantMoved_; p = p->parent_) p->descendantMoved_ = true;
}

void Transform::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  touch();
}
void Transform::setLocalScale(const Vec3& s) {
  localScale_ = s;
  touch();
}
Vec3 Transform::localEulerAngles() const { return math::eulerAngles(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& d) { setLocalRotation(math::euler(d)); }

// Recurses upward through dirty parents and caches each result, so a clean object implies clean
// ancestors. That holds only if every pose write goes through touch(), which dirties the whole
// subtree.
Mat4 Transform::localToWorld() const {
  if (owner_.worldDirty_) {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    owner_.worldMatrix_ = owner_.parent_ ? owner_.parent_->transform_.localToWorld() * local : local;
    owner_.worldDirty_ = false;
  }
  return owner_.worldMatrix_;
}
Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

// Composes the local rotations up the chain instead of reading them from the matrix, where scale
// is mixed in.
Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const SceneObject* p = owner_.parent_; p; p = p->parent_) q = p->transform_.localRotation_ * q;
  return q;
}

Vec3 Transform::eulerAngles() const { return math::eulerAngles(rotation()); }

// A per-axis product that ignores rotation, so it is approximate. Under a parent scaled (2,1,1), a
// child turned 90 degrees about z still reports (2,1,1), though it is its own y axis that is
// stretched.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const SceneObject* p = owner_.parent_; p; p = p->parent_) s *= p->transform_.localScale_;
  return s;
}

void Transform::setPosition(const Vec3& p) {
  if (owner_.parent_) {
    // With an unrotated parent at (10,0,0) scaled by 2, world (14,0,0) becomes local (2,0,0).
    localPosition_ = Vec3(owner_.parent_->transform_.worldToLocal() * Vec4(p, 1.0f));
  } else {
    localPosition_ = p;
  }
  touch();
}

void Transform::setRotation(const Quat& q) {
  if (owner_.parent_) {
    localRotation_ = glm::normalize(glm::inverse(owner_.parent_->transform_.rotation()) * q);
  } else {
    localRotation_ = glm::normalize(q);
  }
  touch();
}

void Transform::setEulerAngles(const Vec3& d) { setRotation(math::euler(d)); }

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  if (!owner_.parent_) {
    // A root: both are local, and one write marks the tree.
    localRotation_ = glm::normalize(q);
    localPosition_ = p;
    touch();
    return;
  }
  setRotation(q);
  setPosition(p);
}

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }
void Transform::setForward(const Vec3& f) { setRotation(math::lookRotation(f)); }

Vec3 Transform::transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1.0f)); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1.0f)); }
Vec3 Transform::transformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
Vec3 Transform::transformVector(const Vec3& v) const { return Vec3(localToWorld() * Vec4(v, 0.0f)); }

void Transform::translate(const Vec3& delta, bool worldSpace) {
  // A local delta is turned by the world rotation but not scaled, so its length is in world units.
  setPosition(position() + (worldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(const Vec3& eulerDegrees, bool worldSpace) {
  const Quat r = math::euler(eulerDegrees);
  if (worldSpace) {
    setRotation(r * rotation());
  } else {
    // Multiplying on the right turns about the object's own axes; the world branch multiplies on
    // the left to turn about world axes.
    setLocalRotation(localRotation_ * r);
  }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat r = math::angleAxis(degrees, axis);
  // Swings the offset from the pivot: point (1,0,0), position (3,0,0) and 180 degrees about y give
  // (-1,0,0). The turn below then makes the object's orientation follow.
  setPosition(point + r * (position() - point));
  setRotation(r * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(d) > 1e-6f) setRotation(math::lookRotation(d, worldUp));
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  owner_.world_.reparent(owner_, parent ? &parent->owner_ : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const { return owner_.children_.size(); }
Transform& Transform::child(std::size_t i) const { return owner_.children_.at(i)->transform_; }

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path returns this transform. There
// is no backtracking: the first live child with a matching name is followed, even if only a later
// namesake has the rest of the path.
Transform* Transform::find(const std::string& path) const {
  const SceneObject* current = &owner_;
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, '/')) {
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    for (const auto& c : current->children_)
      if (c->name_ == part && !c->destroyPending()) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return &const_cast<SceneObject*>(current)->transform_;
}

Transform& Transform::root() {
  SceneObject* o = &owner_;
  while (o->parent_) o = o->parent_;
  return o->transform_;
}

bool Transform::isChildOf(const Transform& other) const {
  for (const SceneObject* o = &owner_; o; o = o->parent_)
    if (o == &other.owner_) return true;
  return false;
}

int Transform::siblingIndex() const {
  const auto& siblings = owner_.world_.siblingsOf(owner_);
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &owner_) return static_cast<int>(i);
  return -1;
}

void Transform::setSiblingIndex(int index) {
  auto& siblings = owner_.world_.siblingsOf(owner_);
  const int from = siblingIndex();
  // Leaving here also guarantees a non-empty list, which the clamp needs for a valid range.
  if (from < 0) return;
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (index == from) return;
  auto moving = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // The index is the final place, counted after removal: moving A from 0 to 2 in A,B,C,D gives
  // B,C,A,D.
  siblings.insert(siblings.begin() + index, std::move(moving));
  owner_.world_.touchStructure();
}

void Transform::setAsLastSibling() {
  setSiblingIndex(static_cast<int>(owner_.world_.siblingsOf(owner_).size()) - 1);
}

// ---------------------------------------------------------------- SceneObject

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

// Clearing by hand fixes the order: members are destroyed in reverse declaration order, which
// would take the components before the children.
SceneObject::~SceneObject() {
  // Children and components go with their object; their handles expire with them.
  children_.clear();
  components_.clear();
}

bool SceneObject::isGone(const Component& c) { return c.object_ == nullptr; }

void SceneObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool SceneObject::survivesSceneLoads() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->survivor_;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Outside the world's hierarchy only the object's own flag is recorded; nothing is woken or put
  // to sleep.
  if (!attached_) return;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Versions rise for this object and all its descendants, not for its ancestors, which touch()
// informs through descendantMoved_.
void SceneObject::markPoseChanged() {
  worldDirty_ = true;
  ++transform_.version_;
  for (auto& c : children_) c->markPoseChanged();
}

void SceneObject::refreshActiveInHierarchy(bool parentActive) {
  std::vector<SceneObject*> woke, slept;
  collectActivityChanges(parentActive, woke, slept);
  world_.applyActivityChanges(woke, slept);
}

// Updates the flags of the whole subtree first, so that the creation and enable calls that follow
// already see every object that has just become active (and none that has just gone).
void SceneObject::collectActivityChanges(bool parentActive, std::vector<SceneObject*>& woke,
                                         std::vector<SceneObject*>& slept) {
  const bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    (now ? woke : slept).push_back(this);
  }
  // Recursing after the parent's flag is set puts parents before their children in both lists.
  for (auto& child : children_) child->collectActivityChanges(activeInHierarchy_, woke, slept);
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner must be set before waking, and also because a null owner makes isGone() hide the
  // component from lookups.
  c.object_ = this;
  if (!c.info_) c.info_ = Registry::find(typeid(c));
  components_.push_back(std::move(component));
  world_.touchStructure();
  if (activeInHierarchy_) world_.wakeComponent(c);
  return c;
}

}  // namespace engine
