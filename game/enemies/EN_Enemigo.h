#pragma once
// EN_Enemigo: the first enemy's brain. It runs the brain both enemies share (EN_EnemigoBase: the
// states, targets, hearing, doors and catches) and adds its own: its voices speak at every state
// change, an alert may drop a bear trap, a catch in the open needs the player in sight, and its set-up
// applies the first enemy's level table at once.
//
// The brain, its sight sensor, voices and route live on the enemy root, outside the body object that
// a knock-down hides, so that hiding the body does not stop their routines.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/enemies/EN_EnemigoBase.h"
#include "game/enemies/EN_Vision.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

class EN_Enemigo : public EN_EnemigoBase {
 public:
  EN_Enemigo();

  float _percentSpawn = 0;  // trap chance of the alert now running
  engine::Ref<EN_Vision> vision;
  engine::SceneEvent EventNormal;
  std::shared_ptr<engine::Template> capcan;
  engine::Ref<engine::SceneObject> spawnCapcan;
  engine::Vec3 spawnCapcanV{0, 0, 0};
  float spawnKapkanVar = 0;

  void Animale() { ReproducirAnimacion(AnimacionEnemigo::Atacar); }
  void spawnCapCan();
  void InicializarEnemigo();
  // The level table: trap chance, speeds and times of levels 1 to 4; events for levels 0 and 2-4.
  void SyncronizeLevels();

  void AtacarKillOther();
  engine::Routine Atacar_CorrutinaIfKilledOther();

  void start() override;

 protected:
  EN_Vision* Vista() const override { return vision.get(); }
  void EntregarJugador(JG_Jugador& j) override;
  void VozDelEvento(EventoEspecial evento) override;
  void AlEntrarEnEstado(EstadoEnemigo estado, bool sinVoz) override;

 private:
  engine::Routine spawnCapCoro();
};
