/*
 * Fires scene events and turns their content form into bindings. Reading checks class, operation
 * and constant argument at once, but the object pointers arrive later through callbacks handed to
 * the LoadContext, so a binding has no target until references resolve. Firing walks copies of the
 * two lists, because a called operation or listener may change the event itself. Cloning copies
 * the bindings and redirects their references through the CloneContext.
 */
#include "engine/scene/SceneEvent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine::detail {

// Ids rise by one per listener and are not handed out again after a removal, so an old id cannot
// hit a newer listener.
SceneEventBase::ListenerId SceneEventBase::add(std::function<void(const Value&)> fn) {
  const ListenerId id = nextId_++;
  listeners_.push_back({id, std::move(fn)});
  return id;
}

// An unknown id removes nothing. Removal during a firing takes effect from the next one, since the
// current one walks its own copy.
void SceneEventBase::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void SceneEventBase::fireBindings(const Value& dynamicArg) const {
  // A binding may destroy objects or change this very event: iterate over a copy.
  const std::vector<EventBinding> snapshot = bindings;
  for (const auto& b : snapshot) {
    Object* target = b.target.get();
    // Tested right before each call rather than up front: an earlier binding in the same firing
    // may have destroyed this target.
    if (!target || !b.op || target->destroyPending()) continue;
    b.op->call(*target, std::holds_alternative<std::monostate>(b.arg) ? dynamicArg : b.arg);
  }
}

// A listener added while this runs is first called by the next firing.
void SceneEventBase::fireListeners(const Value& v) const {
  const std::vector<Listener> snapshot = listeners_;
  for (const auto& l : snapshot) l.fn(v);
}

namespace {
Value readConstant(const DataNode& n, ArgKind kind, LoadContext& ctx) {
  switch (kind) {
    case ArgKind::None:
      ctx.fail("this operation takes no argument");
      break;
    case ArgKind::Bool:
      if (!n.isBool()) ctx.fail("the argument must be true or false");
      return n.asBool();
    case ArgKind::Int:
      if (!n.isInteger()) ctx.fail("the argument must be a whole number");
      return n.asInt();
    case ArgKind::Float:
      if (!n.isNumber()) ctx.fail("the argument must be a number");
      return n.asFloat();
    case ArgKind::String:
      if (!n.isString()) ctx.fail("the argument must be a text");
      return n.asString();
    case ArgKind::Object:
      break;  // references resolve later
  }
  return Value{};
}
}  // namespace

// Null leaves the bindings already in `out` untouched, while an empty array clears them. The
// callbacks below hold references to elements of `out`, so it must not be resized or moved before
// they have run.
void readEventBindings(const DataNode& n, std::vector<EventBinding>& out, LoadContext& ctx, ArgKind dynamicKind) {
  if (n.isNull()) return;
  if (!n.isArray()) ctx.fail("expected an array of bindings, found " + n.kindName());
  out.clear();
  out.resize(n.size());  // stable storage: resolution writes into these elements later
  for (std::size_t i = 0; i < n.size(); ++i) {
    const DataNode b = n[i];
    if (!b.isObject() || !b["op"].isString() || !b.has("target"))
      ctx.fail("binding " + std::to_string(i) + " needs \"target\" and \"op\"");
    EventBinding& binding = out[i];
    const std::string opName = b["op"].asString();
    // The class may stand beside the target or inside its reference ({"ref": "id", "component": "X"}).
    std::string componentName = b["component"].isString() ? b["component"].asString() : "";
    if (componentName.empty() && b["target"].isObject() && b["target"]["component"].isString())
      componentName = b["target"]["component"].asString();
    // No class name means an operation on the scene object itself, such as SetActive on "#panel".
    const ClassInfo* cls = componentName.empty() ? &Registry::sceneObjectClass() : Registry::find(componentName);
    if (!cls) ctx.fail("binding " + std::to_string(i) + ": unknown component class \"" + componentName + "\"");
    const OperationInfo* op = cls->operation(opName);
    if (!op) ctx.fail("binding " + std::to_string(i) + ": " + cls->name() + " has no operation \"" + opName + "\"");
    binding.op = op;
    binding.description = componentName.empty() ? opName : componentName + "." + opName;
    const DataNode arg = b["arg"];
    if (arg.valid() && !arg.isNull()) {
      if (op->arg == ArgKind::Object) {
        ctx.resolveObject(arg, [&binding](SceneObject* o) { binding.arg = Ref<Object>(o); });
      } else {
        binding.arg = readConstant(arg, op->arg, ctx);
      }
    }
    // Without a constant the operation receives the event's own argument, or its default value.
    (void)dynamicKind;
    if (componentName.empty()) {
      ctx.resolveObject(b["target"], [&binding](SceneObject* o) { binding.target = Ref<Object>(o); });
    } else {
      ctx.resolveComponent(b["target"], cls->type(), [&binding](Component* c) { binding.target = Ref<Object>(c); });
    }
  }
}

// References to objects inside the cloned tree move to their copies; the op pointer is shared.
// Run-time listeners are not part of this.
void copyEventBindings(const std::vector<EventBinding>& src, std::vector<EventBinding>& dst, const CloneContext& ctx) {
  dst = src;
  for (auto& b : dst) {
    if (Object* t = b.target.get()) b.target = Ref<Object>(ctx.remap(t));
    if (auto* r = std::get_if<Ref<Object>>(&b.arg))
      if (Object* t = r->get()) b.arg = Ref<Object>(ctx.remap(t));
  }
}

}  // namespace engine::detail
