#pragma once
// What every puzzle of the building does the same way: a hint in the hint box, a one-shot at a point
// through the scene's pool and global group, and the count of a solved puzzle on the exit door.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "game/core/Sonidos.h"

namespace engine {
class SceneObject;
}

namespace Puzles {

// Shows `texto` in the hint box, when the scene has one.
void Pista(const std::string& texto);
// Plays the sound bank's `clip` once at `posicion` through the pool, on the scene's global group.
void Sonar(Sonidos::Clip Sonidos::*clip, const engine::Vec3& posicion, float volumen);
// Counts puzzle `numero` as solved on the exit door and records it for `quien`. Without an exit door in
// the scene the solve is recorded with a warning.
void Resuelto(std::int32_t numero, const engine::SceneObject& quien);

}  // namespace Puzles
