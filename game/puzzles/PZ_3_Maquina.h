#pragma once
// PZ_3_Maquina: the claw machine. A coin takes the player out of his body: the machine's camera (and its
// own listener) takes over and the buttons switch to four arrows, the claw and leave. The arrows move two
// carriages; the claw goes down, closes, grabs what is under it, rises, travels back to the chute and
// opens. Leaving gives the player back his body and his buttons; the next use takes another coin.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class AudioListener;
class AudioSource;
class Camera;
class SceneObject;
}  // namespace engine
class JG_Jugador;
class PZ_3_Gancho;

class PZ_3_Maquina : public IT_Interactivo {
 public:
  static constexpr float kVolumenMoneda = 0.2f;
  static constexpr float kVolumenMotor = 0.2f;
  inline static const std::string kPista = "Una máquina de gancho. Necesito una moneda.";
  // The buttons while the machine is worked.
  inline static const std::vector<Accion> kAcciones = {Accion::MoverArriba,    Accion::MoverAbajo,
                                                       Accion::MoverIzquierda, Accion::MoverDerecha,
                                                       Accion::BajarGancho,    Accion::Salir};

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::SceneObject> controlador_H;  // moved along its parent's x by up and down
  engine::Ref<engine::SceneObject> controlador_V;  // moved along its parent's x by left and right
  engine::Ref<PZ_3_Gancho> gancho;
  engine::Ref<engine::Camera> camara;
  // The listener beside the camera: the player's goes off with him while the machine is worked.
  engine::Ref<engine::AudioListener> audioListener;
  engine::Ref<engine::AudioSource> audioSource;
  float velocidad_H = 0, velocidad_V = 0;
  float minimo_C = 0, maximo_C = 0;  // bounds of both carriages
  float minimo_G = 0, maximo_G = 0;  // bounds of the claw's height
  float eje1 = 0, eje2 = 0;          // the carriages' homes over the chute

  bool EnUso() const { return enUso; }
  bool Ocupado() const { return ocupado; }
  std::int32_t DireccionH() const { return direccionH; }
  std::int32_t DireccionV() const { return direccionV; }

  void Interaccionar(Accion accion, bool seSolto) override;
  // Ends the use: the player's body, camera and buttons back, both holder slots empty. Also called when
  // the player is caught at the machine.
  void DejarDeUsar();

  void onEnable() override;
  void start() override;
  void update() override;

 private:
  void Usar();
  void UsarGancho();
  void Sonido();
  static std::int32_t CalcularDireccion(float actual, float objetivo);
  engine::Routine C_UsarGancho();
  engine::Routine C_Sonido();

  bool enUso = false;
  bool ocupado = false;
  engine::RoutineHandle rutinaGancho;
  bool sonidoInicioReproducido = false;
  std::string pista = kPista;
  std::int32_t direccionH = 0, direccionV = 0;
};
