/*
 * Carries out the steps of the death scene, each skipping a reference that is not set. The last
 * step shows the panel and plays its sound at once, then leaves the delayed change of scene to a
 * coroutine, so the caller is not held up.
 */
#include "game/player/CamaraEscenaMorir.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadosAnimacion.h"

static const engine::ComponentClass<CamaraEscenaMorir> registration("CamaraEscenaMorir", [](auto& c) {
  c.field("animatorEnemigo", &CamaraEscenaMorir::animatorEnemigo);
  c.field("audioFuente", &CamaraEscenaMorir::audioFuente);
  c.field("canvas", &CamaraEscenaMorir::canvas);
  c.field("boom", &CamaraEscenaMorir::boom);
  c.operation("Activar_Audio", &CamaraEscenaMorir::Activar_Audio);
  c.operation("Mover_Enemigo", &CamaraEscenaMorir::Mover_Enemigo);
  c.operation("Fin_Del_Juego", &CamaraEscenaMorir::Fin_Del_Juego);
});

void CamaraEscenaMorir::Activar_Audio() {
  if (engine::AudioSource* a = audioFuente.get()) a->play();
}

void CamaraEscenaMorir::Mover_Enemigo() {
  if (engine::Animator* a = animatorEnemigo.get()) a->play(ES_EstadosAnimacion::Abrir);
}

void CamaraEscenaMorir::Fin_Del_Juego() {
  if (engine::SceneObject* panel = canvas.get()) panel->setActive(true);
  if (engine::AudioSource* a = boom.get()) a->play();
  startRoutine(FinDelJuego());
}

engine::Routine CamaraEscenaMorir::FinDelJuego() {
  co_await engine::Wait(kEsperaMenu);
  // The loader is looked up after the wait, so it is the one present at that moment. If there is
  // none, no load is requested and the end panel stays.
  if (ES_EscenaCargando* carga = world().findObjectOfType<ES_EscenaCargando>())
    carga->CargarEscenaAsyncronica(ES_Escenas::MenuFinal);
}
