#pragma once
// IT_DoorAnim: a door, gate, hatch or cabinet moved by its animation. The door only tells its animator
// whether it is open (the integer parameter kParametroAbierta, 1 or 0, every physics step); the
// animation moves the leaf. A locked one opens with its key through its own unlock sounds; every tap
// toggle fires IneractionEvent at once and waitEvent delay2 seconds later. The first enemy opens it.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_PuertaBase.h"

namespace engine {
class Animator;
}

class IT_DoorAnim : public IT_PuertaBase {
 public:
  // The material, which picks the sounds.
  enum class TipoDeSonido { Madera, Tejido, Metal, Gates, Crankk, lever, shkafchik };
  // The animator's integer parameter: 1 open, 0 shut.
  inline static const std::string kParametroAbierta = "Abierta";

  engine::Ref<engine::Animator> animador;  // the first animator on this object or its parents
  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  engine::Ref<engine::Collider> collider;  // the leaf: the object's first collider
  engine::SceneEvent IneractionEvent;      // at the start of every tap toggle
  engine::SceneEvent OpenEvent;            // after a tap opens it
  engine::SceneEvent CloseEvent;           // after a tap shuts it
  engine::SceneEvent waitEvent;            // delay2 seconds after every tap toggle
  float delay2 = 0;

  // The key unlock (also bound to scene events): toggles, clears the lock, no event.
  void Abrir_PuertaConCerrojo();
  void CheckIfOpen();
  void BlockOpening() { bloqueada = true; }
  void Disbloq() { bloqueada = false; }
  void disblockOpening();
  // Forced open or shut, with no event.
  void Abrir_PuertaBezZamka();
  void Cerrar_PuertaBezZamka();

  void awake() override;
  void fixedUpdate() override;
  void update() override;

 protected:
  void Alternar() override { Abrir_PuertaSinCerrojo(true); }
  void AbrirConLlave() override { Abrir_PuertaConCerrojo(); }
  bool SuenaCerrada() const override { return tipoDeSonido == TipoDeSonido::Madera; }
  bool InformarEnemigo(const std::string& etiqueta) override;

 private:
  void Abrir_PuertaSinCerrojo(bool reproducirSonido);
  void SonarForzada();
  engine::Routine WaitEvent();
};
