/*
 * On a Recoger press, loads the linked gun if the player carries a PZ_5_Arma and the linked one is
 * still empty; otherwise it shows a hint. Releases do nothing beyond the base class.
 */
#include "game/puzzles/Dorvan.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_5_Arma.h"
#include "game/puzzles/PZ_5_Puerta.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<Dorvan> registration("Dorvan", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("arma", &Dorvan::arma);
  c.field("observacion", &Dorvan::observacion);
  c.field("obs", &Dorvan::obs);
});

void Dorvan::start() {
  // Texts set in the scene win; the defaults fill only empty ones.
  if (observacion.empty()) observacion = PZ_Textos::MunicionSinArma;
  if (obs.empty()) obs = PZ_Textos::ArmaCargada;
}

void Dorvan::update() { VisibleParaMano = true; }

void Dorvan::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  const IT_Cartera* cartera = IT_Cartera::cartera();
  PZ_5_Arma* a = arma.get();
  if (!a || !cartera || !cartera->Contiene<PZ_5_Arma>() || a->Cargada) {
    Puzles::Pista(observacion);
  } else {
    const engine::Vec3 aqui = transform().position();
    Puzles::Sonar(&Sonidos::escopeta_recarga, aqui, 0.3f);
    Puzles::Sonar(&Sonidos::reload_ammo, aqui, 0.3f);
    a->Cargada = true;
    Eventos::Registrar(Eventos::ArmaCargada, &object());
    bool otraCaja = false;
    // A box goes away if another one is found or no door stands. A sole box with a door standing
    // stays active and can load again once Cargada is cleared.
    for (const Dorvan* d : world().findObjectsOfType<Dorvan>())
      if (d != this) otraCaja = true;
    if (otraCaja || !PZ_5_Puerta::AlgunaEnPie()) object().setActive(false);
  }
  // Tested after the branch above, so it follows a fresh load as well as a gun that was loaded
  // before.
  if (a && a->Cargada) Puzles::Pista(obs);
}
