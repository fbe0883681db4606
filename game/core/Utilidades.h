#pragma once
// Utilidades: small helpers shared by many components. Angles are in degrees.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Transform;
}  // namespace engine

class Utilidades {
 public:
  // Brings an angle the engine reports in [0, 360) into (-180, 180]: above 180 (strictly) minus 360.
  static float Angulo(float angulo);

  // An element chosen uniformly with the engine's random source; T{} (nothing) for an empty array.
  template <class T>
  static T Random(const std::vector<T>& array) {
    if (array.empty()) return T{};
    return array[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(array.size())))];
  }

  // Shuffles in place (Fisher-Yates from the end, k in [0, n - 1], so an element may stay) with the
  // shuffle's own generator.
  template <class T>
  static void Mezclar(std::vector<T>& lista) {
    engine::RandomStream& generador = GeneradorMezclar();
    std::size_t n = lista.size();
    while (n > 1) {
      const auto k = static_cast<std::size_t>(generador.range(0, static_cast<int>(n)));
      --n;
      std::swap(lista[k], lista[n]);
    }
  }

  // A vector of values drawn in [minimo, maximo] from the engine's random source; excluirEje 1, 2 or 3
  // leaves x, y or z at 0, any other value none. The draws fill the kept components from left to right.
  // `vector` does not enter the result (callers pass the zero vector).
  static engine::Vec3 VectorRandom(engine::Vec3 vector, float minimo, float maximo, int excluirEje);

  // The standing point on the navigation mesh below `vector`: a ray 5 units straight down (from 0.25
  // higher when aumentarDistanciaVertical) against the static and stairs layers, then the nearest mesh
  // point within 1.5 units of the hit, over all areas, raised by 0.1. Nothing when either misses.
  static std::optional<engine::Vec3> PosicionDePies(engine::Vec3 vector, bool aumentarDistanciaVertical);

  // Snaps a stick value: to maximo or minimo when nearer than diferenciaAbs (strictly), else to 0 when
  // |f| is below it, else f unchanged.
  static float Adaptar(float f, float diferenciaAbs, int minimo, int maximo);

  // The sum in index order.
  static float Suma(std::span<const float> valores);

  // Gives the object the world scale `escalaGlobal`, whatever its parents' scales. The parents' world
  // scale must have no zero component.
  static void AsignarEscalaGlobal(engine::Transform& transform, engine::Vec3 escalaGlobal);

  // Sets the source's clip, volume and loop flag, in that order, then starts it.
  static void Reproducir(engine::AudioSource& audioSource, std::shared_ptr<engine::AudioClip> audioClip, float volumen,
                         bool loop);

  // Shows or hides an on-screen button image together with its tap catching; nothing when the image
  // is already in that state.
  static void AsignarEstado(engine::Image& imagen, bool estado);

  // The generator of Mezclar: made once from the clock, or from the run's seed when it has one (so
  // that headless runs and tests repeat); a new run seed makes it anew.
  static engine::RandomStream& GeneradorMezclar();
};
