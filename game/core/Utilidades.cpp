#include "game/core/Utilidades.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/ES_Tags.h"

float Utilidades::Angulo(float angulo) { return angulo > 180.0f ? angulo - 360.0f : angulo; }

engine::Vec3 Utilidades::VectorRandom(engine::Vec3 /*vector*/, float minimo, float maximo, int excluirEje) {
  const float r1 = engine::Random::range(minimo, maximo);
  const float r2 = engine::Random::range(minimo, maximo);
  switch (excluirEje) {
    case 1:
      return {0, r1, r2};
    case 2:
      return {r1, 0, r2};
    case 3:
      return {r1, r2, 0};
    default:
      return {r1, r2, engine::Random::range(minimo, maximo)};
  }
}

std::optional<engine::Vec3> Utilidades::PosicionDePies(engine::Vec3 vector, bool aumentarDistanciaVertical) {
  constexpr float kAlzado = 0.25f;     // extra start height, metres
  constexpr float kRayo = 5.0f;        // ray length, metres
  constexpr float kBusqueda = 1.5f;    // mesh search radius around the hit, metres
  constexpr float kSobreMalla = 0.1f;  // the answer sits this far above the mesh, metres
  const engine::Vec3 origen = aumentarDistanciaVertical ? vector + engine::Vec3{0, kAlzado, 0} : vector;
  const int capas = engine::Layers::mask({ES_Tags::Estatico.c_str(), ES_Tags::Escalera.c_str()});
  engine::RaycastHit suelo;
  if (!engine::Physics::raycast(origen, {0, -1, 0}, suelo, kRayo, capas)) return std::nullopt;
  engine::NavMeshHit malla;
  if (!engine::NavMesh::samplePosition(suelo.point, kBusqueda, engine::NavMesh::kAllAreas, malla)) return std::nullopt;
  return malla.position + engine::Vec3{0, kSobreMalla, 0};
}

float Utilidades::Adaptar(float f, float diferenciaAbs, int minimo, int maximo) {
  if (std::fabs(static_cast<float>(maximo) - f) < diferenciaAbs) return static_cast<float>(maximo);
  if (std::fabs(static_cast<float>(minimo) - f) < diferenciaAbs) return static_cast<float>(minimo);
  if (std::fabs(f) < diferenciaAbs) return 0.0f;
  return f;
}

float Utilidades::Suma(std::span<const float> valores) {
  float total = 0;
  for (float v : valores) total += v;
  return total;
}

void Utilidades::AsignarEscalaGlobal(engine::Transform& transform, engine::Vec3 escalaGlobal) {
  transform.setLocalScale({1, 1, 1});
  const engine::Vec3 w = transform.lossyScale();
  transform.setLocalScale({escalaGlobal.x / w.x, escalaGlobal.y / w.y, escalaGlobal.z / w.z});
}

void Utilidades::Reproducir(engine::AudioSource& audioSource, std::shared_ptr<engine::AudioClip> audioClip,
                            float volumen, bool loop) {
  audioSource.clip = std::move(audioClip);
  audioSource.volume = volumen;
  audioSource.loop = loop;
  audioSource.play();
}

void Utilidades::AsignarEstado(engine::Image& imagen, bool estado) {
  if (estado == imagen.enabled()) return;
  imagen.raycastTarget = estado;
  imagen.setEnabled(estado);
}

engine::RandomStream& Utilidades::GeneradorMezclar() {
  // Salted, so that the shuffles do not repeat the engine's own stream of the same seed.
  constexpr std::uint64_t kSal = 0x4D657A636C6172ull;
  static std::optional<engine::RandomStream> generador;
  static std::uint64_t siembra = 0;
  const std::optional<std::uint64_t> semilla = engine::Random::explicitSeed();
  // Made again at every seeding of the run's random source, so that a run (or a test) with a seed
  // always shuffles the same way, whatever ran before it.
  if (!generador || (semilla && engine::Random::seedings() != siembra)) {
    siembra = engine::Random::seedings();
    const std::uint64_t base =
        semilla ? *semilla : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    generador.emplace(base ^ kSal);
  }
  return *generador;
}
