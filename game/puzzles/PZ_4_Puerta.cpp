/*
 * Compares the three dials with codigo and runs the solved sequence on a match. A dial calls
 * ComprobarCodigo after each step; a match leads through PuzleCompletado to RutinaCompletado,
 * which locks the dials, slides the marker and then keeps the dials spinning without end.
 */
#include "game/puzzles/PZ_4_Puerta.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/puzzles/PZ_4_Marcador.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_4_Puerta> registration("PZ_4_Puerta", [](auto& c) {
  c.field("codigo", &PZ_4_Puerta::codigo);
  c.field("marcador1", &PZ_4_Puerta::marcador1);
  c.field("marcador2", &PZ_4_Puerta::marcador2);
  c.field("marcador3", &PZ_4_Puerta::marcador3);
  c.field("marcador", &PZ_4_Puerta::marcador);
  c.field("posicionFinalMarcador", &PZ_4_Puerta::posicionFinalMarcador);
  c.operation("ComprobarCodigo", &PZ_4_Puerta::ComprobarCodigo);
  c.operation("PuzleCompletado", &PZ_4_Puerta::PuzleCompletado);
});

PZ_4_Puerta::PZ_4_Puerta() : codigo(PZ_Textos::CodigoInicial) {}

void PZ_4_Puerta::ComprobarCodigo() {
  const PZ_4_Marcador* dials[3] = {marcador1.get(), marcador2.get(), marcador3.get()};
  // Guards the indexing below. With the code "BT4" the dials must show B, T and 4 in that order; a
  // missing dial never matches.
  if (codigo.size() < 3) return;
  for (int i = 0; i < 3; ++i)
    if (!dials[i] || dials[i]->ObtenerDigito() != codigo[static_cast<std::size_t>(i)]) return;
  if (!completada) PuzleCompletado();
}

void PZ_4_Puerta::PuzleCompletado() { startRoutine(RutinaCompletado()); }

engine::Routine PZ_4_Puerta::RutinaCompletado() {
  completada = true;
  Puzles::Resuelto(4, object());
  // Done before the slide, so the dials already ignore use while the marker moves.
  for (const auto* m : {&marcador1, &marcador2, &marcador3})
    if (PZ_4_Marcador* d = m->get()) d->completado = true;
  if (engine::SceneObject* m = marcador.get()) {
    const engine::Vec3 desde = m->transform().localPosition();
    for (float t = 0; t < 1; t += engine::Time::deltaTime() / kDuracionMarcador) {
      m->transform().setLocalPosition(glm::mix(desde, posicionFinalMarcador, t));
      co_await engine::NextFrame();
    }
    // The loop ends once t reaches 1 without drawing that value, so this puts the marker exactly
    // on its end point.
    m->transform().setLocalPosition(posicionFinalMarcador);
  }
  co_await engine::Wait(kEsperaGiro);
  while (true) {
    // Called every frame, but a dial that already spins returns at once. The middle dial turns
    // against the outer two.
    if (PZ_4_Marcador* d = marcador1.get()) d->GirarConstantemente(1);
    if (PZ_4_Marcador* d = marcador2.get()) d->GirarConstantemente(-1);
    if (PZ_4_Marcador* d = marcador3.get()) d->GirarConstantemente(1);
    co_await engine::NextFrame();
  }
}
