/*
 * Opens a door in exchange for the carried diamond. Interaccionar checks the wallet and removes
 * the item, then Abrir plays the animation and sound, records the event and reports the puzzle as
 * solved.
 */
#include "game/puzzles/PZ_1_Puerta.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_1_BotonDiamante.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_1_Puerta> registration("PZ_1_Puerta", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("animator", &PZ_1_Puerta::animator);
});

void PZ_1_Puerta::update() { VisibleParaMano = !abierta; }

void PZ_1_Puerta::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  IT_Cartera* cartera = IT_Cartera::cartera();
  if (cartera && cartera->Contiene<PZ_1_BotonDiamante>()) {
    // The wallet hands back a general interactive object, so the cast is needed to reach Suprimir.
    if (auto* diamante = dynamic_cast<IT_Recogible*>(cartera->ElementoEnCartera())) diamante->Suprimir();
    Abrir();
  } else if (!abierta) {
    Puzles::Pista(pista);
  }
}

void PZ_1_Puerta::Abrir() {
  // This guard keeps the puzzle from being reported as solved twice.
  if (abierta) return;
  if (engine::Animator* a = animator.get()) a->play(kEstadoAbrir);
  Puzles::Sonar(&Sonidos::colocarObjeto, transform().position(), kVolumen);
  abierta = true;
  // update would do this as well, but here the prompt goes at once.
  VisibleParaMano = false;
  Eventos::Registrar(Eventos::PuertaPuzleAbierta, &object());
  Puzles::Resuelto(kNumeroPuzle, object());
}
