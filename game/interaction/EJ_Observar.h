#pragma once
// EJ_Observar: an object the player can look at close up. It flies from its place to a pose in front
// of the main camera, shows its caption and turns about one axis while the turn axis is held; on
// release it flies back to its old parent, pose and render layer. The player cannot move meanwhile.
//
// The hand action starts it (the object lights the hand button; Observar does too). While it runs
// the object is the holder's item in use and the button bar shows the leave button alone, so the
// leave button and the leave keys (routed to the item in use as Salir) end it; the return gives the
// slot and the on-foot buttons back. A catch ends it too.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}
class JG_Jugador;

class EJ_Observar : public IT_Interactivo {
 public:
  enum class EjeRotacion { X, Y, Z };

  // The command that ends the close-up.
  inline static const std::string kSalirExamen = "Salir";
  // The render layer of the examined model (an overlay camera may draw it alone).
  inline static const std::string kCapaExamen = "Examinar";
  // The input axis whose whole values turn the model.
  inline static const std::string kEjeGiro = "Horizontal";
  // Metres within which the return counts as arrived.
  static constexpr float kLlegada = 0.001f;

  EjeRotacion eje = EjeRotacion::Y;                 // the model's local turn axis
  float distancia = 0;                              // added to the z of posicionObjetivo
  std::string observacion;                          // the caption while examining
  engine::Ref<engine::SceneObject> camaraObjetivo;  // the camera it is attached to, taken at the start
  engine::Vec3 posicionObjetivo{0};                 // in the camera's space, before distancia
  engine::Vec3 rotacionObjetivo{0};                 // Euler degrees in the camera's space
  bool cambioRapido = false;              // give the layers back as soon as the return starts, else on arrival
  float velocidadPosicion = 18;           // position easing per second
  float velocidadRotacion = 100;          // rotation: easing /10 per second, the model's return /5, turning degrees/s
  bool enProceso = false;                 // a close-up is running
  bool observando = false;                // examining; false starts the return
  engine::Ref<JG_Jugador> jugadorEscena;  // found at creation

  void Interaccionar(Accion accion, bool seSolto) override;
  // Ends the close-up when `accion` is kSalirExamen.
  void AccionSecundaria(std::string accion);

  // Has its own creation step: keeps the applied button set.
  void awake() override;
  void onEnable() override;

 private:
  engine::Routine IniciarProceso();
  void Capa(engine::SceneObject* modelo, int capa, int capaHijo) const;
  void Soltar();
  bool enUso_ = false;  // holds the holder's in-use slot
};
