#pragma once
// EN_Ragdoll: the first enemy's knock-down. A shot turns the body into a ragdoll, a text tells the
// player for how many seconds the enemy is down, and after the enemy's tiempo_Neutralizacion the body
// vanishes, the route puts the enemy back at a patrol point away from the player and, a second later,
// the enemy may see the player again. ORL_Ragdoll is the second enemy's twin; both are
// EN_RagdollEnemigo over their enemy's brain and sight.
//
// The component lives on the enemy root, outside the body object it hides (`kestraParent`): there its
// recovery is not stopped by the body going inactive.
#include <charconv>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/Eventos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_Vision.h"
#include "game/enemies/Ragdollchik.h"

template <class Enemigo, class Vision>
class EN_RagdollEnemigo : public Ragdollchik {
 public:
  // How long the enemy-down text shows, seconds.
  static constexpr float kDuracionTexto = 3;
  inline static const std::string kSufijo = " segundos";

  engine::Ref<Enemigo> enemigo;
  engine::Ref<Vision> vision;
  engine::Ref<engine::Text> OrmeGone;

  void Activar_Ragdoll() override {
    if (ragdollActivo) return;
    startRoutine(goneCoro());
    Enemigo* e = enemigo.get();
    if (e) e->DesactivarAgente();
    if (engine::Animator* a = animator.get()) a->setEnabled(false);
    Fisica(true);
    ragdollActivo = true;
    invoke("Desactivar_Ragdoll", e ? e->tiempo_Neutralizacion : 0.0f);
    if (Vision* v = vision.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Derribo, true);
    Eventos::Registrar(Eventos::Derribado, e ? &e->object() : &object());
  }

  // The text's number as the shortest form that reads back the same (7 shows as 7, 6.25 as 6.25).
  static std::string Numero(float valor) {
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, valor);
    return std::string(texto, r.ptr);
  }

 protected:
  virtual const std::string& Prefijo() const = 0;
  // Asks the route to put the enemy back at a patrol point away from the player.
  virtual void PedirReaparicion() = 0;

  engine::Routine goneCoro() {
    engine::Text* t = OrmeGone.get();
    if (!t) co_return;
    const Enemigo* e = enemigo.get();
    t->text = Prefijo() + Numero(e ? e->tiempo_Neutralizacion : 0.0f) + kSufijo;
    t->setEnabled(true);
    co_await engine::Wait(kDuracionTexto);
    if (engine::Text* u = OrmeGone.get()) u->setEnabled(false);
  }

  engine::Routine Desactivar() override {
    if (engine::SceneObject* k = kestraParent.get()) k->setActive(false);
    Enemigo* e = enemigo.get();
    if (e)
      if (engine::NavAgent* a = e->agente.get()) a->setEnabled(false);
    PedirReaparicion();
    if (engine::Animator* a = animator.get()) a->setEnabled(true);
    Fisica(false);
    Reposar();
    ragdollActivo = false;
    co_await engine::Wait(kEsperaRecuperacion);
    if (Vision* v = vision.get()) v->Ignorar(EN_Vision::MotivoIgnorar::Derribo, false);
    rutinaDesactivar = {};
    Eventos::Registrar(Eventos::Recuperado, e ? &e->object() : &object());
  }
};

class EN_Ragdoll : public EN_RagdollEnemigo<EN_Enemigo, EN_Vision> {
 public:
  inline static const std::string kPrefijo = "El enemigo queda fuera de combate durante ";

 protected:
  const std::string& Prefijo() const override { return kPrefijo; }
  void PedirReaparicion() override;
};
