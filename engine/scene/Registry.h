#pragma once
// The registry of component classes: their names (as scene files write them), fields and
// operations. Scene files create components by class name, set fields by name and bind scene
// events and delayed calls to operations by name.
//
// A class registers itself from its own source file:
//
//   static const engine::ComponentClass<ES_EscenaCargando> registration("ES_EscenaCargando", [](auto& c) {
//     c.field("cargarAlIniciar", &ES_EscenaCargando::cargarAlIniciar);
//     c.operation("CargarEscenaAsyncronica", &ES_EscenaCargando::CargarEscenaAsyncronica);
//   });
//
// and a subclass names its base with c.base<IT_Interactivo>() so that it inherits fields and operations.
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Data.h"

namespace engine {

class Component;
class Routine;
class SceneObject;

// The constant argument of a binding, or the argument of a call by name.
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;
enum class ArgKind { None, Bool, Int, Float, String, Object };
const char* argKindName(ArgKind kind);

// Reading fields from content. Object and component references may point forward in the file, so
// they are resolved once the whole file has been read.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Throws ContentError naming the file, object, component and field being read.
  [[noreturn]] virtual void fail(const std::string& problem) const = 0;
  // `reference` is null, {"ref": "id"} or {"ref": "id", "component": "ClassName"} (also a bare "#id").
  virtual void resolveObject(const DataNode& reference, std::function<void(SceneObject*)> assign) = 0;
  virtual void resolveComponent(const DataNode& reference, const std::type_info& type,
                                std::function<void(Component*)> assign) = 0;
};

// Copying fields into a clone: references to objects inside the cloned tree go to their copies.
class CloneContext {
 public:
  virtual ~CloneContext() = default;
  virtual Object* remap(Object* original) const = 0;
};

// FieldCodec<T> reads a T from content and copies it into a clone. Specialised below for the
// scalar, vector, enum, reference, list and asset kinds; SceneEvent.h adds scene events.
template <class T, class Enable = void>
struct FieldCodec;

// The bounds of a number field, or of each element of a vector or list field, checked whenever
// content sets it: c.field("radius", &SphereCollider::radius, Range::atLeast(0)).
struct Range {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool minExcluded = false;  // more than `min`, not equal to it

  static Range atLeast(double v) { return {v, std::numeric_limits<double>::infinity(), false}; }
  static Range above(double v) { return {v, std::numeric_limits<double>::infinity(), true}; }
  static Range between(double lo, double hi) { return {lo, hi, false}; }
  bool contains(double v) const { return (minExcluded ? v > min : v >= min) && v <= max; }
  std::string describe() const;  // "0 or more", "more than 0", "from 0 to 1"
  static std::string text(double v);
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const DataNode&, LoadContext&)> read;
  std::function<void(const Component&, Component&, const CloneContext&)> copy;
};

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  // `target` is the component (or, for object operations, the scene object).
  std::function<void(Object& target, const Value& arg)> call;
};

class ClassInfo {
 public:
  const std::string& name() const { return name_; }
  const std::type_info& type() const { return *type_; }
  const ClassInfo* base() const;
  bool derivesFrom(const ClassInfo& other) const;
  // Own first, then inherited.
  const FieldInfo* field(const std::string& name) const;
  const OperationInfo* operation(const std::string& name) const;
  std::vector<const FieldInfo*> allFields() const;  // base fields first
  bool creatable() const { return static_cast<bool>(factory_); }
  std::unique_ptr<Component> create() const;

 private:
  template <class T>
  friend class ClassBuilder;
  template <class T>
  friend class ComponentClass;
  friend class Registry;
  std::string name_;
  const std::type_info* type_ = nullptr;
  const std::type_info* baseType_ = nullptr;
  std::function<std::unique_ptr<Component>()> factory_;
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> operations_;
};

class Registry {
 public:
  static const ClassInfo* find(const std::string& name);
  static const ClassInfo* find(const std::type_info& type);
  static std::vector<const ClassInfo*> all();
  // The operations a binding with no component reaches on the scene object itself ("SetActive").
  static const ClassInfo& sceneObjectClass();
  static ClassInfo& add(std::unique_ptr<ClassInfo> info);
};

