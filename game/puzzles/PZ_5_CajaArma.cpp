/*
 * Opens the gun case for a player who carries a key. Interaccionar shows the hint without one, and
 * otherwise calls Rotar, which starts RutinaAbrir a single time; abierta is shared by all three
 * and is never cleared here.
 */
#include "game/puzzles/PZ_5_CajaArma.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_5_CajaArma> registration("PZ_5_CajaArma", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("escopeta", &PZ_5_CajaArma::escopeta);
  c.operation("Rotar", &PZ_5_CajaArma::Rotar);
});

void PZ_5_CajaArma::onEnable() { VisibleParaMano = true; }

void PZ_5_CajaArma::start() { pista = PZ_Textos::CajaArmaCerrada; }

void PZ_5_CajaArma::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  const IT_Cartera* cartera = IT_Cartera::cartera();
  if (!cartera || !cartera->Contiene<DR_Llave>())
    Puzles::Pista(pista);
  else if (!abierta)
    Rotar();
}

void PZ_5_CajaArma::Rotar() {
  // Checked here as well, because Rotar is also a registered operation and can be called without
  // going through Interaccionar or its key test.
  if (!abierta) startRoutine(RutinaAbrir());
}

engine::Routine PZ_5_CajaArma::RutinaAbrir() {
  abierta = true;
  if (engine::SceneObject* e = escopeta.get()) e->setActive(true);
  Puzles::Sonar(&Sonidos::abrir_puerta_pequeña_1, transform().position(), 0.4f);
  Eventos::Registrar(Eventos::CajaAbierta, &object());
  const engine::Quat destino = engine::math::euler(kGradosAbierta, 0, 0);
  for (float t = 0; t < 1; t += engine::Time::deltaTime() / kDuracion) {
    // Blends from the lid's current rotation, not from a fixed start, so each frame covers the
    // fraction t of the angle still left: at t = 0.5, half of it.
    transform().setLocalRotation(engine::math::nlerp(transform().localRotation(), destino, t));
    co_await engine::NextFrame();
  }
}
