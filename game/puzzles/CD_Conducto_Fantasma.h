#pragma once
// CD_Conducto_Fantasma: a duct volume inside which the first enemy cannot see the player.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class EN_Enemigo;

class CD_Conducto_Fantasma : public engine::Component {
 public:
  engine::Ref<EN_Enemigo> enemigo;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void Ocultar(const engine::Collider& other, bool oculto);
};
