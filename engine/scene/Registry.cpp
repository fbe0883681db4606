/*
 * Stores the registered component classes and finds them by name or by C++ type. A ClassInfo keeps
 * its base only as a type, so walks up the inheritance chain return to the Registry at each step.
 * Field and operation lookups share that walk, starting from the class itself. Range texts and the
 * reading of rotations are here too.
 */
#include "engine/scene/Registry.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
struct Tables {
  // Owns the entries; both maps point into them. Holding them by unique_ptr keeps those addresses
  // fixed when the vector grows.
  std::vector<std::unique_ptr<ClassInfo>> classes;
  std::map<std::string, ClassInfo*> byName;
  std::map<std::type_index, ClassInfo*> byType;
};
Tables& tables() {
  // Created on first call, because classes register from static objects in other source files,
  // whose construction order is not fixed.
  static Tables t;
  return t;
}
}  // namespace

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "nothing";
    case ArgKind::Bool: return "true/false";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::String: return "a text";
    case ArgKind::Object: return "a reference";
  }
  return "?";
}

// Looked up at each call, so a subclass may register before its base. An unregistered base gives
// null and ends the chain there.
const ClassInfo* ClassInfo::base() const { return baseType_ ? Registry::find(*baseType_) : nullptr; }

bool ClassInfo::derivesFrom(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base())
    if (c == &other) return true;
  return false;
}

const FieldInfo* ClassInfo::field(const std::string& n) const {
  // The nearest class wins: a subclass field hides an inherited one of the same name, though
  // allFields() lists both.
  for (const ClassInfo* c = this; c; c = c->base())
    for (const auto& f : c->fields_)
      if (f.name == n) return &f;
  return nullptr;
}

namespace {
// Operations every component class has, found after its own and its bases'.
const std::vector<OperationInfo>& componentOperations() {
  static const std::vector<OperationInfo> ops = {
      {"SetEnabled", ArgKind::Bool,
       [](Object& o, const Value& v) { dynamic_cast<Component&>(o).setEnabled(detail::ArgTraits<bool>::from(v)); }},
  };
  return ops;
}
}  // namespace

const OperationInfo* ClassInfo::operation(const std::string& n) const {
  for (const ClassInfo* c = this; c; c = c->base())
    for (const auto& o : c->operations_)
      if (o.name == n) return &o;
  // A scene object is not a Component, so the dynamic_cast in the shared operations would throw
  // std::bad_cast on it.
  if (type_ && *type_ == typeid(SceneObject)) return nullptr;
  for (const auto& o : componentOperations())
    if (o.name == n) return &o;
  return nullptr;
}

std::vector<const FieldInfo*> ClassInfo::allFields() const {
  std::vector<const ClassInfo*> chain;
  // Inserting at the front reverses the walk: for C derived from B derived from A, the chain
  // becomes A, B, C.
  for (const ClassInfo* c = this; c; c = c->base()) chain.insert(chain.begin(), c);
  std::vector<const FieldInfo*> out;
  for (const ClassInfo* c : chain)
    for (const auto& f : c->fields_) out.push_back(&f);
  return out;
}

std::unique_ptr<Component> ClassInfo::create() const {
  // Abstract classes and those without a default constructor have no factory.
  if (!factory_) return nullptr;
  auto c = factory_();
  c->info_ = this;
  return c;
}

ClassInfo& Registry::add(std::unique_ptr<ClassInfo> info) {
  Tables& t = tables();
  ClassInfo& ref = *info;
  // The later registration takes over the name, while the earlier entry stays owned, so pointers
  // to it remain valid.
  if (t.byName.count(ref.name_)) log::error("component class \"" + ref.name_ + "\" is registered twice");
  t.byName[ref.name_] = &ref;
  t.byType[std::type_index(*ref.type_)] = &ref;
  t.classes.push_back(std::move(info));
  return ref;
}

const ClassInfo* Registry::find(const std::string& name) {
  auto& m = tables().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find(const std::type_info& type) {
  auto& m = tables().byType;
  auto it = m.find(std::type_index(type));
  return it == m.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Registry::all() {
  std::vector<const ClassInfo*> out;
  for (const auto& c : tables().classes) out.push_back(c.get());
  return out;
}

const ClassInfo& Registry::sceneObjectClass() {
  // Kept outside the tables, so all() does not list it.
  static const ClassInfo info = [] {
    ClassInfo i;
    i.name_ = "SceneObject";
    i.type_ = &typeid(SceneObject);
    i.operations_.push_back({"SetActive", ArgKind::Bool, [](Object& o, const Value& v) {
                               static_cast<SceneObject&>(o).setActive(detail::ArgTraits<bool>::from(v));
                             }});
    return i;
  }();
  return info;
}

std::string Range::text(double v) {
  char out[32];
  std::snprintf(out, sizeof out, "%g", v);
  return out;
}

std::string Range::describe() const {
  if (std::isinf(max)) return minExcluded ? "more than " + text(min) : text(min) + " or more";
  if (std::isinf(min)) return text(max) + " or less";
  if (minExcluded) return "more than " + text(min) + " and at most " + text(max);
  return "from " + text(min) + " to " + text(max);
}

void FieldCodec<Quat>::read(const DataNode& n, Quat& out, LoadContext& ctx) {
  if (n.isArray() && n.size() == 3) {
    Vec3 e;
    VectorCodec<3>::read(n, e, ctx);
    out = math::euler(e);
  } else if (n.isArray() && n.size() == 4) {
    Vec4 v;
    VectorCodec<4>::read(n, v, ctx);
    // Summed in double because squares can overflow a float: 1e30 squared is 1e60, beyond about
    // 3.4e38.
    const double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z + double(v.w) * v.w);
    if (!(length > 1e-6)) ctx.fail("a quaternion [x, y, z, w] must not be all zeros");
    // Content puts w last but this constructor takes it first: [0, 0, 0, 2] has length 2 and
    // becomes w = 1, x = y = z = 0.
    out = glm::normalize(Quat(static_cast<float>(v.w / length), static_cast<float>(v.x / length),
                              static_cast<float>(v.y / length), static_cast<float>(v.z / length)));
  } else {
    ctx.fail("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
  }
}

}  // namespace engine