namespace detail {
template <class A>
struct ArgTraits;
template <>
struct ArgTraits<void> {
  static constexpr ArgKind kind = ArgKind::None;
};
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static bool from(const Value& v) { return std::holds_alternative<bool>(v) ? std::get<bool>(v) : false; }
};
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static int from(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    return 0;
  }
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static float from(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return 0;
  }
};
template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
  static std::string from(const Value& v) {
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
  }
};
template <class T>
requires std::is_enum_v<T>
struct ArgTraits<T> {
  static constexpr ArgKind kind = ArgKind::Int;
  static T from(const Value& v) { return static_cast<T>(ArgTraits<int>::from(v)); }
};
template <class T>
struct ArgTraits<Ref<T>> {
  static constexpr ArgKind kind = ArgKind::Object;
  static Ref<T> from(const Value& v) {
    if (auto* r = std::get_if<Ref<Object>>(&v)) return r->template as<T>();
    return {};
  }
};
template <class T>
struct ArgTraits<T*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static T* from(const Value& v) {
    if (auto* r = std::get_if<Ref<Object>>(&v)) return dynamic_cast<T*>(r->get());
    return nullptr;
  }
};
template <class A>
using Plain = std::remove_cvref_t<A>;
}  // namespace detail

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class B>
  ClassBuilder& base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.baseType_ = &typeid(B);
    return *this;
  }

  template <class M>
  ClassBuilder& field(const char* name, M T::*member) {
    return field(name, member, Range{});
  }
  template <class M>
  ClassBuilder& field(const char* name, M T::*member, Range range) {
    FieldInfo f;
    f.name = name;
    f.read = [member, range](Component& c, const DataNode& node, LoadContext& ctx) {
      M& value = static_cast<T&>(c).*member;
      FieldCodec<M>::read(node, value, ctx);
      checkRange(value, range, ctx);
    };
    f.copy = [member](const Component& src, Component& dst, const CloneContext& ctx) {
      FieldCodec<M>::copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, ctx);
    };
    info_.fields_.push_back(std::move(f));
    return *this;
  }

  // An operation returns nothing or a result that the caller drops. A member that returns a Routine
  // only builds the routine, which starts suspended: called by name it would never run. Register a
  // plain operation that starts it (`void Esperar() { startRoutine(Espera()); }`) instead.
  template <class R>
  requires(!std::is_same_v<std::remove_cvref_t<R>, Routine>) ClassBuilder& operation(const char* name, R (T::*fn)()) {
    info_.operations_.push_back({name, ArgKind::None, [fn](Object& o, const Value&) { (cast(o).*fn)(); }});
    return *this;
  }
  template <class R, class A>
  requires(!std::is_same_v<std::remove_cvref_t<R>, Routine>) ClassBuilder& operation(const char* name, R (T::*fn)(A)) {
    using P = detail::Plain<A>;
    info_.operations_.push_back({name, detail::ArgTraits<P>::kind,
                                 [fn](Object& o, const Value& v) { (cast(o).*fn)(detail::ArgTraits<P>::from(v)); }});
    return *this;
  }
  // Any callable taking (T&) or (T&, const Value&): for engine operations with their own argument rules.
  ClassBuilder& operation(const char* name, ArgKind kind, std::function<void(T&, const Value&)> fn) {
    info_.operations_.push_back({name, kind, [fn](Object& o, const Value& v) { fn(cast(o), v); }});
    return *this;
  }

 private:
  static T& cast(Object& o) { return dynamic_cast<T&>(o); }
  ClassInfo& info_;
};

// Checks the numbers a field holds against its range.
template <class M>
void checkRange(const M& value, const Range& range, LoadContext& ctx) {
  if constexpr (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) {
    if (!range.contains(static_cast<double>(value)))
      ctx.fail("must be " + range.describe() + ", found " + Range::text(static_cast<double>(value)));
  } else if constexpr (std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3> || std::is_same_v<M, Vec4>) {
    for (int i = 0; i < M::length(); ++i) checkRange(value[i], range, ctx);
  } else if constexpr (requires {
                         typename M::value_type;
                         value.size();
                       } &&
                       !std::is_same_v<M, std::string>) {
    for (const auto& element : value) checkRange(element, range, ctx);
  }
}

// Registers component class T under `name` when the program starts.
template <class T>
class ComponentClass {
 public:
  explicit ComponentClass(const char* name, std::function<void(ClassBuilder<T>&)> describe = {}) {
    auto info = std::make_unique<ClassInfo>();
    ClassBuilder<T> builder(*info);
    initialise(*info, name);
    if (describe) describe(builder);
    Registry::add(std::move(info));
  }

