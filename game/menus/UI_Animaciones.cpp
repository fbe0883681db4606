/*
 * Fades an image's alpha in a routine that runs across frames. A new fade first stops the one held
 * in rutinaAlfa, so two fades do not pull the alpha towards different targets.
 */
#include "game/menus/UI_Animaciones.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

static const engine::ComponentClass<UI_Animaciones> registration("UI_Animaciones", [](auto& c) {
  c.field("escenaJuego", &UI_Animaciones::escenaJuego);
});

void UI_Animaciones::Efecto_Alfa_Interpolacion(engine::Image* imagen, float transparencia, float velocidad) {
  stopRoutine(rutinaAlfa);
  rutinaAlfa = startRoutine(Alfa_Interpolacion(imagen, transparencia, velocidad));
}

engine::Routine UI_Animaciones::Alfa_Interpolacion(engine::Ref<engine::Image> imagen, float transparencia,
                                                  float velocidad) {
  // The reference is tested again each frame, so the fade ends if the image goes away.
  while (imagen && std::abs(imagen->color.w - transparencia) > kCerca) {
    // With velocidad 5 and a frame of 0.02 s each step covers a tenth of the gap: from 0 towards 1
    // the alpha goes to 0.1, then 0.19.
    imagen->color.w += (transparencia - imagen->color.w) * velocidad * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  if (imagen) imagen->color.w = transparencia;
  rutinaAlfa = {};
}
