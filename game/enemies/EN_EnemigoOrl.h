#pragma once
// EN_EnemigoOrl: the second enemy's brain. So far the class (the level set-up switches it on when the
// level and the stored switch call for the second enemy), its catch flag, which throws the player
// out of a hiding spot, and the door report of the code-turned doors.
#include "engine/scene/Component.h"

class IT_Puerta;

class EN_EnemigoOrl : public engine::Component {
 public:
  bool _atacando = false;  // a catch is running

  // A code-turned door the enemy walked into.
  void Informar_AbrirPuerta(IT_Puerta* puerta);
};
