#pragma once
// CD_Teletransportar: the hatch at the end of a duct. Pressing the hand button on it shows its circle,
// which fills at `Speed` per second while anything interactive stays in view (looking away hides it
// and stops the fill, keeping the value). At half full the hatch starts sliding toward point1, once in
// its lifetime; when full it completes once: `completed` fires, the player is carried through the
// vent to `puntoFinal`, and for 2 s the hatch slides toward point2, after which it is idle again.
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
}  // namespace engine
class JG_Jugador;
class JG_Vision;
class UI_Conducto;

class CD_Teletransportar : public IT_Interactivo {
 public:
  static constexpr float kPaso1 = 0.05f;  // share of the way to point1 per frame
  static constexpr float kPaso2 = 0.2f;   // share of the way to point2 per frame
  static constexpr float kEspera = 2;     // seconds of the final push

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::SceneObject> puntoFinal;  // the exit opening
  engine::Ref<UI_Conducto> conducto;
  float SpeedCo = 0;  // handed to the duct button while filling
  bool ZeroPush = true;
  bool firstPush = false;
  bool secondPush = false;
  bool ready = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> point1;
  engine::Ref<engine::SceneObject> point2;
  engine::SceneEvent completed;  // once per fill
  engine::Ref<JG_Vision> vision;
  engine::Ref<engine::Image> circulo;
  float Speed = 0.5f;  // fill per second

  void Interaccionar(Accion accion, bool seSolto) override;
  void ActivateCircle();
  void DeActivateCircle() {}

  float Relleno() const { return relleno_; }

  void start() override;
  void onEnable() override;
  void update() override;

 private:
  void Completar();
  void MostrarCirculo(bool visible);
  engine::Routine Desarmar();
  float relleno_ = 0;
};
