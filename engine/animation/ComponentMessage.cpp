/*
 * Turns an operation name and an argument into calls on an object's components. The argument's
 * kind comes from its variant index, is matched against the kind the operation declares, and only
 * a match is called. Receivers are held as weak references from a list taken before the first
 * call.
 */
#include "engine/animation/ComponentMessage.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// The case numbers are positions in the Value variant, so reordering its alternatives means
// changing them here too.
ArgKind kindOf(const Value& v) {
  switch (v.index()) {
    case 1:
      return ArgKind::Bool;
    case 2:
      return ArgKind::Int;
    case 3:
      return ArgKind::Float;
    case 4:
      return ArgKind::String;
    case 5:
      return ArgKind::Object;
    default:
      return ArgKind::None;
  }
}
}  // namespace

bool argumentFits(ArgKind kind, const Value& arg) {
  const ArgKind given = kindOf(arg);
  if (kind == ArgKind::None || given == ArgKind::None || given == kind) return true;
  const bool numeric = (kind == ArgKind::Int || kind == ArgKind::Float);
  return numeric && (given == ArgKind::Int || given == ArgKind::Float);
}

int sendToComponents(SceneObject& target, const std::string& operation, const Value& arg, const std::string& sender) {
  // An operation may add or remove components: call those present now, skipping any gone meanwhile.
  // Components whose destruction is pending still answer until the end of the frame.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target.components()) receivers.emplace_back(c.get());
  int called = 0;
  bool found = false;
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.get();
    // The reference is null once an earlier call in this loop has destroyed the component.
    if (!c || !c->classInfo()) continue;
    const OperationInfo* op = c->classInfo()->operation(operation);
    if (!op) continue;
    // Set before the argument check, so a mismatch logs only its own warning and not the "no
    // component" one as well.
    found = true;
    if (!argumentFits(op->arg, arg)) {
      log::warning(sender + ": " + c->className() + "." + operation + " takes " + argKindName(op->arg) + ", not " +
                   argKindName(kindOf(arg)) + "; not called");
      continue;
    }
    op->call(*c, arg);
    ++called;
  }
  if (!found)
    log::warning(sender + ": no component on \"" + target.path() + "\" has an operation \"" + operation + "\"");
  return called;
}

}  // namespace engine