 private:
  static void initialise(ClassInfo& info, const char* name);
};

// Lets a field of enum type E be written in content by the enumerator's name as well as by number.
template <class E>
struct EnumNames {
  static std::vector<std::string>& names() {
    static std::vector<std::string> n;
    return n;
  }
};
template <class E>
struct RegisterEnum {
  explicit RegisterEnum(std::vector<std::string> names) { EnumNames<E>::names() = std::move(names); }
};

// ---- FieldCodec specialisations ----

namespace detail {
// A number of content as a T: refused, with the reader's place, when it is not a number or when T
// cannot hold it (a float holds nothing beyond 3.4e38; infinities and NaN are never taken).
template <class T>
T readNumber(const DataNode& n, LoadContext& ctx) {
  if constexpr (std::is_integral_v<T>) {
    if (!n.isInteger()) ctx.fail("expected a whole number, found " + n.kindName());
    int v = 0;
    try {
      v = n.asInt();
    } catch (const ContentError& e) {
      ctx.fail(e.what());
    }
    if (static_cast<long long>(v) < static_cast<long long>(std::numeric_limits<T>::min()) ||
        static_cast<unsigned long long>(static_cast<long long>(v) < 0 ? 0 : v) >
            static_cast<unsigned long long>(std::numeric_limits<T>::max()))
      ctx.fail("the number " + n.dump() + " is out of range");
    return static_cast<T>(v);
  } else {
    if (!n.isNumber()) ctx.fail("expected a number, found " + n.kindName());
    double d = 0;
    try {
      d = n.asDouble();
    } catch (const ContentError& e) {
      ctx.fail(e.what());
    }
    if (std::is_same_v<T, float> && !(std::fabs(d) <= FLT_MAX)) ctx.fail("the number " + n.dump() + " is out of range");
    return static_cast<T>(d);
  }
}
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
  static void read(const DataNode& n, T& out, LoadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!n.isBool()) ctx.fail("expected true or false, found " + n.kindName());
      out = n.asBool();
    } else {
      out = detail::readNumber<T>(n, ctx);
    }
  }
  static void copy(const T& src, T& dst, const CloneContext&) { dst = src; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void read(const DataNode& n, T& out, LoadContext& ctx) {
    const auto& names = EnumNames<T>::names();
    if (n.isInteger()) {
      // Named enumerations count from 0; others take what their underlying type holds.
      const auto v = detail::readNumber<std::underlying_type_t<T>>(n, ctx);
      if (!names.empty() && (static_cast<long long>(v) < 0 || static_cast<std::size_t>(v) >= names.size()))
        ctx.fail("the number " + n.dump() + " is out of range (0 to " + std::to_string(names.size() - 1) + ")");
      out = static_cast<T>(v);
      return;
    }
    if (n.isString()) {
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == n.asString()) {
          out = static_cast<T>(i);
          return;
        }
      ctx.fail("unknown value \"" + excerpt(n.asString()) + "\"");
    }
    ctx.fail("expected an enumeration name or number, found " + n.kindName());
  }
  static void copy(const T& src, T& dst, const CloneContext&) { dst = src; }
};

template <>
struct FieldCodec<std::string> {
  static void read(const DataNode& n, std::string& out, LoadContext& ctx) {
    if (!n.isString()) ctx.fail("expected a text, found " + n.kindName());
    out = n.asString();
  }
  static void copy(const std::string& src, std::string& dst, const CloneContext&) { dst = src; }
};

