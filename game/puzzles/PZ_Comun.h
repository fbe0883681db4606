#pragma once
// PZ_Comun: the few steps every puzzle piece takes the same way: a hint in the hint box, a one-shot at
// a point on the scene's global mixer group, and reporting a solved chain to the exit door.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/Sonidos.h"

namespace engine {
class SceneObject;
}

namespace PZ_Comun {

// Shows `texto` in the HUD's hint box; nothing without a HUD.
void Pista(const std::string& texto);

// Plays one clip of the scene's sound bank at `posicion` through the sound pool, on the global mixer
// group; nothing without a bank, a pool or the clip.
void Sonar(Sonidos::Clip Sonidos::* clip, const engine::Vec3& posicion, float volumen);

// Plays one clip of the bank at `posicion` as the engine's own play-at-point one-shot (no mixer group).
void SonarEnPunto(Sonidos::Clip Sonidos::* clip, const engine::Vec3& posicion, float volumen);

// Counts one solved puzzle on the scene's exit door and records it for `objeto`.
void PuzleResuelto(const engine::SceneObject& objeto);

}  // namespace PZ_Comun
