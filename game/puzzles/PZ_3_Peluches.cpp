/*
 * Prepares the toy puzzle in two steps: awake collects one renderer per toy, then start draws the
 * right toy, shuffles the colours and hands both results to the door. Toys, renderers and shuffled
 * colours are matched by index, so their order must not change in between.
 */
#include "game/puzzles/PZ_3_Peluches.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Utilidades.h"
#include "game/puzzles/PZ_3_Peluche.h"
#include "game/puzzles/PZ_3_Puerta.h"

static const engine::ComponentClass<PZ_3_Peluches> registration("PZ_3_Peluches", [](auto& c) {
  c.field("puerta", &PZ_3_Peluches::puerta);
  c.field("peluches", &PZ_3_Peluches::peluches);
  c.field("materiales", &PZ_3_Peluches::materiales);
});

void PZ_3_Peluches::awake() {
  renderizadores.clear();
  for (const auto& p : peluches) {
    engine::MeshRenderer* r = nullptr;
    if (const PZ_3_Peluche* peluche = p.get(); peluche && peluche->transform().childCount() > 0)
      r = peluche->transform().child(0).object().getComponent<engine::MeshRenderer>();
    // Added even when null, so that renderer i still belongs to toy i.
    renderizadores.emplace_back(r);
  }
}

void PZ_3_Peluches::start() {
  if (peluches.empty()) {
    engine::log::error("PZ_3_Peluches: " + object().name() + " has no toys; no toy can be the right one");
    return;
  }
  if (materiales.size() < peluches.size() || materiales.size() < 3) {
    engine::log::error("PZ_3_Peluches: " + object().name() + " has " + std::to_string(materiales.size()) +
                       " colours for " + std::to_string(peluches.size()) +
                       " toys (it needs one per toy and at least three); toys past the colours keep theirs");
  }
  // The upper bound must be left out for the index to be valid: four toys give 0 to 3.
  indiceSeleccionado = engine::Random::range(0, static_cast<int>(peluches.size()));
  if (PZ_3_Peluche* p = peluches[static_cast<std::size_t>(indiceSeleccionado)].get()) p->Seleccionado(true);
  // Only a copy is shuffled. The door takes its solved colour from a fixed index in materiales,
  // which must therefore keep its order.
  materialesMezclados = materiales;
  Utilidades::Mezclar(materialesMezclados);
  if (PZ_3_Puerta* d = puerta.get()) {
    d->pelucheSeleccionado = indiceSeleccionado;
    d->materialesDesordenados = materialesMezclados;
  }
  // Stops at the shorter list: with two colours and three toys, the third toy keeps its own
  // material.
  for (std::size_t i = 0; i < renderizadores.size() && i < materialesMezclados.size(); ++i)
    if (engine::MeshRenderer* r = renderizadores[i].get()) r->setSharedMaterial(materialesMezclados[i]);
}
