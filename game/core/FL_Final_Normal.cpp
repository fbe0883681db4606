/*
 * Plays the ending as separate steps fired from outside: the escape blacks out the camera, the
 * change of shot brings the picture back with the scene rearranged, and the final panel starts the
 * timed return to the menu. The only work done per frame is fading the running sound once that
 * step has started it. Scene references are checked before use, so an unassigned one just drops
 * its part of the step.
 */
#include "game/core/FL_Final_Normal.h"

#include <algorithm>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"

static const engine::ComponentClass<FL_Final_Normal> registration("FL_Final_Normal", [](auto& c) {
  c.field("camara", &FL_Final_Normal::camara);
  c.field("vidrioRompiendose", &FL_Final_Normal::vidrioRompiendose);
  c.field("corriendoConcreto", &FL_Final_Normal::corriendoConcreto);
  c.field("boom", &FL_Final_Normal::boom);
  c.field("boomInstantaneo", &FL_Final_Normal::boomInstantaneo);
  c.field("vozFinal", &FL_Final_Normal::vozFinal);
  c.field("suspenso", &FL_Final_Normal::suspenso);
  c.field("audioMixer", &FL_Final_Normal::audioMixer);
  c.field("enemigo", &FL_Final_Normal::enemigo);
  c.field("ventanaSana", &FL_Final_Normal::ventanaSana);
  c.field("ventanaRota", &FL_Final_Normal::ventanaRota);
  c.field("canvas", &FL_Final_Normal::canvas);
  c.field("puerta", &FL_Final_Normal::puerta);
  c.operation("Escapar", &FL_Final_Normal::Escapar);
  c.operation("ReproducirCorriendoConcreto", &FL_Final_Normal::ReproducirCorriendoConcreto);
  c.operation("Boom", &FL_Final_Normal::Boom);
  c.operation("ReproducirSuspenso", &FL_Final_Normal::ReproducirSuspenso);
  c.operation("ReproducirVozFinal", &FL_Final_Normal::ReproducirVozFinal);
  c.operation("CambiarToma", &FL_Final_Normal::CambiarToma);
  c.operation("ActivarCanvas", &FL_Final_Normal::ActivarCanvas);
  c.operation("RedireccionarEscenaMenu", &FL_Final_Normal::RedireccionarEscenaMenu);
});

namespace {
void reproducir(const engine::Ref<engine::AudioSource>& fuente) {
  if (fuente) fuente->play();
}
}  // namespace

void FL_Final_Normal::update() {
  if (!desvanecerCorriendo_ || !corriendoConcreto) return;
  // A geometric fall: it never reaches 0 exactly.
  const float t = std::clamp(engine::Time::deltaTime() * kRapidezDesvanecer, 0.0f, 1.0f);
  // A 0.02 s frame gives t = 0.01, taking a volume of 1 to 0.99. The clamp matters for frames over
  // 2 s, where a larger t would push the volume below 0.
  corriendoConcreto->volume += (0 - corriendoConcreto->volume) * t;
}

void FL_Final_Normal::Escapar() {
  reproducir(vidrioRompiendose);
  if (audioMixer) audioMixer->audioMixer().setFloat(kParametroMezclador, kVolumenEscape);
  if (camara) camara->cullingMask = 0;  // black: nothing is drawn
}

void FL_Final_Normal::ReproducirCorriendoConcreto() {
  reproducir(corriendoConcreto);
  desvanecerCorriendo_ = true;
}

void FL_Final_Normal::Boom() { reproducir(boom); }

void FL_Final_Normal::ReproducirSuspenso() { reproducir(suspenso); }

void FL_Final_Normal::ReproducirVozFinal() { reproducir(vozFinal); }

// Ends the black left by Escapar. The door, enemy and windows are switched before the camera draws
// again.
void FL_Final_Normal::CambiarToma() {
  // The door lies fallen after the cut.
  if (puerta) puerta->transform().setLocalEulerAngles({-90, 0, 23});
  if (enemigo) enemigo->setActive(true);
  if (ventanaSana) ventanaSana->setActive(false);
  if (ventanaRota) ventanaRota->setActive(true);
  // The mask is one bit per layer, so 1 is bit 0; objects on other layers stay undrawn.
  if (camara) camara->cullingMask = 1;  // layer 0 only
}

void FL_Final_Normal::ActivarCanvas() {
  if (canvas) canvas->setActive(true);
  reproducir(boomInstantaneo);
  // The step is given by name, so this text has to change along with the method and its
  // registration.
  invoke("RedireccionarEscenaMenu", kEsperaMenu);
}

void FL_Final_Normal::RedireccionarEscenaMenu() { ES_EscenaCargando::CargarConPanel(ES_Escenas::MenuFinal); }
