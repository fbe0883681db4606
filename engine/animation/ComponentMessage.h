#pragma once
// Calling an operation by name on whatever components of an object have it, the way animation
// events and timeline markers reach their receivers.
#include <string>

#include "engine/scene/Registry.h"

namespace engine {

class SceneObject;

// Whether an operation taking `kind` accepts `arg`. No argument always fits (the operation gets
// its type's default); ints and floats convert into each other.
bool argumentFits(ArgKind kind, const Value& arg);

// Calls `operation` with `arg` on every registered component of `target` that has it, enabled or
// not, in component order. Components whose operation takes another kind of argument are skipped with
// a warning. Returns how many were called; logs a warning naming `sender` when no component
// has the operation.
int sendToComponents(SceneObject& target, const std::string& operation, const Value& arg, const std::string& sender);

}  // namespace engine
