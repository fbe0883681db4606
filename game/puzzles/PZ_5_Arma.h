#pragma once
// PZ_5_Arma: the shotgun. One shot per load: a shot casts a ray from the player's view that knocks an
// enemy down and yanks the bone it hit, or breaks a chain. Trigger volumes never take the shot.
#include "engine/core/Object.h"
#include "game/interaction/IT_Recogible.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine
class EN_Ragdoll;
class ORL_Ragdoll;

class PZ_5_Arma : public IT_Recogible {
 public:
  static constexpr float kAlcance = 100;  // metres
  static constexpr float kFuerzaHueso = 3;
  static constexpr float kVolumen = 0.34f;

  bool Cargada = false;  // loaded; a shot clears it
  engine::Ref<engine::SceneObject> camaraJugador;
  engine::Ref<EN_Ragdoll> enemigoRagdoll;
  engine::Ref<ORL_Ragdoll> enemigoRagdollA;
  engine::Ref<engine::AudioSource> audioSource;

  void Interaccionar(Accion accion, bool seSolto) override;
  void Recoger(const std::string& ObjetoBrazo) override;
  void onEnable() override;

 private:
  void Disparar();
};