template <int N>
struct VectorCodec {
  template <class V>
  static void read(const DataNode& n, V& out, LoadContext& ctx) {
    if (!n.isArray() || n.size() != N) ctx.fail("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
      if (!n[i].isNumber()) ctx.fail("expected an array of " + std::to_string(N) + " numbers");
      out[i] = detail::readNumber<float>(n[i], ctx);
    }
  }
};
template <>
struct FieldCodec<Vec2> {
  static void read(const DataNode& n, Vec2& out, LoadContext& ctx) { VectorCodec<2>::read(n, out, ctx); }
  static void copy(const Vec2& s, Vec2& d, const CloneContext&) { d = s; }
};
template <>
struct FieldCodec<Vec3> {
  static void read(const DataNode& n, Vec3& out, LoadContext& ctx) { VectorCodec<3>::read(n, out, ctx); }
  static void copy(const Vec3& s, Vec3& d, const CloneContext&) { d = s; }
};
// Colours may be written with three channels (alpha 1) or four.
template <>
struct FieldCodec<Vec4> {
  static void read(const DataNode& n, Vec4& out, LoadContext& ctx) {
    if (n.isArray() && n.size() == 3) {
      Vec3 v;
      VectorCodec<3>::read(n, v, ctx);
      out = Vec4(v, 1.0f);
    } else {
      VectorCodec<4>::read(n, out, ctx);
    }
  }
  static void copy(const Vec4& s, Vec4& d, const CloneContext&) { d = s; }
};
// Rotations: three numbers are Euler degrees, four are x, y, z, w.
template <>
struct FieldCodec<Quat> {
  static void read(const DataNode& n, Quat& out, LoadContext& ctx);
  static void copy(const Quat& s, Quat& d, const CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void read(const DataNode& n, Ref<T>& out, LoadContext& ctx) {
    if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Object>) {
      ctx.resolveObject(n, [&out](SceneObject* o) { out = Ref<T>(o); });
    } else {
      ctx.resolveComponent(n, typeid(T), [&out](Component* c) { out = Ref<T>(dynamic_cast<T*>(c)); });
    }
  }
  static void copy(const Ref<T>& src, Ref<T>& dst, const CloneContext& ctx) {
    Object* target = const_cast<Object*>(src.rawTarget());
    dst = Ref<T>(dynamic_cast<T*>(target ? ctx.remap(target) : nullptr));
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const DataNode& n, std::vector<T>& out, LoadContext& ctx) {
    if (!n.isArray()) ctx.fail("expected an array, found " + n.kindName());
    out.clear();
    out.resize(n.size());  // resolved references point into this storage: it must not move afterwards
    for (std::size_t i = 0; i < n.size(); ++i) FieldCodec<T>::read(n[i], out[i], ctx);
  }
  static void copy(const std::vector<T>& src, std::vector<T>& dst, const CloneContext& ctx) {
    dst.clear();
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) FieldCodec<T>::copy(src[i], dst[i], ctx);
  }
};

// Plain records inside components: a struct with `static void describe(StructFields<S>&)`.
template <class S>
class StructFields {
 public:
  template <class M>
  StructFields& field(const char* name, M S::*member, Range range = {}) {
    entries_.push_back(
        {name,
         [member, range](const DataNode& n, S& s, LoadContext& ctx) {
           FieldCodec<M>::read(n, s.*member, ctx);
           checkRange(s.*member, range, ctx);
         },
         [member](const S& a, S& b, const CloneContext& ctx) { FieldCodec<M>::copy(a.*member, b.*member, ctx); }});
    return *this;
  }
  struct Entry {
    std::string name;
    std::function<void(const DataNode&, S&, LoadContext&)> read;
    std::function<void(const S&, S&, const CloneContext&)> copy;
  };
  std::vector<Entry> entries_;
};

template <class S>
concept DescribedStruct = requires(StructFields<S>& f) {
  S::describe(f);
};

template <DescribedStruct S>
struct FieldCodec<S> {
  static const StructFields<S>& fields() {
    static const StructFields<S> f = [] {
      StructFields<S> b;
      S::describe(b);
      return b;
    }();
    return f;
  }
  static void read(const DataNode& n, S& out, LoadContext& ctx) {
    if (!n.isObject()) ctx.fail("expected an object, found " + n.kindName());
    for (const auto& key : n.keys()) {
      bool found = false;
      for (const auto& e : fields().entries_)
        if (e.name == key) {
          e.read(n[key], out, ctx);
          found = true;
        }
      if (!found) ctx.fail("unknown member \"" + key + "\"");
    }
  }
  static void copy(const S& src, S& dst, const CloneContext& ctx) {
    for (const auto& e : fields().entries_) e.copy(src, dst, ctx);
  }
};

}  // namespace engine

#include "engine/scene/Component.h"

template <class T>
void engine::ComponentClass<T>::initialise(ClassInfo& info, const char* name) {
  static_assert(std::is_base_of_v<Component, T>, "only components are registered");
  info.name_ = name;
  info.type_ = &typeid(T);
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.factory_ = [] { return std::unique_ptr<Component>(new T()); };
  }
}
