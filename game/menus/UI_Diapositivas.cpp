/*
 * Runs a slideshow as one long routine that decides each frame whether to advance, and hands each
 * fade to a routine of its own so that waiting and fading overlap. When the slides run out, the
 * show either raises its event or starts the ending, a timed sequence in a further routine.
 */
#include "game/menus/UI_Diapositivas.h"

#include <glm/common.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"

void Diapositiva::describe(engine::StructFields<Diapositiva>& f) {
  f.field("diapositiva", &Diapositiva::diapositiva);
  f.field("disolverAnterior", &Diapositiva::disolverAnterior);
}

static const engine::ComponentClass<UI_Diapositivas> registration("UI_Diapositivas", [](auto& c) {
  c.field("diapositivas", &UI_Diapositivas::diapositivas);
  c.field("canvasCargando", &UI_Diapositivas::canvasCargando);
  c.field("audioMusicaComic", &UI_Diapositivas::audioMusicaComic);
  c.field("golpear_Y_Abrir_Puerta", &UI_Diapositivas::golpear_Y_Abrir_Puerta);
  c.field("cargarEscena", &UI_Diapositivas::cargarEscena);
  c.field("detectarToques", &UI_Diapositivas::detectarToques);
  c.field("comic_Cerro", &UI_Diapositivas::comic_Cerro);
  c.operation("Reiniciar", &UI_Diapositivas::Reiniciar);
  c.operation("CargarEscenaPrincipal", &UI_Diapositivas::CargarEscenaPrincipal);
});

void UI_Diapositivas::start() { startRoutine(Mostrar()); }

void UI_Diapositivas::Reiniciar() {
  // Routines stop before the slides are cleared: a fade still running would write its colour over
  // the transparent one, and the old show would run beside the new.
  stopAllRoutines();
  for (Diapositiva& d : diapositivas)
    if (d.diapositiva) d.diapositiva->color = {1, 1, 1, 0};
  startRoutine(Mostrar());
}

engine::Routine UI_Diapositivas::Mostrar() {
  std::size_t i = 0;
  float espera = 0;
  bool primera = true;
  while (true) {
    // `primera` counts only with detectarToques on; without it the first slide also waits until
    // more than 5 s have passed.
    const bool avanzar =
        (detectarToques && (engine::Input::getMouseButtonDown(0) || primera)) || espera > kEsperaMaxima;
    if (!avanzar) {
      espera += engine::Time::deltaTime();
      co_await engine::NextFrame();
      continue;
    }
    // The end takes one advance more than there are slides: with three, the fourth advance closes
    // the show, so the last slide gets its own wait. With none, the first advance ends it.
    if (i == diapositivas.size()) {
      if (cargarEscena)
        CargarEscenaPrincipal();
      else
        comic_Cerro.invoke();
      co_return;
    }
    if (i > 0 && diapositivas[i].disolverAnterior) startRoutine(Disolver(diapositivas[i - 1].diapositiva, 0, kFundido));
    startRoutine(Disolver(diapositivas[i].diapositiva, 1, kFundido));
    // The wait restarts at this frame's time rather than 0, because this path skips the addition
    // in the waiting branch.
    espera = engine::Time::deltaTime();
    ++i;
    primera = false;
    co_await engine::NextFrame();
  }
}

engine::Routine UI_Diapositivas::Disolver(engine::Ref<engine::Graphic> ui, float alfa, float tiempo) {
  if (!ui) co_return;
  const engine::Color desde = ui->color;
  const engine::Color hasta{1, 1, 1, alfa};
  float t = 0;
  while (t < 1) {
    // The graphic may go away while the routine is suspended, so it is tested again after each
    // wait.
    if (!ui) co_return;
    ui->color = glm::mix(desde, hasta, t);
    t += engine::Time::deltaTime() / tiempo;
    co_await engine::NextFrame();
  }
}

void UI_Diapositivas::CargarEscenaPrincipal() { startRoutine(FinalConCarga()); }

// Counted from the start, the knock comes at 0.5 s, the last slide's fade and the loading panel at
// 1.5 s and the load at 3.7 s. The fades run alongside these waits. The loop tests `i + 1` because
// `size() - 1` would wrap round on an empty list.
engine::Routine UI_Diapositivas::FinalConCarga() {
  // A show without slides goes straight to the knock and the load.
  for (std::size_t i = 0; i + 1 < diapositivas.size(); ++i) startRoutine(Disolver(diapositivas[i].diapositiva, 0, 1.2f));
  if (audioMusicaComic) audioMusicaComic->audioMixer().setFloat(ES_Mezclador::VolumenComic, kVolumenComicFinal);
  co_await engine::Wait(0.5f);
  if (golpear_Y_Abrir_Puerta) golpear_Y_Abrir_Puerta->play();
  co_await engine::Wait(1.0f);
  if (!diapositivas.empty()) startRoutine(Disolver(diapositivas.back().diapositiva, 0, 1.0f));
  if (canvasCargando) canvasCargando->setActive(true);
  co_await engine::Wait(2.2f);
  ES_EscenaCargando::CargarConPanel(ES_Escenas::DespuesDelComic);
}
