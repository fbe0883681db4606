/*
 * Turns the carried mobile into a remote control for the house phone: the call button starts the
 * ringing and letting go of the item cancels it. Whether a call is accepted is decided by the
 * house phone, not here.
 */
#include "game/puzzles/PZ_1_Celular.h"

#include "engine/scene/Registry.h"
#include "game/player/UI_Canvas.h"
#include "game/puzzles/PZ_1_Telefono.h"

static const engine::ComponentClass<PZ_1_Celular> registration("PZ_1_Celular", [](auto& c) {
  c.template base<IT_Recogible>();
  c.field("telefono", &PZ_1_Celular::telefono);
  c.field("Llamo", &PZ_1_Celular::Llamo);
});

void PZ_1_Celular::AlEmpezar() {
  IT_Recogible::AlEmpezar();
  // The base class gets its drop behaviour through this callback, which captures this object.
  lo_Solto = [this] { CancelarLlamada(); };
  VisibleParaMano = true;
}

void PZ_1_Celular::Recoger(const std::string& ObjetoBrazo) {
  IT_Recogible::Recoger(ObjetoBrazo);
  if (UI_Canvas* barra = UI_Canvas::canvas.get()) barra->ActivarBotones({Accion::Llamar}, false);
}

void PZ_1_Celular::Interaccionar(Accion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  // Only the press calls; the release of the button is ignored.
  if (accion == Accion::Llamar && !seSolto) Llamar();
}

void PZ_1_Celular::Llamar() {
  if (PZ_1_Telefono* t = telefono.get()) t->Llamar();
}

void PZ_1_Celular::CancelarLlamada() {
  if (PZ_1_Telefono* t = telefono.get()) t->CancelarLlamada();
}
