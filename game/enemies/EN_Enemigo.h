#pragma once
// EN_Enemigo: the first enemy's brain. So far its sight sensor (which the player's vent travel tells
// to see him again once he is out), its voices (whose chase music a revival calms), the door report
// and the catch at a hiding spot, which the doors and the hiding spots call; the brain comes later.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/EN_Voces.h"

class IT_DoorAnim;
class IT_Puerta;

class EN_Enemigo : public engine::Component {
 public:
  engine::Ref<EN_Vision> vision;
  engine::Ref<EN_Voces> voces;

  // A door the enemy walked into: the enemy stops, waits and taps it open (Interaccionar_Enemigo).
  void Informar_AbrirPuerta(IT_Puerta* puerta);
  void Informar_AbrirPuerta(IT_DoorAnim* puerta);

  // The catch at a hiding spot whose scare has run; the hiding spot starts it on this enemy.
  engine::Routine Atacar_Corrutina2();
};
