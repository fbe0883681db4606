#pragma once
// PZ_1_Telefono: the house phone in the hall. The mobile's call rings it; a second later the first enemy,
// unless it is chasing the player, hears it and heads for the phone, and an enemy that walks into the
// ringing phone smashes it and goes back on its patrol. A smashed phone never rings again.
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/enemies/EN_ObjetoEnemigo.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine
class EN_Enemigo;
class PZ_1_Celular;

class PZ_1_Telefono : public EN_ObjetoEnemigo {
 public:
  static constexpr float kEsperaRuido = 1;      // seconds of ringing before the enemy hears it
  static constexpr float kEsperaRotura = 0.4f;  // seconds from the contact to the smash
  static constexpr float kDuracionParticulas = 3;

  engine::Ref<engine::SceneObject> telefonoSano;
  engine::Ref<engine::SceneObject> telefonoRoto;
  engine::Ref<engine::SceneObject> particulasExplosion;
  engine::Ref<EN_Enemigo> enemigo;  // the enemy that is lured
  engine::Ref<PZ_1_Celular> celular;
  engine::Ref<engine::AudioSource> audioLlamada;
  engine::Ref<engine::AudioSource> audioDestruirTelefono;
  engine::Ref<engine::SceneObject> puntoNavMesh;  // where on the floor the enemy is sent
  engine::Ref<engine::SceneObject> scriptObservar;

  bool Sonando() const { return sonando; }

  // Starts the ringing, unless the phone is smashed or already ringing.
  void Llamar();
  void CancelarLlamada() { sonando = false; }
  // An enemy walked into the phone while it was on offer.
  void Interaccionar() override;

  void onTriggerEnter(engine::Collider& other) override;

 private:
  void Romper();
  engine::Routine C_Llamar();
  engine::Routine C_Romper();

  bool sonando = false;
  bool rompiendo_ = false;             // the smash has begun: one smash for any number of contacts
  engine::Ref<EN_Enemigo> visitante_;  // the enemy whose trigger last met the phone
};
