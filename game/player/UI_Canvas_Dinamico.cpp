/*
 * Puts an image over the screen for a set time and then takes it away, at once or through a fade.
 * Aparecer switches the image on and hands it to the Desaparecer routine, which waits, fades it
 * frame by frame if asked, and switches it off. The image may vanish during a wait, so the routine
 * tests its reference again after each one.
 */
#include "game/player/UI_Canvas_Dinamico.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

static const engine::ComponentClass<UI_Canvas_Dinamico> registration("UI_Canvas_Dinamico", [](auto& c) {
  c.field("fondoNegro", &UI_Canvas_Dinamico::fondoNegro);
  c.field("horaActual", &UI_Canvas_Dinamico::horaActual);
});

void UI_Canvas_Dinamico::awake() { canvas_dinamico = this; }

void UI_Canvas_Dinamico::Aparecer(engine::Ref<engine::Image> ui, float segundosParaDesaparecer,
                                  bool desaparecerSuavemente, float segundosSuavidad) {
  if (segundosParaDesaparecer < 0) return;
  engine::Image* imagen = ui.get();
  if (!imagen) return;
  imagen->setEnabled(true);
  rutina_ = startRoutine(Desaparecer(std::move(ui), segundosParaDesaparecer, desaparecerSuavemente, segundosSuavidad));
}

engine::Routine UI_Canvas_Dinamico::Desaparecer(engine::Ref<engine::Image> ui, float segundosParaDesaparecer,
                                                bool desaparecerSuavemente, float segundosSuavidad) {
  const engine::Color negro(0, 0, 0, 1);
  const engine::Color transparente(0, 0, 0, 0);
  if (desaparecerSuavemente) {
    float progreso = 0;
    // Full black is set before the wait, because an earlier fade leaves the image almost
    // transparent.
    if (ui) ui->color = negro;
    co_await engine::Wait(segundosParaDesaparecer);
    // Progress is sampled before it advances, so the last colour set is just short of transparent.
    while (progreso < 1) {
      if (!ui) co_return;
      ui->color = negro + (transparente - negro) * progreso;
      // With segundosSuavidad 2 and frames of 0.5 s, progreso runs 0, 0.25, 0.5, 0.75 and the loop
      // ends at 1.
      progreso += engine::Time::deltaTime() / segundosSuavidad;
      co_await engine::NextFrame();
    }
  } else {
    co_await engine::Wait(segundosParaDesaparecer);
  }
  if (ui) ui->setEnabled(false);
  rutina_ = {};
}
