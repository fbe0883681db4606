#pragma once
// PZ_3_Gancho: the claw of the claw machine, driven by the machine. It remembers the prize in its trigger,
// holds it when told to grab, and on release lets it fall and, half a second later, puts it at the chute
// and throws it out of the machine.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

class PZ_3_Gancho : public engine::Component {
 public:
  static constexpr float kEsperaLiberar = 0.5f;
  inline static const std::string kDisparadorAbrir = "Abrir";
  inline static const std::string kDisparadorCerrar = "Cerrar";

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> posicionExpulsion;  // where a released prize is put to be thrown out
  engine::Vec3 fuerzaExpulsion{0};                     // the velocity it is thrown out with

  bool Sujetando() const { return sujetando; }
  bool ObjetoEnZona() const { return objetoEnZona; }
  engine::SceneObject* ObjetoAgarrado() const { return objetoAgarrado.get(); }

  void CerrarGancho();
  void IntentarRecoger();
  void Soltar();
  // Scheduled by Soltar.
  void Liberar();

  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void Disparar(const std::string& disparador);

  engine::Ref<engine::SceneObject> objetoAgarrado;
  bool sujetando = false;
  bool objetoEnZona = false;
};
