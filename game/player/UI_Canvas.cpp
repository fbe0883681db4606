#include "game/player/UI_Canvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Utilidades.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/UI_Observacion.h"

static const engine::ComponentClass<UI_Canvas> registration("UI_Canvas", [](auto& c) {
  c.field("botones", &UI_Canvas::botones);
  c.field("observacion", &UI_Canvas::observacion);
  c.operation("DesactivarBotones", &UI_Canvas::DesactivarBotones);
});

void Boton::describe(engine::StructFields<Boton>& f) {
  f.field("nombreBoton", &Boton::nombreBoton)
      .field("boton", &Boton::boton)
      .field("accion", &Boton::accion)
      .field("desactivarImagen", &Boton::desactivarImagen);
}

void UI_Canvas::awake() { canvas = this; }

void UI_Canvas::start() {
  DesactivarBotones();
  ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true);
}

void UI_Canvas::DesactivarBotones() {
  for (const Boton& entrada : botones) {
    engine::Image* imagen = entrada.boton.get();
    if (!imagen) continue;
    if (entrada.desactivarImagen) Utilidades::AsignarEstado(*imagen, false);
    imagen->object().setActive(false);
  }
}

void UI_Canvas::ActivarBotones(const std::vector<Accion>& acciones, bool desactivarBotones) {
  if (desactivarBotones) DesactivarBotones();
  for (Accion accion : acciones)
    for (const Boton& entrada : botones)
      if (entrada.accion == accion)
        if (engine::Image* imagen = entrada.boton.get()) imagen->object().setActive(true);
}
