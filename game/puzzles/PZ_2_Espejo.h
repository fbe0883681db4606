#pragma once
// PZ_2_Espejo: the mirror that its cross throws off the wall. Each presentation of the cross plays a
// gesture, a scare clip and a shake; the third shake throws the mirror and uncovers the key behind it.
// Once any mirror has been thrown, mirrors only say so; that memory lasts for one scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/core/Sonidos.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class AudioSource;
class BoxCollider;
class RigidBody;
class SceneObject;
}  // namespace engine
class JG_Jugador;
class PZ_2_Cruz;

class PZ_2_Espejo : public IT_Interactivo {
 public:
  static constexpr std::int32_t usoLanzamiento = 2;  // the use at which the mirror is thrown
  static constexpr float kEsperaClip = 0.35f;        // seconds from the gesture to the scare clip
  static constexpr float kEsperaVibrar = 1.25f;      // seconds from the clip to the shake
  static constexpr float kDuracionVibrar = 0.75f;
  static constexpr float kPasoVibrar = 0.07f;
  static constexpr float kAmplitudVibrar = 0.007f;
  static constexpr float kEsperaCongelar = 3;  // seconds from the throw to the freeze

  // Set when any mirror is thrown; cleared when a mirror is created, so a reloaded scene starts afresh.
  inline static bool _primerEspejoTirado = false;

  bool _lanzado = false;  // this mirror has been thrown
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::RigidBody> rigidbody;
  engine::Vec3 lanzar{0};  // velocity at the throw, m/s
  engine::Vec3 rotar{0};   // angular velocity at the throw, rad/s
  engine::Ref<engine::AudioSource> audioSource;
  Sonidos::Clips scaryCorra;  // one scare clip per use
  engine::Ref<PZ_2_Cruz> cruz;
  engine::Ref<engine::SceneObject> llave;

  void Interaccionar(Accion accion, bool seSolto) override;
  void Tocar();
  void Vibrar();
  void Lanzar();
  void Desactivar_Collider();

  std::int32_t Usos() const { return usos; }
  bool Vibrando() const { return vibrando; }

  void awake() override;
  void update() override;

 private:
  engine::Routine RutinaVibrar();

  std::int32_t usos = 0;
  bool vibrando = false;
  engine::RoutineHandle rutinaVibrar;
  std::string pistaSinCruz;
  std::string pistaOtraCruz;
  std::string pistaLanzado;
};
