#pragma once
// CrackingFloors: a creaking floor board. Every time the player steps on it, a creak plays at the board
// and, half a second later, both enemies hear a creak there (the second enemy first). No cooldown.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class EN_Enemigo;
class EN_EnemigoOrl;

class CrackingFloors : public engine::Component {
 public:
  static constexpr float kVolumen = 0.175f;
  static constexpr float kEsperaAlerta = 0.5f;

  engine::Ref<EN_EnemigoOrl> enemigoOrlEscena;
  engine::Ref<EN_Enemigo> enemigoEscena;

  void AlertarAlEnemigo();

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
};
