#pragma once
// Scene events: bindings set in the scene file (target object or component, operation name, one
// optional constant argument) and listeners added at run time. Firing calls the bindings in file
// order, then the listeners in the order they were added; a binding whose target is gone is skipped.
//
// In content an event is an array of bindings:
//   "onClick": [ {"target": "#door", "component": "IT_DoorAnim", "op": "Abrir"},
//                {"target": "#panel", "op": "SetActive", "arg": false} ]
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"

namespace engine {

struct EventBinding {
  Ref<Object> target;  // the component, or the scene object for object operations
  const OperationInfo* op = nullptr;
  Value arg;                // empty: the event's own argument, if it has one
  std::string description;  // "door/IT_DoorAnim.Abrir", for messages
};

namespace detail {
class SceneEventBase {
 public:
  using ListenerId = int;
  std::vector<EventBinding> bindings;
  void removeListener(ListenerId id);
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

 protected:
  void fireBindings(const Value& dynamicArg) const;
  struct Listener {
    ListenerId id;
    std::function<void(const Value&)> fn;
  };
  ListenerId add(std::function<void(const Value&)> fn);
  void fireListeners(const Value& v) const;
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};
// Reads bindings from content; validates targets and operations once references resolve.
void readEventBindings(const DataNode& n, std::vector<EventBinding>& out, LoadContext& ctx, ArgKind dynamicKind);
void copyEventBindings(const std::vector<EventBinding>& src, std::vector<EventBinding>& dst, const CloneContext& ctx);
}  // namespace detail

class SceneEvent : public detail::SceneEventBase {
 public:
  ListenerId addListener(std::function<void()> fn) {
    return add([fn = std::move(fn)](const Value&) { fn(); });
  }
  void invoke() const {
    fireBindings(Value{});
    fireListeners(Value{});
  }
};

// An event with an argument of its own (a slider's value, an input field's text). Bindings without
// a constant argument receive it.
template <class A>
class SceneEventOf : public detail::SceneEventBase {
 public:
  ListenerId addListener(std::function<void(const A&)> fn) {
    return add([fn = std::move(fn)](const Value& v) { fn(detail::ArgTraits<A>::from(v)); });
  }
  void invoke(const A& value) const {
    const Value v{value};
    fireBindings(v);
    fireListeners(v);
  }
};

template <>
struct FieldCodec<SceneEvent> {
  static void read(const DataNode& n, SceneEvent& out, LoadContext& ctx) {
    detail::readEventBindings(n, out.bindings, ctx, ArgKind::None);
  }
  static void copy(const SceneEvent& src, SceneEvent& dst, const CloneContext& ctx) {
    detail::copyEventBindings(src.bindings, dst.bindings, ctx);
  }
};
template <class A>
struct FieldCodec<SceneEventOf<A>> {
  static void read(const DataNode& n, SceneEventOf<A>& out, LoadContext& ctx) {
    detail::readEventBindings(n, out.bindings, ctx, detail::ArgTraits<A>::kind);
  }
  static void copy(const SceneEventOf<A>& src, SceneEventOf<A>& dst, const CloneContext& ctx) {
    detail::copyEventBindings(src.bindings, dst.bindings, ctx);
  }
};

}  // namespace engine
