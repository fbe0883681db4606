/*
 * Trades the goat for an open door. A pick-up press with the goat in the holder removes the
 * carried element and runs Abrir; without the goat, a door still shut shows its hint instead.
 * abierta links the methods: it blocks a second opening and hides the door from the hand.
 */
#include "game/puzzles/PZ_2_Puerta.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_2_Cabra.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_2_Puerta> registration("PZ_2_Puerta", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("cabra", &PZ_2_Puerta::cabra);
  c.field("animator", &PZ_2_Puerta::animator);
  c.operation("Abrir", &PZ_2_Puerta::Abrir);
});

void PZ_2_Puerta::start() { pista = PZ_Textos::PuertaCabra; }

void PZ_2_Puerta::update() { VisibleParaMano = !abierta; }

void PZ_2_Puerta::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  IT_Cartera* cartera = IT_Cartera::cartera();
  if (cartera && cartera->Contiene<PZ_2_Cabra>()) {
    // The goat may sit in either slot; only the carried one is the player's to give.
    if (auto* llevado = cartera->Obtener_ElementoEnCartera<IT_Recogible>()) llevado->Suprimir();
    Abrir();
  } else if (!abierta) {
    Puzles::Pista(pista);
  }
}

void PZ_2_Puerta::Abrir() {
  // Abrir can be reached by a press and as a registered operation; this test keeps the sound, the
  // event and the solved puzzle from being repeated.
  if (abierta) return;
  if (engine::SceneObject* c = cabra.get()) c->setActive(true);
  if (engine::Animator* a = animator.get()) a->play(PZ_Textos::EstadoAbrirPuerta);
  Puzles::Sonar(&Sonidos::colocarObjeto, transform().position(), 0.3f);
  abierta = true;
  Eventos::Registrar(Eventos::PuertaPuzleAbierta, &object());
  Puzles::Resuelto(2, object());
}
