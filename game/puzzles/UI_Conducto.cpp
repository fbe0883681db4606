/*
 * While enabled, a routine advances the circle's fill once a frame and reports a full circle
 * through completado. It is driven by enVista and by _presionando, which onPointerUp sets back to
 * 0.
 */
#include "game/puzzles/UI_Conducto.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "game/core/Utilidades.h"

static const engine::ComponentClass<UI_Conducto> registration("UI_Conducto", [](auto& c) {
  c.template base<UI_Boton>();
  c.field("circulo", &UI_Conducto::circulo);
  c.field("Speed", &UI_Conducto::Speed, engine::Range::atLeast(0));
  c.field("enVista", &UI_Conducto::enVista);
});

void UI_Conducto::awake() { UI_Boton::awake(); }

void UI_Conducto::onEnable() { startRoutine(Rellenar()); }

// Ends the endless loop, so that enabling again does not leave two of them filling the same
// circle.
void UI_Conducto::onDisable() { stopAllRoutines(); }

void UI_Conducto::onPointerUp(engine::PointerEventData& event) {
  UI_Boton::onPointerUp(event);
  _presionando = 0;
}

engine::Routine UI_Conducto::Rellenar() {
  for (;;) {
    if (engine::Image* boton = imagen.get()) Utilidades::AsignarEstado(*boton, enVista);
    engine::Image* c = circulo.get();
    // The image itself carries the fill from one frame to the next.
    float relleno = c ? c->fillAmount : 0;
    // With Speed 0.5 and _presionando at 1 the circle fills in two seconds; at 0 it holds its
    // level.
    relleno = std::clamp(relleno + engine::Time::deltaTime() * Speed * static_cast<float>(_presionando), 0.0f, 1.0f);
    if (!enVista) relleno = 0;
    if (c) c->fillAmount = relleno;
    if (relleno >= 1 && !_completado) {
      co_await engine::NextFrame();
      if (completado) completado();
      // Blocks a second report while the circle stays full; hiding the button or a negative
      // _presionando re-arms it.
      _completado = true;
    }
    if (!enVista || _presionando < 0) {
      _completado = false;
      if (c) c->fillAmount = 0;
    }
    co_await engine::NextFrame();
  }
}
