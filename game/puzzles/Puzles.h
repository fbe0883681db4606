#pragma once
// Small services every puzzle of the later levels uses: a one-shot sound at a point on the scene's
// global mixer group, and a hint in the hint box. Both do nothing when the scene lacks the pool,
// the bank or the HUD.
#include <string>

#include "engine/core/Math.h"
#include "game/core/Sonidos.h"

namespace Puzles {

// Plays the bank's `clip` once at `posicion` (world space) at `volumen`.
void Sonar(const Sonidos::Clip Sonidos::*clip, const engine::Vec3& posicion, float volumen);
// Shows `texto` in the HUD's hint box.
void Pista(const std::string& texto);

}  // namespace Puzles
