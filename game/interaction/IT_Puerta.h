#pragma once
// IT_Puerta: a hinged door, lid or cabinet door that code turns. A tap toggles it; each physics step
// eases its local angles toward the open or the closed pose over _velocidad seconds. It may be locked
// (a key of the right class, or the bolt a lever opens), blocked (a hint only), opened once for good or
// open at the start; it tells both enemies when they walk into it.
#include "engine/core/Object.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_PuertaBase.h"

class EN_EnemigoOrl;

class IT_Puerta : public IT_PuertaBase {
 public:
  // The material, which picks the sounds.
  enum class TipoDeSonido { Madera, Tejido, Metal, Boxebox, Shkafchik };

  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  float _velocidad = 3.5f;                       // seconds of one turn
  engine::Ref<EN_EnemigoOrl> enemigoOrlEscena;   // the second enemy, found at creation
  engine::Ref<engine::Collider> colliderPuerta;  // the leaf: the object's first collider
  engine::SceneEvent IneractionEvent;            // for scene wiring; the door itself never fires it
  engine::SceneEvent OpenEvent;                  // after a tap opens the door
  engine::SceneEvent CloseEvent;                 // after a tap shuts it

  // The lever's operation: toggles the door past its bolt, for good.
  void Abrir_PuertaConCerrojo();
  void CheckIfOpen();
  void BlockOpening() { bloqueada = true; }
  // Locks the door again.
  void blockDoor();
  void disblockOpening();
  // Forced open or shut, with no event.
  void Open_PuertaBezZamka();
  void Close_PuertaBezZamka();

  void awake() override;
  void fixedUpdate() override;
  void update() override;

 protected:
  void Alternar() override { Abrir_PuertaSinCerrojo(true); }
  void PuertaCerrada(bool delJugador) override;
  bool SuenaCerrada() const override { return tipoDeSonido == TipoDeSonido::Madera; }
  bool InformarEnemigo(const std::string& etiqueta) override;

 private:
  void Abrir_PuertaSinCerrojo(bool reproducirSonido);
  void SonarForzada();
};
