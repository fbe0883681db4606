#include "game/interaction/IT_Interactivo.h"

#include "engine/scene/Registry.h"
#include "game/interaction/FloatingUINew.h"
#include "game/player/UI_Canvas.h"

static const engine::ComponentClass<IT_Interactivo> registration("IT_Interactivo", [](auto& c) {
  c.field("Nombre", &IT_Interactivo::Nombre);
  c.field("FloatingUIB", &IT_Interactivo::FloatingUIB);
  c.field("VisibleParaMano", &IT_Interactivo::VisibleParaMano);
});

const std::vector<Accion> IT_Interactivo::AccionesPredeterminadas = {
    Accion::Moverse, Accion::MirarAlrededor, Accion::Recoger, Accion::Soltar,   Accion::Manejar, Accion::Agacharse,
    Accion::Entrar,  Accion::Conducto,       Accion::Casete,  Accion::Disparar, Accion::Llamar,
};

void IT_Interactivo::AsignarAcciones(const std::vector<Accion>& nuevas) {
  acciones = nuevas;
  std::vector<std::int32_t> copia;
  copia.reserve(nuevas.size());
  for (Accion a : nuevas) copia.push_back(static_cast<std::int32_t>(a));
  if (copia == accionesAplicadas) return;
  // Without a button bar in the scene there is nothing to switch; the set is not marked as applied,
  // so the first call once a bar exists reaches it.
  UI_Canvas* barra = UI_Canvas::canvas.get();
  if (!barra) return;
  barra->ActivarBotones(nuevas, true);
  accionesAplicadas = std::move(copia);
}

void IT_Interactivo::Interaccionar(Accion, bool) {}

void IT_Interactivo::awake() {
  acciones.clear();
  accionesAplicadas.clear();
}
