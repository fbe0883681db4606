#pragma once
// DR_Dron: the remote-controlled drone. Carried like any item (always put down, never thrown), and,
// lying on the floor, driven from its own camera: the button bar switches to the driving set, the
// player stands frozen, and each physics step moves the body with eased forward speed and turn rate.
// Inside a drone-blocking volume it is kept level. A drive that ends with the drone out of the
// player's reach (inside a volume tagged FueraDeAlcance) puts it back on the pose that drive began from.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/interaction/IT_Recogible.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine
class DR_Iman;

class DR_Dron : public IT_Recogible {
 public:
  // The button set while driving.
  static const std::vector<Accion> kAccionesManejo;

  engine::Ref<engine::SceneObject> camara;  // the drone camera object, shown while driving
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<DR_Iman> iman;
  engine::Ref<engine::SceneObject> canvasInterferencia;  // overlay shown while driving
  float velocidad = 1;                                   // top forward speed, m/s; must not be 0
  float torque = 1;                                      // top turn rate, rad/s
  float s_Velocidad = 0;                                 // 0..100: easing of the speed per physics step
  float s_Rotacion = 0;                                  // 0..100: easing of the turn

  // Being driven; only the drone itself changes it.
  bool Usando() const { return usando_; }
  // Stops driving (also called by the player's catch).
  void DejarDeManejar();

  void Interaccionar(Accion accion, bool seSolto) override;

  float VelocidadActual() const { return velocidadActual; }
  float GiroActual() const { return giroActual; }
  bool EnZonaBloqueo() const { return zonasBloqueo_ > 0; }
  std::int32_t ZonasBloqueo() const { return zonasBloqueo_; }
  bool FueraDeAlcance() const { return zonasFueraDeAlcance_ > 0; }
  std::int32_t EntradaGiro() const { return entradaGiro; }
  std::int32_t EntradaAvance() const { return entradaAvance; }

  void fixedUpdate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 protected:
  void AlEmpezar() override;
  bool usando_ = false;

 private:
  void Manejar();
  void VolverAlInicioDelManejo();

  std::int32_t zonasBloqueo_ = 0;         // drone-blocking volumes entered and not yet left
  std::int32_t zonasFueraDeAlcance_ = 0;  // out-of-reach volumes entered and not yet left
  engine::Vec3 posicionInicioManejo_{0};  // the pose the current drive began from
  engine::Quat rotacionInicioManejo_{1, 0, 0, 0};
  float velocidadActual = 0;
  float giroActual = 0;
  float volumenMotor = 0.6f;
  std::int32_t entradaGiro = 0;
  std::int32_t entradaAvance = 0;
  int restriccionesIniciales = 0;
};
