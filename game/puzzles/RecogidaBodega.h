#pragma once
// What every collectible of the cellar does when it is taken: its clip at its place on the scene's
// global mixer group, one count on the level's SceneCellarManager, and the journal entry with both
// counts. A missing manager is reported once per object and counts nothing.
#include <string>

#include "engine/core/Math.h"
#include "game/core/Sonidos.h"

namespace engine {
class SceneObject;
}
class SceneCellarManager;

namespace RecogidaBodega {

enum class Cuenta { Libros, Piezas };

inline constexpr float kVolumen = 0.3f;

// Plays `clip` of the scene's bank at `en`; nothing when there is no bank, pool or clip.
void Sonar(Sonidos::Clip Sonidos::*clip, const engine::Vec3& en);

// Raises `cuenta` on `manager` by one and records it. Without a manager, warns once (`avisado`).
void Contar(SceneCellarManager* manager, Cuenta cuenta, const engine::SceneObject& objeto, bool& avisado);

// Warns once (`avisado`) that `objeto`'s `campo` is empty.
void AvisarVacio(const engine::SceneObject& objeto, const std::string& clase, const std::string& campo, bool& avisado);

}  // namespace RecogidaBodega
