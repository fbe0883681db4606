#pragma once
// EN_VisionOrl: the second enemy's sight sensor. It sees as the first enemy's does and serves the
// second enemy instead; the level set-up switches it on together with the rest of that enemy.
// EN_SensorOrl, beside it, keeps the second enemy's sound muffler switched on.
#include "engine/core/Object.h"
#include "game/enemies/EN_Vision.h"

class EN_EnemigoOrl;

class EN_VisionOrl : public EN_Vision {
 public:
  engine::Ref<EN_EnemigoOrl> enemigoOrl;

 protected:
  const engine::SceneObject* ObjetoEnemigo() const override;
  void AvisarEnemigo(const engine::Vec3& posicion) override;
};

class EN_SensorOrl : public engine::Component {
 public:
  engine::Ref<EN_EnemigoOrl> enemigo;
  void update() override;
};
